// The game installed beside assets that are bad: what it cannot run without (the house plan, the
// question bank, the records' key material) stops it before any window opens, with one line
// naming the file and the entry and exit status 1; a bad settings file it can do without is one
// line naming the file, and the game runs on its defaults.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "support/ChildProcess.h"
#include "support/RecordStoreFixture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Files of assets/ by their path there: a text in place of the shipped one, or none at all.
using Changes = std::map<std::string, std::optional<std::string>>;

// The game installed in a folder of its own, beside a copy of the shipped settings and house
// with the test's changes, and the shipped sounds.
class Installed {
 public:
  explicit Installed(const Changes& changes) {
    const fs::path shipped(DARKSUMS_SOURCE_ASSETS);
    fs::create_directories(root_.path() / "bin");
    fs::create_directories(root_.path() / "assets");
    for (const char* folder : {"resources", "house"})
      fs::copy(shipped / folder, root_.path() / "assets" / folder, fs::copy_options::recursive);
    fs::create_directory_symlink(shipped / "sounds", root_.path() / "assets" / "sounds");
    for (const auto& [file, text] : changes) {
      fs::remove(asset(file));
      if (text) std::ofstream(asset(file)) << *text;
    }
    std::error_code linked;
    fs::create_hard_link(DARKSUMS_GAME, program(), linked);
    if (linked) fs::copy_file(DARKSUMS_GAME, program());
  }

  fs::path program() const { return root_.path() / "bin" / "darksums"; }
  fs::path data() const { return root_.path() / "data"; }
  fs::path asset(const std::string& file) const { return root_.path() / "assets" / file; }

  testsupport::ChildProcess Run(int frames) const {
    return testsupport::ChildProcess(
        {program().string(), "--headless", "--frames", std::to_string(frames), "--data-dir", data().string()},
        root_.path() / "run");
  }

 private:
  testsupport::TempFolder root_;
};

std::string Shipped(const std::string& file) {
  return testsupport::ReadFileBytes(fs::path(DARKSUMS_SOURCE_ASSETS) / file);
}

// The shipped file with the first `from` replaced by `to`.
std::string ShippedWith(const std::string& file, const std::string& from, const std::string& to) {
  std::string text = Shipped(file);
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << file << " has no " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::size_t Occurrences(const std::string& text, const std::string& fragment) {
  std::size_t count = 0;
  for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

TEST(BadAssetsStartup, WhatTheGameCannotRunWithoutIsToldOnceAndTheGameExitsWithOne) {
  const std::string device = "resources/Device.json";
  struct Case {
    std::string file;
    std::optional<std::string> text;
    std::string says;  // after the file's path
  };
  const Case cases[] = {
      {"resources/Quests.json", R"([{"question": "7 / 2 = ?", "answer": "3.5"}])", R"(: [0].answer: "3.5" cannot be typed)"},
      {"resources/Quests.json", "[]", ": the bank holds no questions"},
      {"house/house.json", ShippedWith("house/house.json", R"("height": 2.8)", R"("height": 1e999)"),
       ": storeys[1].height: number overflow parsing '1e999'"},
      {device, std::nullopt, " is missing: the saved records need its key material"},
      {device, "[]", ": the file holds a JSON object, not array"},
      {device, ShippedWith(device, R"("viKey": ")", R"("viKey": "short)"), ": VI key size must equal 16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + ": " + c.text.value_or("none"));
    const Installed game({{c.file, c.text}});
    testsupport::ChildProcess run = game.Run(5);
    ASSERT_TRUE(run.started());
    EXPECT_TRUE(testsupport::ChildProcess::ExitedWith(run.Wait(std::chrono::seconds(60)), 1)) << run.errors();
    const std::string errors = run.errors();
    EXPECT_NE(errors.find(game.asset(c.file).string() + c.says), std::string::npos) << errors;
    EXPECT_EQ(Occurrences(errors, "[error]"), 1u) << errors;
    EXPECT_FALSE(fs::exists(game.data() / "(Calculator+Data).ea")) << "no game was played";
  }
}

TEST(BadAssetsStartup, BadSettingsTheGameCanDoWithoutAreToldOnceAndItRunsOnTheirDefaults) {
  const Changes changes = {
      {"resources/AdMob.json", "not JSON"},
      {"resources/ZobuAds.json", "[]"},
      {"resources/Audio.json", R"(["Collect.wav"])"},
      {"resources/Pool.json", std::nullopt},
  };
  const Installed game(changes);
  // Through the loader into the house, whose hooks run for a while.
  testsupport::ChildProcess run = game.Run(480);
  ASSERT_TRUE(run.started());
  EXPECT_TRUE(testsupport::ChildProcess::ExitedWith(run.Wait(std::chrono::seconds(120)), 0)) << run.errors();
  const std::string errors = run.errors();
  for (const auto& [file, text] : changes)
    EXPECT_EQ(Occurrences(errors, game.asset(file).string()), 1u) << file << "\n" << errors;
  EXPECT_EQ(Occurrences(errors, "exception in"), 0u) << errors;
  EXPECT_TRUE(fs::exists(game.data() / "(Calculator+Data).ea")) << "the records are saved at quit";
}

}  // namespace
