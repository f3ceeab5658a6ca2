// The game's table of controls: the walk keys and a controller's left stick move the on-screen
// joystick while no finger holds it, and a rebound action answers to its new key only.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "game/gameplay/Controls.h"
#include "support/UIFixture.h"

namespace {

using engine::Key;

class ControlsTest : public testsupport::UIFixture {
 protected:
  ~ControlsTest() override { Controls::current = Controls::Defaults(); }
};

TEST_F(ControlsTest, TheWalkKeysDriveTheJoystickWhileNoFingerHoldsIt) {
  auto& pad = ImageAt("Pad", {100, 100}, {300, 300}).sceneObject().AddComponent<engine::Joystick>();
  pad.idleInput = Controls::Walk;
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

TEST_F(ControlsTest, AControllersLeftStickDrivesTheJoystickWhileNoFingerHoldsIt) {
  using engine::GamepadAxis;
  auto& pad = ImageAt("Pad", {100, 100}, {300, 300}).sceneObject().AddComponent<engine::Joystick>();
  pad.idleInput = Controls::Walk;
  engine::Input::GamepadConnect(true);
  engine::Input::GamepadAxisMove(GamepadAxis::LeftX, -1.0f);
  engine::Input::GamepadAxisMove(GamepadAxis::LeftY, 0.0f);
  Frames(1);
  EXPECT_NEAR(pad.horizontal(), -1.0f, 1e-4f);
  EXPECT_NEAR(pad.vertical(), 0.0f, 1e-4f);
  engine::Input::KeyDown(engine::Key::W);  // stick and keys together stay within the pad
  Frames(1);
  EXPECT_NEAR(glm::length(pad.input()), 1.0f, 1e-4f);
  engine::Input::KeyUp(engine::Key::W);

  engine::Input::FingerDown(1, {250, 200});  // a finger on the pad wins
  Frames(1);
  EXPECT_NEAR(pad.horizontal(), 0.5f, 1e-4f);
  engine::Input::FingerUp(1, {250, 200});
  Frames(2);
  EXPECT_NEAR(pad.horizontal(), -1.0f, 1e-4f);

  engine::Input::GamepadConnect(false);  // unplugged: the stick lets go
  Frames(1);
  EXPECT_EQ(pad.input(), engine::Vec2(0.0f));
}

TEST_F(ControlsTest, AReboundActionAnswersToItsNewKeyOnly) {
  Controls::current.at(static_cast<std::size_t>(Action::Use)) = {{Key::E}, {}};
  engine::Input::KeyDown(Key::Q);
  Frames(1);
  EXPECT_FALSE(Controls::Pressed(Action::Use));
  engine::Input::KeyDown(Key::E);
  Frames(1);
  EXPECT_TRUE(Controls::Pressed(Action::Use));
  EXPECT_TRUE(Controls::Held(Action::Use));
  EXPECT_FALSE(Controls::Pressed(Action::Run));
}

}  // namespace
