/*
 * Feeds finger, key and controller events to the engine's shared input and calls Input::Update()
 * by hand, so each Update stands for one frame. Posted events show in the reads after the next
 * Update, which also moves earlier touches and presses on to their next state. The tests therefore
 * alternate between posting, updating and reading, and the number of Update calls between two
 * checks matters. Blocking differs: it changes what is read at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Input.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

// The running engine's input, stepped by hand.
class InputTest : public testsupport::EngineFixture {
 protected:
  // Lists the phases in the order of Input::touches(), so comparing the result with a list also
  // checks how many touches there are.
  std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> phases;
    for (const engine::Touch& touch : Input::touches()) phases.push_back(touch.phase);
    return phases;
  }
};

TEST_F(InputTest, AFingerGoesThroughItsPhasesOneFrameEach) {
  Input::FingerDown(1, {10, 10});
  Input::Update();
  ASSERT_EQ(Phases(), std::vector{TouchPhase::Began});
  Input::Update();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Stationary});
  // Two moves before one Update are merged into a single Moved touch. Its delta runs from the last
  // reported position: (20, 5) minus (10, 10) is (10, -5), not the (6, -2) of the second move
  // alone.
  Input::FingerMove(1, {14, 7});
  Input::FingerMove(1, {20, 5});
  Input::Update();
  ASSERT_EQ(Phases(), std::vector{TouchPhase::Moved});
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(10, -5));
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(20, 5));
  Input::FingerUp(1, {20, 5});
  Input::Update();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Ended});
  // An ended touch stays listed for one frame so that it can be read, and the next Update drops
  // it.
  Input::Update();
  EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, ATapWithinOneFrameStillBeginsBeforeItEnds) {
  Input::FingerDown(2, {5, 5});
  // The release arrives before the press was ever reported. It is held back for one Update,
  // otherwise a quick tap would never show a Began phase.
  Input::FingerUp(2, {5, 5});
  Input::Update();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Began});
  Input::Update();
  EXPECT_EQ(Phases(), std::vector{TouchPhase::Ended});
}

TEST_F(InputTest, FingersKeepTheirIdsAndACancelIsNotAnEnd) {
  Input::FingerDown(1, {0, 0});
  Input::FingerDown(2, {50, 50});
  Input::Update();
  Input::FingerCancel(1);
  Input::FingerMove(2, {60, 50});
  Input::Update();
  ASSERT_EQ(Input::touchCount(), 2);
  // The cancelled finger keeps its place in the list for the frame that reports it, so finger 2 is
  // still at index 1.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Cancelled);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::mousePosition(), Vec2(0, 0));  // the first finger
}

// The down and up reports last for one Update each, while GetKey stays true from the press until
// the release. In the frame of the release GetKeyUp is true and GetKey is already false.
TEST_F(InputTest, KeysReportTheFrameTheyWentDownAndUp) {
  Input::KeyDown(engine::Key::Q);
  Input::Update();
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::Q));
  EXPECT_TRUE(Input::GetKey(engine::Key::Q));
  Input::Update();
  EXPECT_FALSE(Input::GetKeyDown(engine::Key::Q));
  EXPECT_TRUE(Input::GetKey(engine::Key::Q));
  Input::KeyUp(engine::Key::Q);
  Input::Update();
  EXPECT_TRUE(Input::GetKeyUp(engine::Key::Q));
  EXPECT_FALSE(Input::GetKey(engine::Key::Q));
}

}  // namespace

namespace {

TEST_F(InputTest, EveryKeyHasANameThatLeadsBackToIt) {
  // Casting the index relies on the keys being numbered from 0 without gaps, with Count last. Two
  // keys sharing a name would fail here, since a name can lead back to only one of them.
  for (int i = 0; i < static_cast<int>(engine::Key::Count); ++i) {
    const auto key = static_cast<engine::Key>(i);
    EXPECT_EQ(engine::KeyNamed(engine::KeyName(key)), key) << engine::KeyName(key);
  }
  EXPECT_EQ(engine::KeyName(engine::Key::Digit7), "7");
  // The keypad's 7 needs a name of its own, because "7" already belongs to Digit7. A name no key
  // has gives nullopt, not some default key.
  EXPECT_EQ(engine::KeyNamed("Kp7"), engine::Key::Kp7);
  EXPECT_EQ(engine::KeyNamed("Enter"), std::nullopt);
}

TEST_F(InputTest, AControllerIsReadFromItsEventsAndForgottenWhenUnplugged) {
  using engine::GamepadAxis;
  using engine::GamepadButton;
  Input::GamepadConnect(true);
  Input::GamepadAxisMove(GamepadAxis::LeftX, 0.5f);
  // Out of range on purpose: an axis is held to -1 at the low end, so -3 reads back as -1.
  Input::GamepadAxisMove(GamepadAxis::RightY, -3.0f);
  Input::GamepadButtonDown(GamepadButton::South);
  Input::Update();
  EXPECT_TRUE(Input::gamepadConnected());
  EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftX), 0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::RightY), -1.0f);
  EXPECT_TRUE(Input::GetButtonDown(GamepadButton::South));
  Input::Update();
  EXPECT_TRUE(Input::GetButton(GamepadButton::South));
  EXPECT_FALSE(Input::GetButtonDown(GamepadButton::South));
  // Under a full-screen ad the game reads nothing of it.
  Input::Block(true);
  // The block works without an Update in between, and hides the 0.5 that was read from this axis
  // before.
  EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftX), 0.0f);
  EXPECT_FALSE(Input::GetButton(GamepadButton::South));
  Input::Block(false);
  // The block is lifted first, so the zeros below come from the unplugging. No release was sent
  // for the button, yet it must not stay held.
  Input::GamepadConnect(false);
  Input::Update();
  EXPECT_FALSE(Input::gamepadConnected());
  EXPECT_FLOAT_EQ(Input::GetAxis(GamepadAxis::LeftX), 0.0f);
  EXPECT_FALSE(Input::GetButton(GamepadButton::South));
}

TEST_F(InputTest, AStickReadsNothingWithinItsDeadZoneAndFullAtItsRim) {
  using engine::GamepadAxis;
  using engine::GamepadStick;
  Input::GamepadConnect(true);
  struct Case {
    Vec2 raw, expected;
  };
  // The dead zone goes by the stick's length, and what lies beyond it is stretched to the full
  // range. Halfway between dz and 1 reads ((1 + dz) / 2 - dz) / (1 - dz) = 0.5, and exactly dz
  // still reads 0. A raw (-1, 1) has length 1.414 and is cut back to length 1 in the same
  // direction, while (-0.6, 0.8) already has length 1 and stays as it is.
  const float dz = Input::kStickDeadZone;
  for (const Case& c : {Case{{0.1f, -0.1f}, {0.0f, 0.0f}}, Case{{0.0f, dz}, {0.0f, 0.0f}},
                        Case{{0.0f, (1.0f + dz) / 2.0f}, {0.0f, 0.5f}}, Case{{-0.6f, 0.8f}, {-0.6f, 0.8f}},
                        Case{{-1.0f, 1.0f}, {-0.7071f, 0.7071f}}}) {
    // Both axes are set for each case, so nothing is left over from the case before.
    Input::GamepadAxisMove(GamepadAxis::RightX, c.raw.x);
    Input::GamepadAxisMove(GamepadAxis::RightY, c.raw.y);
    Input::Update();
    const Vec2 read = Input::GetStick(GamepadStick::Right);
    EXPECT_NEAR(read.x, c.expected.x, 1e-4f) << c.raw.x << ", " << c.raw.y;
    EXPECT_NEAR(read.y, c.expected.y, 1e-4f) << c.raw.x << ", " << c.raw.y;
    EXPECT_EQ(Input::GetStick(GamepadStick::Left), Vec2(0.0f)) << "the other stick rests";
  }
}

}  // namespace
