// The phone services in the real game, headless: the Zobu banner once the loader has run a
// while, a video over everything when FAdsK asks, and the files of the data folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Game.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/render/RenderServer.h"
#include "engine/services/Analytics.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/FAdsK.h"
#include "support/TempFolder.h"

namespace {

float Luminance(engine::Vec4 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Pixels brighter than 0.6 in `rect`, every fourth one in each direction.
int Bright(const engine::Screenshot& shot, engine::Rect rect) {
  int bright = 0;
  for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); y += 4)
    for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.max.x); x += 4)
      bright += Luminance(shot.At(x, y)) > 0.6f ? 1 : 0;
  return bright;
}

class ServicesGameTest : public testing::Test {
 protected:
  std::unique_ptr<engine::Engine> Start(engine::AdsMode ads) {
    app::CommandLine options;
    options.headless = true;
    options.dataDir = folder_.path();
    options.ads = ads;
    options.screenshot = folder_.path() / "last.png";  // keeps the last frame for reading
    return app::MakeGame(options);
  }
  // Steps until a line holding `text` is written, at most `frames` frames.
  bool StepUntil(engine::Engine& game, std::string_view text, int frames = 600) {
    for (int i = 0; i < frames && !log_.Contains(text); ++i) game.Step();
    return log_.Contains(text);
  }

  testsupport::TempFolder folder_;
  engine::LogCapture log_;
};

TEST_F(ServicesGameTest, TheBannerComesThenAVideoCoversTheScreenUntilItsCloseButtonIsPressed) {
  auto game = Start(engine::AdsMode::Test);
  ASSERT_TRUE(StepUntil(*game, "ads: show Zobu banner"));
  game->Step();
  engine::SceneObject* banner = engine::FindByName("AdBanner");
  ASSERT_NE(banner, nullptr);
  const engine::Rect strip = banner->GetComponent<engine::RectTransform>()->ScreenRect().rect;
  const engine::Screenshot& shot = game->GetServer<engine::RenderServer>()->lastFrame();
  EXPECT_FLOAT_EQ(strip.max.y, 720.0f);
  EXPECT_GT(Bright(shot, strip), 50);  // its line

  ASSERT_TRUE(FAdsK::ShowAds());
  game->Step();
  const engine::Rect screen{{0.0f, 0.0f}, {1280.0f, 720.0f}};
  const int bright = Bright(shot, screen);
  EXPECT_GT(bright, 100);             // the title
  EXPECT_LT(bright, 320 * 180 / 20);  // over a black screen
  EXPECT_EQ(Bright(shot, strip), 0);  // the banner is under it too

  engine::SceneObject* close = engine::FindByName("AdClose");
  ASSERT_NE(close, nullptr);
  const engine::Vec2 at = close->GetComponent<engine::RectTransform>()->ScreenRect().rect.center();
  engine::Input::FingerDown(1, at);
  game->Step();
  engine::Input::FingerUp(1, at);
  game->Step();
  EXPECT_EQ(log_.Count("ads: closed Zobu video"), 1u);
  EXPECT_EQ(engine::FindByName("AdVideo"), nullptr);  // hidden
}

TEST_F(ServicesGameTest, InstantAdsCloseOnTheNextFrameHeadless) {
  auto game = Start(engine::AdsMode::Instant);
  game->Step();
  ASSERT_TRUE(FAdsK::ShowAds());
  game->Step();
  EXPECT_EQ(log_.Count("ads: closed Zobu video"), 1u);
  EXPECT_FALSE(engine::Input::blocked());
}

TEST_F(ServicesGameTest, AnalyticsAndTheReminderWriteTheirFilesWhenTheirEventsHappen) {
  auto game = Start(engine::AdsMode::None);
  game->Step();
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "analytics.jsonl"));
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "notifications.json"));
  engine::Analytics::CustomEvent("Mode 2");
  game->Pause(true);
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "analytics.jsonl"));
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "notifications.json"));
  EXPECT_EQ(log_.Count("Notification start: 23:00:00"), 1u);
}

}  // namespace
