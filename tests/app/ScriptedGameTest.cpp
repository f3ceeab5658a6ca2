// Scripted input and the seed in the real game, headless: the script's events reach the game in
// the frame they are played, a press closes the house ad by its button, a quit goes through the
// window's queue, and the seed of the command line is the one the game starts from.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/scenes/Managers.h"
#include "app/script/ScriptPlayer.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "framework/services/FAdsK.h"
#include "game/gameplay/RandomSeed.h"
#include "support/TempFolder.h"

namespace {

class ScriptedGameTest : public testing::Test {
 protected:
  std::unique_ptr<engine::Engine> Start(std::string_view script, std::optional<std::int32_t> seed = {}) {
    app::CommandLine options;
    options.headless = true;
    options.dataDir = folder_.path();
    options.seed = seed;
    app::script::ParsedScript parsed = app::script::ParseScript(script);
    EXPECT_TRUE(parsed.script) << parsed.error;
    return app::MakeGame(options, std::move(parsed.script));
  }
  const app::script::ScriptPlayer& Player(const engine::Engine& game) {
    return *game.GetServer<app::script::ScriptPlayer>();
  }

  testsupport::TempFolder folder_;
  engine::LogCapture log_;
};

TEST_F(ScriptedGameTest, AKeyOfTheScriptIsDownInTheFrameItIsPlayed) {
  auto game = Start("key Q");
  game->Step();
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::Key::Q));
  game->Step();
  EXPECT_TRUE(engine::Input::GetKeyUp(engine::Key::Q));
}

TEST_F(ScriptedGameTest, APressClosesTheHouseAdThenAQuitEndsTheRunAsTheWindowsWould) {
  // The video shows at the end of the frame after it is asked for.
  auto game = Start("wait-log ads: show Zobu video\nwait 1\npress AdClose\nwait-log ads: closed Zobu video\nquit");
  for (int i = 0; i < 600 && !log_.Contains("ads: show Zobu banner"); ++i) game->Step();
  ASSERT_TRUE(FAdsK::ShowAds());
  for (int i = 0; i < 2; ++i) game->Step();
  EXPECT_EQ(log_.Count("ads: closed Zobu video"), 0u);
  game->Step();
  EXPECT_EQ(log_.Count("ads: closed Zobu video"), 1u);
  EXPECT_FALSE(game->quitRequested());
  game->Step();
  EXPECT_TRUE(game->quitRequested());
  EXPECT_TRUE(Player(*game).failure().empty()) << Player(*game).failure();
}

TEST_F(ScriptedGameTest, TheSeedOfTheCommandLineReplacesTheScenesSeed) {
  {
    auto game = Start("", 42);
    game->Step();
    ASSERT_NE(RandomSeed::instance, nullptr);
    EXPECT_EQ(RandomSeed::instance->seed, 42);
  }
  auto game = Start("");
  game->Step();
  EXPECT_EQ(RandomSeed::instance->seed, app::scenes::kSeed);
}

}  // namespace
