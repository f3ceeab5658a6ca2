// The keyboard and a controller on the calculator's keypad: they press the on-screen keys, as
// a finger would, and only those a finger could reach.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "support/QuestScreen.h"

namespace {

using engine::GamepadButton;
using engine::Input;
using engine::Key;

// Feeds key and controller events to the input layer and reads what the on-screen keypad made of
// them: the typed text, the state of a key's button, the marks for submitted answers and the place
// of the highlight. An event takes effect when a frame runs, so the helpers step one after the
// press and one after the release. The question is opened in the constructor, so the keypad is up
// before a test begins.
class KeypadInputTest : public testsupport::QuestScreen {
 protected:
  KeypadInputTest() { calculator().OpenQuest(); }

  void Stroke(Key key) {
    Input::KeyDown(key);
    Frames(1);
    Input::KeyUp(key);
    Frames(1);
  }
  void Push(GamepadButton button) {
    Input::GamepadButtonDown(button);
    Frames(1);
    Input::GamepadButtonUp(button);
    Frames(1);
  }
  engine::Button& Button(const char* name) { return *engine::FindByName(name)->GetComponent<engine::Button>(); }
  // The key the controller's highlight lies over, or "" when it is hidden.
  std::string Highlighted() {
    // The highlight is a child of the key it lies over, so its parent's name tells which key that
    // is.
    const engine::SceneObject* frame = engine::FindByName("Highlight");
    if (!frame || !frame->activeInHierarchy()) return "";
    return frame->transform().parent()->sceneObject().name;
  }
  // Gives 'v' for a right answer, 'x' for a wrong one and a space while neither mark is active.
  char Mark(int i) {
    const Answer& mark = *calculator().checkMarks[static_cast<std::size_t>(i)];
    return mark.correct->activeSelf() ? 'v' : (mark.wrong->activeSelf() ? 'x' : ' ');
  }
};

TEST_F(KeypadInputTest, TheKeyboardTypesClearsAndSubmitsThroughTheKeys) {
  // The strokes build on each other: each text is what stands after that stroke and all before it.
  // Backspace clears the whole entry, so "12" becomes "" and not "1".
  const std::pair<Key, const char*> strokes[] = {
      {Key::Digit1, "1"},   {Key::Kp2, "12"},   {Key::Backspace, ""}, {Key::Minus, "-"},
      {Key::Kp9, "-9"},     {Key::Delete, ""},  {Key::KpMinus, "-"},  {Key::Digit5, "-5"},
      {Key::Digit0, "-50"}, {Key::Kp0, "-500"}, {Key::Backspace, ""},
  };
  for (const auto& [key, typed] : strokes) {
    Stroke(key);
    EXPECT_EQ(Typed(), typed) << engine::KeyName(key);
  }
  // The first question takes 5 as right; the 6 given to the second is wrong, so both marks are
  // seen. Return and the number pad's Enter each submit once.
  Stroke(Key::Digit5);
  Stroke(Key::Return);
  EXPECT_EQ(Mark(0), 'v');
  Stroke(Key::Digit6);
  Stroke(Key::KpEnter);
  EXPECT_EQ(Mark(1), 'x');
}

TEST_F(KeypadInputTest, AHeldKeyShowsItsKeyPressedUntilItIsLetGo) {
  Input::KeyDown(Key::Digit8);
  Frames(3);
  EXPECT_EQ(Typed(), "8") << "once, however long it is held";
  EXPECT_EQ(Button("Key8").state(), engine::Button::State::Pressed);
  Input::KeyUp(Key::Digit8);
  Frames(1);
  EXPECT_NE(Button("Key8").state(), engine::Button::State::Pressed);

  // A key held as the screen closes lets go with it.
  const engine::Button& three = Button("Key3");
  Input::KeyDown(Key::Digit3);
  Frames(1);
  ASSERT_EQ(three.state(), engine::Button::State::Pressed);
  // No frame runs between this and the check, so the key has to let go during the deactivation
  // itself.
  calculator().root->SetActive(false);
  EXPECT_NE(three.state(), engine::Button::State::Pressed);
  // The input layer still holds the 3 as down, so it is released here.
  Input::KeyUp(Key::Digit3);
}

TEST_F(KeypadInputTest, KeysUnderAPanelOrWhileInputIsBlockedPressNothing) {
  calculator().outOfTime->SetActive(true);
  Stroke(Key::Digit4);
  Stroke(Key::Return);
  EXPECT_EQ(Typed(), "");
  calculator().outOfTime->SetActive(false);

  Input::Block(true);
  Stroke(Key::Digit4);
  EXPECT_EQ(Typed(), "");
  Input::Block(false);
  Stroke(Key::Digit4);
  // One "4" and not "44": the stroke made while input was blocked is dropped, not kept for later.
  EXPECT_EQ(Typed(), "4");
}

TEST_F(KeypadInputTest, TheDpadMovesAHighlightThatTheSouthButtonPresses) {
  EXPECT_EQ(Highlighted(), "") << "no controller, no highlight";
  Input::GamepadConnect(true);
  Frames(1);
  EXPECT_EQ(Highlighted(), "Key5");
  // Each move starts where the one before it ended. Key0 was reached from Key3, yet Up from it
  // leads to Key2, so the way back is not simply the way in.
  const std::pair<GamepadButton, const char*> moves[] = {
      {GamepadButton::DpadUp, "Key8"},         {GamepadButton::DpadUp, "Key8"},  // the edge holds
      {GamepadButton::DpadLeft, "Key7"},       {GamepadButton::DpadRight, "Key8"},
      {GamepadButton::DpadRight, "Key9"},      {GamepadButton::DpadRight, "KeyClear"},
      {GamepadButton::DpadRight, "KeyClear"},  {GamepadButton::DpadDown, "KeyMinus"},
      {GamepadButton::DpadDown, "KeySubmit"},  {GamepadButton::DpadLeft, "Key3"},
      {GamepadButton::DpadDown, "Key0"},  // the wide key right below
      {GamepadButton::DpadRight, "KeySubmit"}, {GamepadButton::DpadLeft, "Key3"},
      {GamepadButton::DpadDown, "Key0"},       {GamepadButton::DpadUp, "Key2"},
  };
  for (const auto& [button, key] : moves) {
    Push(button);
    EXPECT_EQ(Highlighted(), key);
  }
  Push(GamepadButton::South);
  EXPECT_EQ(Typed(), "2");
  // The press is split here, instead of using Push, to see the button's state while South is down.
  Input::GamepadButtonDown(GamepadButton::South);
  Frames(1);
  EXPECT_EQ(Button("Key2").state(), engine::Button::State::Pressed);
  Input::GamepadButtonUp(GamepadButton::South);
  Frames(1);
  EXPECT_EQ(Typed(), "22");
  EXPECT_NE(Button("Key2").state(), engine::Button::State::Pressed);

  Input::GamepadConnect(false);
  Frames(1);
  EXPECT_EQ(Highlighted(), "");
}

}  // namespace
