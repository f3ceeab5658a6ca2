// The game as a player or a script starts it: quit signals, one game per data folder, the exit
// status of a screenshot that cannot be written, and scripted runs.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/DataFolderLock.h"
#include "framework/persistence/Cryptography.h"
#include "framework/persistence/File.h"
#include "framework/persistence/SerializedString.h"
#include "support/ChildProcess.h"
#include "support/RecordStoreFixture.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using testsupport::ChildProcess;

constexpr const char* kAudioRecord = "(Pelk.Audio+Data).ea";

class GameProcess : public testing::Test {
 protected:
  GameProcess() { std::filesystem::create_directory(data()); }

  std::filesystem::path data() const { return folder_.path() / "data"; }

  // The game, headless on the data folder, with these options too.
  std::unique_ptr<ChildProcess> Start(const std::string& name, std::vector<std::string> options) const {
    std::vector<std::string> arguments = {DARKSUMS_GAME, "--headless", "--data-dir", data().string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    auto game = std::make_unique<ChildProcess>(arguments, folder_.path() / name);
    EXPECT_TRUE(game->started());
    return game;
  }

  // A game that runs until it is told to stop, once its managers have started (the audio
  // initiator, which opens the audio record, comes before the pools).
  std::unique_ptr<ChildProcess> StartRunning() const {
    auto game = Start("running", {});
    EXPECT_TRUE(game->WaitForErrors("----------Pool---------- Initialized", 60s)) << game->errors();
    return game;
  }

  // Writes the audio record in the game's own file format.
  void PlantAudioRecord(std::string_view json) const {
    testsupport::WriteFileBytes(data() / kAudioRecord,
                                Pelk::SerializedString::Write(Pelk::Cryptography::Encrypt(json)));
  }

  testsupport::TempFolder folder_;
};

TEST_F(GameProcess, HangupInterruptAndTerminateEachSaveAsAQuitDoes) {
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    // Members out of order: only a save writes them as the game does.
    PlantAudioRecord(R"({"enableSound":true,"enableMusic":false})");
    auto game = StartRunning();
    game->Signal(signal);
    EXPECT_TRUE(ChildProcess::ExitedWith(game->Wait(30s), 0)) << game->errors();
    EXPECT_EQ(Pelk::File::ReadJson((data() / kAudioRecord).string()), R"({"enableMusic":false,"enableSound":true})");
  }
}

TEST_F(GameProcess, ASecondGameOnTheSameDataFolderSaysSoAndExitsWithOneWhileReadingStillWorks) {
  auto first = StartRunning();
  auto second = Start("second", {"--frames", "5"});
  EXPECT_TRUE(ChildProcess::ExitedWith(second->Wait(), 1));
  EXPECT_EQ(second->errors(), "darksums: another game is using the data folder " + data().string() + "\n");

  auto reader = Start("reader", {"--print-records"});
  EXPECT_TRUE(ChildProcess::ExitedWith(reader->Wait(), 0)) << reader->errors();
  EXPECT_EQ(reader->output(), std::string(kAudioRecord) + R"( {"enableMusic":true,"enableSound":true})" + "\n")
      << reader->errors();

  first->Signal(SIGTERM);
  EXPECT_TRUE(ChildProcess::ExitedWith(first->Wait(30s), 0));
  auto next = Start("next", {"--frames", "5"});
  EXPECT_TRUE(ChildProcess::ExitedWith(next->Wait(), 0)) << next->errors();
}

TEST_F(GameProcess, AScreenshotThatCannotBeWrittenExitsWithOneSayingWhy) {
  const std::filesystem::path folderInTheWay = folder_.path() / "room.png";
  std::filesystem::create_directory(folderInTheWay);
  testsupport::WriteFileBytes(folder_.path() / "notes", "a file, not a folder");
  for (const std::filesystem::path& shot : {folderInTheWay, folder_.path() / "notes" / "room.png"}) {
    SCOPED_TRACE(shot);
    auto game = Start("shot", {"--frames", "2", "--screenshot", shot.string()});
    EXPECT_TRUE(ChildProcess::ExitedWith(game->Wait(), 1));
    EXPECT_NE(game->errors().find(shot.string() + ": cannot write the screenshot: "), std::string::npos)
        << game->errors();
  }
}

TEST_F(GameProcess, AScriptedQuitEndsTheRunAndSavesAsClosingTheWindowDoes) {
  PlantAudioRecord(R"({"enableSound":true,"enableMusic":false})");
  testsupport::WriteFileBytes(folder_.path() / "quit.txt", "wait-log done\nquit\n");
  auto game = Start("quit", {"--frames", "100000000", "--input", (folder_.path() / "quit.txt").string()});
  EXPECT_TRUE(ChildProcess::ExitedWith(game->Wait(60s), 0)) << game->errors();
  EXPECT_EQ(Pelk::File::ReadJson((data() / kAudioRecord).string()), R"({"enableMusic":false,"enableSound":true})");
}

// Every kind of input and a pause: with the same seed, script and options, the log and the last
// frame come out the same to the byte. Seed 8 draws noise high enough to be told in the log three
// times, so a run that drew other numbers would show it.
TEST_F(GameProcess, ASeededScriptedRunRepeatsFrameForFrame) {
  const std::filesystem::path script = folder_.path() / "tour.txt";
  testsupport::WriteFileBytes(script,
                              "wait-log done\n"
                              "wait 20\n"
                              "drag 0.6 0.5 0.3 0.55 20\n"
                              "hold W 30\n"
                              "key Q\n"
                              "tap 0.5 0.5\n"
                              "stick 0.8 0.3 20\n"
                              "button South\n"
                              "pause\n"
                              "wait 3\n"
                              "resume\n"
                              "press? NoSuchButton\n"
                              // The run ends counted from the loader's end, whose frame a busy machine moves.
                              "wait 60\n"
                              "quit\n");
  const std::filesystem::path log = folder_.path() / "run.log";
  const std::filesystem::path shot = folder_.path() / "run.png";
  const auto run = [&] {
    std::filesystem::remove_all(data());
    std::filesystem::remove(log);
    auto game = Start("run", {"--frames", "100000", "--seed", "8", "--ads", "instant", "--window", "640x360", "--input",
                              script.string(), "--log", log.string(), "--screenshot", shot.string()});
    EXPECT_TRUE(ChildProcess::ExitedWith(game->Wait(), 0)) << game->errors();
    return std::make_pair(testsupport::ReadFileBytes(log), testsupport::ReadFileBytes(shot));
  };
  const auto first = run();
  const auto second = run();
  ASSERT_NE(first.first.find("[info] done"), std::string::npos);
  ASSERT_NE(first.first.find("[error] ERROR OVER LOAD!"), std::string::npos);
  EXPECT_TRUE(first.first == second.first) << "the logs differ";
  EXPECT_FALSE(first.second.empty());
  EXPECT_TRUE(first.second == second.second) << "the last frames differ";
}

TEST(DataFolderLock, IsHeldByOneTakerAtATime) {
  testsupport::TempFolder folder;
  {
    const auto first = app::DataFolderLock::Take(folder.path());
    ASSERT_TRUE(first);
    EXPECT_FALSE(app::DataFolderLock::Take(folder.path()));
  }
  EXPECT_TRUE(app::DataFolderLock::Take(folder.path()));
}

}  // namespace
