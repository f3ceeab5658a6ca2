/*
 * Checks an on-screen joystick's reading from a finger, from its idle input and when none exists.
 * The pad spans 100 to 300 both ways, so its centre is (200, 200) and its radius 100. Readings are
 * offsets from the centre divided by that radius.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "support/UIFixture.h"

namespace {

class JoystickTest : public testsupport::UIFixture {};

TEST_F(JoystickTest, ReadsZeroWithoutAJoystickOfThatName) {
  EXPECT_EQ(engine::Joystick::Horizontal("Player"), 0.0f);
  EXPECT_EQ(engine::Joystick::Vertical("Player"), 0.0f);
}

TEST_F(JoystickTest, FollowsTheFingerWithinItsRadiusAndCentresWhenLetGo) {
  auto& pad = ImageAt("Pad", {100, 100}, {300, 300}).sceneObject().AddComponent<engine::Joystick>();
  // (250 - 200) / 100 = 0.5 on x, and 0 on y.
  engine::Input::FingerDown(1, {250, 200});  // half way to the right edge
  Frames(1);
  EXPECT_NEAR(engine::Joystick::Horizontal("Player"), 0.5f, 1e-4f);
  EXPECT_NEAR(engine::Joystick::Vertical("Player"), 0.0f, 1e-4f);
  // 700 above the centre would be 7 radii, which is cut to 1.
  engine::Input::FingerMove(1, {200, 900});  // far above: full deflection up
  Frames(1);
  EXPECT_NEAR(pad.vertical(), 1.0f, 1e-4f);
  EXPECT_NEAR(pad.horizontal(), 0.0f, 1e-4f);
  engine::Input::FingerUp(1, {200, 900});
  Frames(1);
  EXPECT_EQ(pad.input(), engine::Vec2(0.0f));
}

TEST_F(JoystickTest, ItsIdleInputDrivesItWithinThePadWhileNoFingerHoldsIt) {
  auto& pad = ImageAt("Pad", {100, 100}, {300, 300}).sceneObject().AddComponent<engine::Joystick>();
  engine::Vec2 idle{0.3f, -0.4f};
  // Captured by reference, so a change to idle reaches the pad on its next frame.
  pad.idleInput = [&idle] { return idle; };
  Frames(1);
  EXPECT_EQ(pad.input(), engine::Vec2(0.3f, -0.4f));
  // A length of 2 is cut to 1, as a finger's is.
  idle = {2.0f, 0.0f};  // beyond the rim
  Frames(1);
  EXPECT_NEAR(pad.horizontal(), 1.0f, 1e-4f);

  engine::Input::FingerDown(1, {250, 200});  // a finger on the pad wins
  Frames(1);
  EXPECT_NEAR(pad.horizontal(), 0.5f, 1e-4f);
  engine::Input::FingerUp(1, {250, 200});
  Frames(2);
  EXPECT_NEAR(pad.horizontal(), 1.0f, 1e-4f);
}

}  // namespace
