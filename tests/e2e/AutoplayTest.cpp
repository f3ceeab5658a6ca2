// The autoplay bot on the real program, headless in a small window: it wins a story within fifteen
// minutes of game time, and a level, whose record then starts the next run at the next level.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using testsupport::ChildProcess;

class Autoplay : public testing::Test {
 protected:
  Autoplay() { std::filesystem::create_directory(data()); }

  // One run of the bot on the test's data folder; returns its line.
  // `hangAfter` guards against a hang: three times what the run takes on two cores.
  nlohmann::json Play(const std::string& mode, int frames, std::chrono::seconds hangAfter = 240s) {
    const std::string name = mode + std::to_string(++runs_);
    ChildProcess game({DARKSUMS_GAME, "--headless", "--window", "160x90", "--ads", "instant", "--seed", "1",
                       "--data-dir", data().string(), "--frames", std::to_string(frames), "--autoplay", mode},
                      folder_.path() / name);
    EXPECT_TRUE(game.started());
    EXPECT_TRUE(ChildProcess::ExitedWith(game.Wait(hangAfter), 0)) << game.errors();
    const std::string output = game.output();
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    return nlohmann::json::parse(output);
  }

  // The level's record as --print-records shows it.
  nlohmann::json LevelRecord() {
    ChildProcess reader({DARKSUMS_GAME, "--print-records", "--data-dir", data().string()}, folder_.path() / "records");
    EXPECT_TRUE(ChildProcess::ExitedWith(reader.Wait(), 0)) << reader.errors();
    std::istringstream lines(reader.output());
    const std::string name = "(Calculator+Data).ea ";
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with(name)) return nlohmann::json::parse(line.substr(name.size()));
    ADD_FAILURE() << "no level record in:\n" << reader.output();
    return {};
  }

  std::filesystem::path data() const { return folder_.path() / "data"; }

  testsupport::TempFolder folder_;
  int runs_ = 0;
};

TEST_F(Autoplay, WinsTheStoryWithinFifteenMinutesOfGameTime) {
  const nlohmann::json line = Play("story", 60000, 900s);
  EXPECT_EQ(line["mode"], "story");
  EXPECT_EQ(line["seed"], 1);
  EXPECT_EQ(line["victory"], true);
  EXPECT_LE(line["gameSeconds"].get<double>(), 900.0);
  EXPECT_EQ(line["books"], 8);
  EXPECT_EQ(line["target"], 8);
  EXPECT_LT(line["frames"].get<int>(), 60000);
  // Every catch it got up from; each revive and each book but the last showed an ad.
  EXPECT_EQ(line["revives"], line["catches"]);
  EXPECT_GE(line["adsShown"].get<int>(), line["revives"].get<int>() + 7);
}

TEST_F(Autoplay, WinsALevelThenTheNextRunStartsAtTheNextLevel) {
  const nlohmann::json first = Play("level", 12000);
  EXPECT_EQ(first["victory"], true);
  EXPECT_EQ(first["target"], 1);
  EXPECT_EQ(first["books"], 1);

  const nlohmann::json record = LevelRecord();
  EXPECT_EQ(record["level"], 1);
  const int book = record["book"];
  EXPECT_TRUE(book == 2 || book == 3) << book;

  // The second level asks for the record's books, and an item: a search of both floors.
  const nlohmann::json second = Play("level", 30000, 600s);
  EXPECT_EQ(second["target"], book);
  EXPECT_EQ(second["victory"], true);
  EXPECT_GE(second["items"].get<int>(), 1);
}

}  // namespace
