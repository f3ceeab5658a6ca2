/*
 * Presses a button by finger and by tap and checks the events and the look that follow. The
 * fixture puts the button on a 100 by 100 image and counts each event, so a test sends input, runs
 * frames for the button to notice it, and compares the counts. A press is kept from frame to
 * frame, which the deactivation test relies on.
 */
#include <gtest/gtest.h>

#include "framework/ui/Button.h"
#include "support/UIFixture.h"

namespace {

class HoldButtonTest : public testsupport::UIFixture {
 protected:
  HoldButtonTest() : button_(ImageAt("Hold", {0, 0}, {100, 100}).sceneObject().AddComponent<Pelk::UI::Button>()) {
    button_.onPointerDown->Subscribe([this] { ++downs_; });
    button_.onPointerUp->Subscribe([this] { ++ups; });
    button_.onPointerHover->Subscribe([this] { ++holds; });
    button_.onClick.Subscribe([this] { ++clicks; });
  }

  Pelk::UI::Button& button_;
  int downs_ = 0, ups = 0, holds = 0, clicks = 0;
};

TEST_F(HoldButtonTest, AHeldPressRaisesDownOnceHoldEveryFrameAndUpOnce) {
  engine::Input::FingerDown(1, {50, 50});
  Frames(5);
  EXPECT_TRUE(button_.isPointerDown);
  engine::Input::FingerUp(1, {50, 50});
  Frames(3);
  EXPECT_FALSE(button_.isPointerDown);
  EXPECT_EQ(downs_, 1);
  EXPECT_EQ(holds, 5);  // every frame in which the press was held at the update
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HoldButtonTest, WhileHeldItLooksPressedAndAfterTheReleaseItDoesNot) {
  // With no fade the tint is at its final colour within the frames run, so it can be compared
  // exactly.
  button_.colors.fadeDuration = 0.0f;  // each look at once
  engine::Input::FingerDown(1, {50, 50});
  Frames(2);
  EXPECT_EQ(button_.state(), engine::Button::State::Pressed);
  EXPECT_EQ(button_.targetGraphic->tint, button_.colors.pressedColor);
  engine::Input::FingerUp(1, {50, 50});
  Frames(2);
  EXPECT_NE(button_.state(), engine::Button::State::Pressed);
  EXPECT_NE(button_.targetGraphic->tint, button_.colors.pressedColor);
}

TEST_F(HoldButtonTest, TheHoldEventsIgnoreInteractableButTheClickDoesNot) {
  button_.interactable = false;
  Tap({50, 50});
  EXPECT_EQ(downs_, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(HoldButtonTest, DeactivatedWhileHeldItStaysDownAndHoldsAgainWhenBack) {
  engine::Input::FingerDown(1, {50, 50});
  Frames(2);
  button_.sceneObject().SetActive(false);
  // The finger lifts while the button is inactive, so no up event arrives and the press stays on.
  engine::Input::FingerUp(1, {50, 50});
  Frames(3);
  EXPECT_TRUE(button_.isPointerDown);
  EXPECT_EQ(ups, 0);
  const int before = holds;
  button_.sceneObject().SetActive(true);
  Frames(4);
  EXPECT_EQ(holds, before + 4);
  // A new press and release is what ends the hold.
  Tap({50, 50});
  EXPECT_FALSE(button_.isPointerDown);
}

TEST_F(HoldButtonTest, AnEventSetToNullIsSkipped) {
  // The button must check each event pointer before raising it; the up event and the click still
  // go through.
  button_.onPointerDown = nullptr;
  button_.onPointerHover = nullptr;
  engine::LogCapture log;
  Tap({50, 50});
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
