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
  engine::Input::FingerDown(1, {250, 200});  // half way to the right edge
  Frames(1);
  EXPECT_NEAR(engine::Joystick::Horizontal("Player"), 0.5f, 1e-4f);
  EXPECT_NEAR(engine::Joystick::Vertical("Player"), 0.0f, 1e-4f);
  engine::Input::FingerMove(1, {200, 900});  // far above: full deflection up
  Frames(1);
  EXPECT_NEAR(pad.vertical(), 1.0f, 1e-4f);
  EXPECT_NEAR(pad.horizontal(), 0.0f, 1e-4f);
  engine::Input::FingerUp(1, {200, 900});
  Frames(1);
  EXPECT_EQ(pad.input(), engine::Vec2(0.0f));
}

TEST_F(JoystickTest, KeysDriveItWhileNoFingerHoldsIt) {
  auto& pad = ImageAt("Pad", {100, 100}, {300, 300}).sceneObject().AddComponent<engine::Joystick>();
  engine::Input::KeyDown(engine::Key::W);
  engine::Input::KeyDown(engine::Key::Right);
  Frames(1);
  EXPECT_NEAR(pad.horizontal(), 0.7071f, 1e-3f);
  EXPECT_NEAR(pad.vertical(), 0.7071f, 1e-3f);
  engine::Input::KeyUp(engine::Key::W);
  engine::Input::KeyUp(engine::Key::Right);
  Frames(1);
  EXPECT_EQ(pad.input(), engine::Vec2(0.0f));
}

}  // namespace
