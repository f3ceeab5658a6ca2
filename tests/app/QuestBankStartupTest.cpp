// The game refuses to start on a bad question bank: one line naming the file and the entry, and
// exit status 1, before any window opens.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The game installed in a folder of its own, beside assets of its own: the shipped house and a
// question bank of the test's choosing.
class Installed {
 public:
  explicit Installed(const std::string& bank) {
    fs::create_directories(root_.path() / "bin");
    fs::create_directories(root_.path() / "assets" / "resources");
    fs::create_directories(root_.path() / "assets" / "house");
    fs::copy_file(fs::path(DARKSUMS_SOURCE_ASSETS) / "house" / "house.json",
                  root_.path() / "assets" / "house" / "house.json");
    std::ofstream(root_.path() / "assets" / "resources" / "Quests.json") << bank;
    std::error_code linked;
    fs::create_hard_link(DARKSUMS_GAME, program(), linked);
    if (linked) fs::copy_file(DARKSUMS_GAME, program());
  }

  fs::path program() const { return root_.path() / "bin" / "darksums"; }
  fs::path data() const { return root_.path() / "data"; }
  fs::path bank() const { return root_.path() / "assets" / "resources" / "Quests.json"; }

 private:
  testsupport::TempFolder root_;
};

TEST(QuestBankStartup, ABadBankIsToldOnceAndTheGameExitsWithOne) {
  const std::pair<const char*, const char*> cases[] = {
      {R"([{"question": "7 / 2 = ?", "answer": "3.5"}])", R"(: [0].answer: "3.5" cannot be typed)"},
      {"[]", ": the bank holds no questions"},
  };
  for (const auto& [bank, problem] : cases) {
    const Installed game(bank);
    testsupport::ChildProcess run(
        {game.program().string(), "--headless", "--frames", "5", "--data-dir", game.data().string()},
        game.data().string() + "-run");
    ASSERT_TRUE(run.started());
    EXPECT_TRUE(testsupport::ChildProcess::ExitedWith(run.Wait(std::chrono::seconds(60)), 1)) << run.errors();
    const std::string errors = run.errors();
    EXPECT_NE(errors.find(game.bank().string() + problem), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Quests.json"), errors.rfind("Quests.json")) << "told once";
  }
}

}  // namespace
