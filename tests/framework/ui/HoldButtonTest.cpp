/*
 * Puts simulated fingers on a `Pelk::UI::Button` and counts the events it raises. The fixture
 * subscribes one counter to each of the four events, and a test then presses, runs frames and
 * compares the counts. Finger input is handled in the frames that follow it, so a check made
 * before any frame has run would still see the old state. The hold state is kept apart from the
 * click, which is why it ignores `interactable` and survives deactivation.
 */
#include <gtest/gtest.h>

#include "framework/ui/Button.h"
#include "support/UIFixture.h"

namespace {

class HoldButtonTest : public testsupport::UIFixture {
 protected:
  HoldButtonTest() : button(ImageAt("Hold", {0, 0}, {100, 100}).sceneObject().AddComponent<Pelk::UI::Button>()) {
    // The three pointer events are held by pointer and may be null, while `onClick` is a plain
    // member.
    button.onPointerDown->Subscribe([this] { ++downs; });
    button.onPointerUp->Subscribe([this] { ++ups; });
    button.onPointerHover->Subscribe([this] { ++holds; });
    button.onClick.Subscribe([this] { ++clicks; });
  }

  Pelk::UI::Button& button;
  int downs = 0, ups = 0, holds = 0, clicks = 0;
};

TEST_F(HoldButtonTest, AHeldPressRaisesDownOnceHoldEveryFrameAndUpOnce) {
  engine::Input::FingerDown(1, {50, 50});
  Frames(5);
  EXPECT_TRUE(button.isPointerDown);
  engine::Input::FingerUp(1, {50, 50});
  Frames(3);
  EXPECT_FALSE(button.isPointerDown);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(holds, 5);  // every frame in which the press was held at the update
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HoldButtonTest, WhileHeldItLooksPressedAndAfterTheReleaseItDoesNot) {
  button.colors.fadeDuration = 0.0f;  // each look at once
  engine::Input::FingerDown(1, {50, 50});
  Frames(2);
  EXPECT_EQ(button.state(), engine::Button::State::Pressed);
  EXPECT_EQ(button.targetGraphic->tint, button.colors.pressedColor);
  engine::Input::FingerUp(1, {50, 50});
  Frames(2);
  EXPECT_NE(button.state(), engine::Button::State::Pressed);
  EXPECT_NE(button.targetGraphic->tint, button.colors.pressedColor);
}

// A disabled button still reports down and up, so a listener on those events has to check
// `interactable` itself if it cares.
TEST_F(HoldButtonTest, TheHoldEventsIgnoreInteractableButTheClickDoesNot) {
  button.interactable = false;
  Tap({50, 50});
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0);
}

// The finger lifts while the button is inactive, so the release never reaches it and
// `isPointerDown` stays true. Once active again it raises a hold in each of the four frames with
// no finger on it. Only the next full tap clears the state.
TEST_F(HoldButtonTest, DeactivatedWhileHeldItStaysDownAndHoldsAgainWhenBack) {
  engine::Input::FingerDown(1, {50, 50});
  Frames(2);
  button.sceneObject().SetActive(false);
  engine::Input::FingerUp(1, {50, 50});
  Frames(3);
  EXPECT_TRUE(button.isPointerDown);
  EXPECT_EQ(ups, 0);
  const int before = holds;
  button.sceneObject().SetActive(true);
  Frames(4);
  EXPECT_EQ(holds, before + 4);
  Tap({50, 50});
  EXPECT_FALSE(button.isPointerDown);
}

// Setting the pointer to null also drops the fixture's counter, so `downs` and `holds` say nothing
// here. What counts is that up and click still arrive and no error is logged.
TEST_F(HoldButtonTest, AnEventSetToNullIsSkipped) {
  button.onPointerDown = nullptr;
  button.onPointerHover = nullptr;
  engine::LogCapture log;
  Tap({50, 50});
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
