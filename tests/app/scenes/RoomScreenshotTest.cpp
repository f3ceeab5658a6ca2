#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/Objects.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace {

float Luminance(engine::Vec4 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

struct Region {
  float mean = 0.0f;
  int bright = 0;  // pixels above 0.7
};

Region Measure(const engine::Screenshot& shot, int x0, int y0, int x1, int y1) {
  Region region;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const float l = Luminance(shot.At(x, y));
      region.mean += l;
      region.bright += l > 0.7f ? 1 : 0;
    }
  region.mean /= static_cast<float>((x1 - x0) * (y1 - y0));
  return region;
}

// The first room, rendered headless on the real window and renderer, as the player sees it.
TEST(RoomScreenshotTest, TheRoomIsLitWhereTheTorchPointsDarkElsewhereAndItsTextIsDrawn) {
  testsupport::TempFolder folder;
  app::CommandLine options;
  options.headless = true;
  options.dataDir = folder.path();
  options.screenshot = folder.path() / "room.png";
  auto game = app::MakeGame(options);
  game->scenes().SwitchTo(1);
  for (int i = 0; i < 3; ++i) game->Step();

  const engine::Screenshot& shot = game->GetServer<engine::RenderServer>()->lastFrame();
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);
  EXPECT_GT(Measure(shot, 540, 380, 740, 480).mean, 0.2f);  // the wall in the beam
  EXPECT_LT(Measure(shot, 0, 640, 100, 720).mean, 0.06f);   // the top corner, out of the beam

  // The objective line sits at the bottom centre: its pale letters stand out there, and only there.
  auto* line = engine::FindByName("Objective")->GetComponent<engine::Text>();
  ASSERT_NE(line, nullptr);
  const engine::Rect rect = line->GetComponent<engine::RectTransform>()->ScreenRect().rect;
  const Region text = Measure(shot, static_cast<int>(rect.min.x), static_cast<int>(rect.min.y),
                              static_cast<int>(rect.max.x), static_cast<int>(rect.max.y));
  const Region above = Measure(shot, static_cast<int>(rect.min.x), static_cast<int>(rect.max.y) + 20,
                               static_cast<int>(rect.max.x), static_cast<int>(rect.max.y) + 20 + 48);
  EXPECT_GT(text.bright, 800);
  EXPECT_LT(above.bright, text.bright / 20);

  game->Run(0);  // quits: the screenshot is written
  game.reset();
  EXPECT_TRUE(std::filesystem::exists(options.screenshot));
}

}  // namespace
