#pragma once
// What the player's actions answer to on a keyboard and a controller: one table for the whole
// game, which a settings screen may change. The on-screen controls (the joystick and the
// buttons) and a controller's sticks are not in it: the left stick walks, the right one looks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

enum class Action : std::uint8_t {
  WalkForward,
  WalkBack,
  WalkLeft,
  WalkRight,
  Use,       // what the red dot is on
  Run,       // running on, or off
  KeypadUp,  // the controller's highlight on the calculator's keypad moves
  KeypadDown,
  KeypadLeft,
  KeypadRight,
  KeypadPress,  // the highlighted key
  Type0,        // the calculator's keys, Type0..Type9 in order
  Type1,
  Type2,
  Type3,
  Type4,
  Type5,
  Type6,
  Type7,
  Type8,
  Type9,
  TypeMinus,
  Clear,
  Submit,
  Count
};

struct ControlBinding {
  std::vector<engine::Key> keys;
  std::vector<engine::GamepadButton> buttons;
};

class Controls {
 public:
  using Table = std::array<ControlBinding, static_cast<std::size_t>(Action::Count)>;

  // The table as the game ships it.
  static Table Defaults();
  // What each action answers to now; `current = Defaults()` puts the shipped one back.
  static Table current;

  static const ControlBinding& Of(Action action) { return current.at(static_cast<std::size_t>(action)); }
  // One of its keys or buttons is held.
  static bool Held(Action action);
  // One of them went down in this frame.
  static bool Pressed(Action action);
  // The walk keys and the controller's left stick, added up: what moves the on-screen joystick
  // while no finger holds it (which keeps it within its pad).
  static engine::Vec2 Walk();
};

inline Controls::Table Controls::current = Controls::Defaults();
