/*
 * Checks that a slider turns a finger's place into a value, keeps values within its range and
 * reports only real changes. Its track is 200 wide, so a value is (x - 100) / 200 of the range,
 * and the fill and handle anchors follow that same fraction. What onValueChanged reports is
 * collected in heard.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "support/UIFixture.h"

namespace {

class SliderTest : public testsupport::UIFixture {
 protected:
  // A track from x 100 to 300, its fill and handle children.
  engine::Slider& Track(float low, float high, bool whole) {
    engine::Image& track = ImageAt("Track", {100, 100}, {300, 140});
    auto& slider = track.sceneObject().AddComponent<engine::Slider>();
    slider.minValue = low;
    slider.maxValue = high;
    slider.wholeNumbers = whole;
    slider.fill = &engine::UIBuilder::MakeRect(track.sceneObject(), "Fill");
    slider.handle = &engine::UIBuilder::MakeRect(track.sceneObject(), "Handle");
    // Subscribed last, so nothing the setup above does ends up in heard.
    slider.onValueChanged.Subscribe([this](float v) { heard.push_back(v); });
    return slider;
  }
  std::vector<float> heard;
};

TEST_F(SliderTest, AFingerSetsTheValueUnderItAndDragsItAlongWithinTheEnds) {
  struct Case {
    bool whole;
    float down, dragged, draggedOff;  // values at x 162, 260 and far beyond the right end
  };
  // x 162 is 62 / 200 = 0.31 of the way, so 3.1, or 3 in whole numbers. x 260 gives 0.8, so 8, and
  // x 900 is held at 10.
  for (const Case& c : {Case{false, 3.1f, 8.0f, 10.0f}, Case{true, 3.0f, 8.0f, 10.0f}}) {
    SCOPED_TRACE(c.whole);
    heard.clear();
    engine::Slider& slider = Track(0.0f, 10.0f, c.whole);
    engine::Input::FingerDown(1, {162, 120});
    Frames(1);
    EXPECT_FLOAT_EQ(slider.value(), c.down);
    engine::Input::FingerMove(1, {260, 400});  // off the track upward: the drag still holds it
    Frames(1);
    EXPECT_FLOAT_EQ(slider.value(), c.dragged);
    engine::Input::FingerMove(1, {900, 120});
    Frames(1);
    EXPECT_FLOAT_EQ(slider.value(), c.draggedOff);
    engine::Input::FingerUp(1, {900, 120});
    Frames(1);
    // Three entries for four inputs: the release changes nothing and reports nothing.
    EXPECT_EQ(heard, (std::vector<float>{c.down, c.dragged, c.draggedOff}));
    EXPECT_FLOAT_EQ(slider.fill->anchorMax.x, 1.0f);
    EXPECT_FLOAT_EQ(slider.handle->anchorMin.x, 1.0f);
    // The next case puts its track in the same place, so this one must be gone from under the
    // finger.
    slider.sceneObject().SetActive(false);
  }
}

TEST_F(SliderTest, CodeSetsItWithinItsBoundsAndItSpeaksOnlyWhenItMoves) {
  engine::Slider& slider = Track(2.0f, 6.0f, true);
  // 3.4 rounds to 3, so the 3.0 after it is no change and stays silent. -5 and 99 are held at 2
  // and 6.
  slider.value(3.4f);
  slider.value(3.0f);
  slider.value(-5.0f);
  slider.value(99.0f);
  EXPECT_EQ(heard, (std::vector<float>{3.0f, 2.0f, 6.0f}));
  slider.value(4.0f);
  // (4 - 2) / (6 - 2) = 0.5: the fraction counts from the minimum, not from zero.
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
  EXPECT_FLOAT_EQ(slider.fill->anchorMax.x, 0.5f);
  EXPECT_FLOAT_EQ(slider.handle->anchorMax.x, 0.5f);
}

TEST_F(SliderTest, NotInteractableItIgnoresTheFinger) {
  engine::Slider& slider = Track(0.0f, 10.0f, false);
  slider.interactable = false;
  engine::Input::FingerDown(1, {250, 120});
  Frames(1);
  EXPECT_EQ(slider.value(), 0.0f);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
