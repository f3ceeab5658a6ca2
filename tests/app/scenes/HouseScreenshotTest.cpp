#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/Objects.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Calculator.h"
#include "game/screens/UIManager.h"
#include "support/TempFolder.h"

namespace {

float Luminance(engine::Vec4 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

struct Region {
  float mean = 0.0f;
  int bright = 0;  // pixels above 0.7
  engine::Vec3 colour{0.0f};
};

Region Measure(const engine::Screenshot& shot, int x0, int y0, int x1, int y1) {
  Region region;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const engine::Vec4 c = shot.At(x, y);
      const float l = Luminance(c);
      region.mean += l;
      region.bright += l > 0.7f ? 1 : 0;
      region.colour += engine::Vec3(c);
    }
  const auto count = static_cast<float>((x1 - x0) * (y1 - y0));
  region.mean /= count;
  region.colour /= count;
  return region;
}

// The hall from the first spawn point, rendered headless on the real window and renderer, as the
// player sees it in the mode's look.
class HouseScreenshotTest : public testing::Test {
 protected:
  HouseScreenshotTest() {
    options_.headless = true;
    options_.dataDir = folder_.path();
    options_.screenshot = folder_.path() / "house.png";
    game_ = app::MakeGame(options_);
  }
  ~HouseScreenshotTest() override { Calculator::isStoryMode = false; }

  // The house as the player walks it: the main menu, open on the first frame, closed.
  engine::Screenshot Shoot(bool story) {
    Calculator::isStoryMode = story;
    game_->scenes().SwitchTo(1);
    game_->Step();
    engine::FindObjectOfType<UIManager>()->CloseMainMenu();
    for (int i = 0; i < 2; ++i) game_->Step();
    return frame();
  }
  const engine::Screenshot& frame() const { return game_->GetServer<engine::RenderServer>()->lastFrame(); }

  testsupport::TempFolder folder_;
  app::CommandLine options_;
  std::unique_ptr<engine::Engine> game_;
};

TEST_F(HouseScreenshotTest, TheHallIsLitWhereTheTorchPointsDarkElsewhereAndItsTextIsDrawn) {
  const engine::Screenshot shot = Shoot(true);
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 720);
  EXPECT_GT(Measure(shot, 560, 120, 720, 200).mean, 0.12f);  // the floor before the archway, in the beam
  EXPECT_LT(Measure(shot, 500, 270, 620, 380).mean, 0.06f);  // the inner hall beyond the open archway

  // Over the house, the main menu's title: its pale letters stand out there, and only there.
  engine::FindObjectOfType<UIManager>()->OpenMainMenu();
  game_->Step();
  auto* line = engine::FindByName("Game Title")->GetComponent<engine::Text>();
  ASSERT_NE(line, nullptr);
  const engine::Rect rect = line->GetComponent<engine::RectTransform>()->ScreenRect().rect;
  const Region text = Measure(frame(), static_cast<int>(rect.min.x), static_cast<int>(rect.min.y),
                              static_cast<int>(rect.max.x), static_cast<int>(rect.max.y));
  const Region above = Measure(frame(), static_cast<int>(rect.min.x), static_cast<int>(rect.max.y) + 20,
                               static_cast<int>(rect.max.x), static_cast<int>(rect.max.y) + 20 + 48);
  EXPECT_GT(text.bright, 800);
  EXPECT_LT(above.bright, text.bright / 20);

  game_->Run(0);  // quits: the screenshot is written
  game_.reset();
  EXPECT_TRUE(std::filesystem::exists(options_.screenshot));
}

TEST_F(HouseScreenshotTest, TheFreeModesSeeTheHouseInAColderLight) {
  const Region story = Measure(Shoot(true), 0, 100, 1280, 720);
  const Region free = Measure(Shoot(false), 0, 100, 1280, 720);
  const float warmth = story.colour.r / story.colour.b, chill = free.colour.b / free.colour.r;
  EXPECT_GT(warmth, 1.5f);
  EXPECT_GT(chill * warmth, 1.6f) << "much bluer than the story look";
  EXPECT_GT(free.mean, story.mean * 0.7f) << "and as readable";
}

}  // namespace
