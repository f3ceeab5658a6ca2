// A full-screen ad blocks the game's input: the game reads no touches and no keys, fingers held
// at the block let go of the UI, and the UI on top still answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "support/UIFixture.h"

namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

class InputBlockTest : public testsupport::UIFixture {
 protected:
  std::vector<int> GameFingers() {
    std::vector<int> fingers;
    for (const engine::Touch& touch : Input::touches()) fingers.push_back(touch.fingerId);
    return fingers;
  }
};

TEST_F(InputBlockTest, TheGameSeesNothingWhileTheUIOnTopStillAnswers) {
  engine::Image& pad = ImageAt("Pad", {0, 0}, {200, 200});
  engine::Joystick& stick = pad.sceneObject().AddComponent<engine::Joystick>();
  engine::Image& close = ImageAt("Close", {1000, 600}, {1100, 700});
  int clicks = 0;
  close.sceneObject().AddComponent<engine::Button>().onClick.Subscribe([&] { ++clicks; });

  Input::FingerDown(1, {100, 100});
  Input::KeyDown(Key::W);
  Frames(1);
  Input::FingerMove(1, {200, 100});
  Frames(1);
  ASSERT_GT(stick.horizontal(), 0.5f);
  ASSERT_TRUE(Input::GetKey(Key::W));

  Input::Block(true);
  EXPECT_TRUE(GameFingers().empty());
  EXPECT_FALSE(Input::GetKey(Key::W));
  Frames(1);
  EXPECT_EQ(stick.input(), Vec2(0.0f));  // the held finger was let go

  Tap({1050, 650}, 2);
  EXPECT_EQ(clicks, 1);
  Input::FingerDown(3, {500, 300});
  Input::KeyDown(Key::Q);
  Frames(1);
  EXPECT_TRUE(GameFingers().empty());
  EXPECT_FALSE(Input::GetKeyDown(Key::Q));

  Input::Block(false);
  EXPECT_FALSE(Input::GetKeyDown(Key::Q));  // a press under the block stays there
  EXPECT_TRUE(Input::GetKey(Key::W));       // a key still held is held again
  Frames(1);
  EXPECT_TRUE(GameFingers().empty());  // finger 3 went down under the block: the UI's until it lifts
  Input::FingerUp(3, {500, 300});
  Input::FingerDown(4, {500, 300});
  Frames(2);
  EXPECT_EQ(GameFingers(), std::vector{4});
}

}  // namespace
