/*
 * Checks how the canvas turns screen size into a scale factor and how rectangles turn into screen
 * pixels. The expected numbers rest on a 1280x720 reference. Screen size is shared static state,
 * so tests change it freely and the fixture puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "support/UIFixture.h"

namespace {

using engine::Vec2;

class LayoutTest : public testsupport::UIFixture {
 protected:
  // Restores the reference size after each test, since a resized screen would otherwise carry over
  // into later ones.
  ~LayoutTest() override { engine::Screen::Resize(1280, 720); }
};

TEST_F(LayoutTest, TheCanvasScalesFromItsReferenceBlendingWidthAndHeight) {
  engine::Screen::Resize(2560, 1440);
  EXPECT_FLOAT_EQ(canvas().scaleFactor(), 2.0f);
  engine::Screen::Resize(1280, 1440);  // width says 1, height says 2
  canvas().matchWidthOrHeight = 0.0f;
  EXPECT_FLOAT_EQ(canvas().scaleFactor(), 1.0f);
  canvas().matchWidthOrHeight = 1.0f;
  EXPECT_FLOAT_EQ(canvas().scaleFactor(), 2.0f);
  canvas().matchWidthOrHeight = 0.5f;
  // The blend is geometric, not linear: halfway between scales 1 and 2 is sqrt(2), about 1.414,
  // rather than 1.5.
  EXPECT_NEAR(canvas().scaleFactor(), std::sqrt(2.0f), 1e-5f);
}

TEST_F(LayoutTest, AnExpandingCanvasKeepsItsWholeReferenceOnScreensOfEveryShape) {
  canvas().screenMatchMode = engine::ScreenMatchMode::Expand;
  // Expand takes the smaller ratio. For 1024x768 that is min(1024/1280, 768/720) = 0.8, and for
  // 720x1280 it is 720/1280 = 0.5625.
  for (const auto& [width, height, scale] : {std::tuple{1280, 720, 1.0f}, std::tuple{1024, 768, 0.8f},
                                             std::tuple{1560, 720, 1.0f}, std::tuple{720, 1280, 0.5625f}}) {
    engine::Screen::Resize(width, height);
    EXPECT_FLOAT_EQ(canvas().scaleFactor(), scale) << width << "x" << height;
  }
}

TEST_F(LayoutTest, AnchorsPivotSizeAndPositionPlaceTheRectangleInScreenPixels) {
  engine::Screen::Resize(2560, 1440);
  engine::Image& corner = engine::UIBuilder::MakeImage(canvas().sceneObject(), "Corner");
  engine::UIBuilder::Place(corner, {1.0f, 1.0f}, {100, 50}, {-10, -20});
  const engine::Rect rect = corner.GetComponent<engine::RectTransform>()->ScreenRect().rect;
  // At scale 2 the offset (-10, -20) becomes (-20, -40) and the size 100x50 becomes 200x100,
  // measured from the top right corner.
  EXPECT_EQ(rect.max, Vec2(2560 - 20, 1440 - 40));
  EXPECT_EQ(rect.min, Vec2(2560 - 220, 1440 - 140));

  // A child stretched over its parent, then grown by scaling its parent about the pivot.
  engine::Image& fill = engine::UIBuilder::MakeImage(corner.sceneObject(), "Fill");
  EXPECT_EQ(fill.GetComponent<engine::RectTransform>()->ScreenRect().rect.min, rect.min);
  auto& centre = *engine::UIBuilder::MakeImage(canvas().sceneObject(), "Centre").GetComponent<engine::RectTransform>();
  engine::UIBuilder::Place(centre, {0.5f, 0.5f}, {100, 100});
  centre.transform().localScale({2, 2, 1});
  const engine::Rect grown = centre.ScreenRect().rect;
  EXPECT_EQ(grown.min, Vec2(1280 - 200, 720 - 200));
  EXPECT_EQ(grown.max, Vec2(1280 + 200, 720 + 200));
}

}  // namespace
