/*
 * Fills the default bindings and answers whether an action is held or has just been pressed by
 * looking up its entry in the current table and asking the input layer about each key, then each
 * button, until one matches. Changes to the table therefore take effect at the next query.
 */
#include "game/gameplay/Controls.h"

#include <algorithm>

namespace {

using engine::GamepadButton;
using engine::Input;
using engine::Key;

}  // namespace

Controls::Table Controls::Defaults() {
  Table table;
  // Replaces the action's whole entry; an action left unbound keeps empty lists and reads as not
  // held.
  const auto bind = [&table](Action action, std::vector<Key> keys, std::vector<GamepadButton> buttons = {}) {
    table.at(static_cast<std::size_t>(action)) = {std::move(keys), std::move(buttons)};
  };
  bind(Action::WalkForward, {Key::W, Key::Up});
  bind(Action::WalkBack, {Key::S, Key::Down});
  bind(Action::WalkLeft, {Key::A, Key::Left});
  bind(Action::WalkRight, {Key::D, Key::Right});
  bind(Action::Use, {Key::Q}, {GamepadButton::South});
  bind(Action::Run, {}, {GamepadButton::East});
  bind(Action::KeypadUp, {}, {GamepadButton::DpadUp});
  bind(Action::KeypadDown, {}, {GamepadButton::DpadDown});
  bind(Action::KeypadLeft, {}, {GamepadButton::DpadLeft});
  bind(Action::KeypadRight, {}, {GamepadButton::DpadRight});
  // South also serves Use, so one press answers to both actions and the caller has to choose
  // between them.
  bind(Action::KeypadPress, {}, {GamepadButton::South});
  constexpr Key kRow[] = {Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                          Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};
  constexpr Key kPad[] = {Key::Kp0, Key::Kp1, Key::Kp2, Key::Kp3, Key::Kp4,
                          Key::Kp5, Key::Kp6, Key::Kp7, Key::Kp8, Key::Kp9};
  // Relies on Type0 to Type9 being consecutive in the enum: digit 7 gives Type7, bound to Digit7
  // and Kp7.
  for (int digit = 0; digit <= 9; ++digit)
    bind(static_cast<Action>(static_cast<int>(Action::Type0) + digit), {kRow[digit], kPad[digit]});
  bind(Action::TypeMinus, {Key::Minus, Key::KpMinus});
  bind(Action::Clear, {Key::Backspace, Key::Delete});
  bind(Action::Submit, {Key::Return, Key::KpEnter});
  return table;
}

bool Controls::Held(Action action) {
  const ControlBinding& binding = Of(action);
  return std::any_of(binding.keys.begin(), binding.keys.end(), Input::GetKey) ||
         std::any_of(binding.buttons.begin(), binding.buttons.end(), Input::GetButton);
}

bool Controls::Pressed(Action action) {
  const ControlBinding& binding = Of(action);
  return std::any_of(binding.keys.begin(), binding.keys.end(), Input::GetKeyDown) ||
         std::any_of(binding.buttons.begin(), binding.buttons.end(), Input::GetButtonDown);
}

engine::Vec2 Controls::Walk() {
  // Opposite keys cancel out. The sum is not limited here: a stick at 0.6 with D held gives x =
  // 1.6.
  engine::Vec2 v = Input::GetStick(engine::GamepadStick::Left);
  if (Held(Action::WalkLeft)) v.x -= 1.0f;
  if (Held(Action::WalkRight)) v.x += 1.0f;
  if (Held(Action::WalkBack)) v.y -= 1.0f;
  if (Held(Action::WalkForward)) v.y += 1.0f;
  return v;
}
