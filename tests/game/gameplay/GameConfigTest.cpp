/*
 * Checks the settings behind a shared instance, first as shipped and then from a file with a
 * wrongly typed value.
 */
#include <gtest/gtest.h>

#include "game/gameplay/GameConfig.h"
#include "support/EngineFixture.h"
#include "support/ScopedAssetsFolder.h"

namespace {

class GameConfigTest : public testsupport::EngineFixture {
 protected:
  // Dropping the shared instance before and after each test keeps settings loaded by one test out
  // of the next.
  GameConfigTest() { GameConfig::_instance.reset(); }
  ~GameConfigTest() override { GameConfig::_instance.reset(); }
};

TEST_F(GameConfigTest, TheShippedSettingsLoadWithTheirValues) {
  const GameConfig* config = GameConfig::instance();
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(config->data.isTestMode);
  EXPECT_TRUE(config->data.isInvicible);
  EXPECT_FLOAT_EQ(config->data.adsFrequency, 5.0f);
  EXPECT_EQ(config->data.maxLevel, 5);
}

TEST_F(GameConfigTest, AValueOfTheWrongKindIsOneErrorAndNoSettings) {
  // The replacement folder has to be in place before instance() is first called, as that call does
  // the loading.
  testsupport::ScopedAssetsFolder assets;
  assets.Write("resources/GameConfig.json", R"({"data": {"maxLevel": "five"}})");
  engine::LogCapture log;
  EXPECT_EQ(GameConfig::instance(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("GameConfig.json: data: maxLevel"));
}

}  // namespace
