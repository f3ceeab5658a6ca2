#pragma once
// Touches, keys and the mouse as the frame sees them. The platform feeds raw events in as they
// arrive (tests feed them the same way); Update, at the input step of the frame, turns them into
// this frame's touches with their phases and this frame's key presses and releases.
//
// On a desktop the left mouse button is a finger with the id kMouseFinger.
//
// While the game's input is blocked (a full-screen ad is up) the game reads no touches and no
// keys; the UI's event system still gets every touch, so what lies on top (the ad's close
// button) answers. Fingers held when the block begins are cancelled, and a finger that goes down
// during the block stays the UI's until it lifts. Every new kind of game input follows this rule.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Digit0..Digit9 are the digit row, Kp0..Kp9 the number pad's.
enum class Key : std::uint8_t {
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Kp0,
  Kp1,
  Kp2,
  Kp3,
  Kp4,
  Kp5,
  Kp6,
  Kp7,
  Kp8,
  Kp9,
  KpMinus,
  KpEnter,
  Minus,
  Backspace,
  Delete,
  Return,
  Escape,
  Space,
  Up,
  Down,
  Left,
  Right,
  Count
};

// The spelling of a key ("Q", "7", "Kp7", "Backspace"), and back; nullopt for an unknown name.
std::string_view KeyName(Key key);
std::optional<Key> KeyNamed(std::string_view name);

// A game controller in the usual layout: sticks -1..1 (y up), and its buttons by position.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, Count };
enum class GamepadStick : std::uint8_t { Left, Right };
enum class GamepadButton : std::uint8_t {
  South,
  East,
  West,
  North,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Start,
  Back,
  Count
};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0.0f};       // pixels, origin bottom left
  Vec2 deltaPosition{0.0f};  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr int kMouseFinger = 0;

  // This frame's touches for the game, oldest finger first.
  static const std::vector<Touch>& touches();
  // Every touch, blocked or not: for the UI's event system.
  static const std::vector<Touch>& allTouches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  static const Touch& GetTouch(int index) { return touches().at(static_cast<std::size_t>(index)); }

  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);  // went down in this frame
  static bool GetKeyUp(Key key);    // came up in this frame

  // The controller; a stick reads 0 and no button is held while none is connected.
  static bool gamepadConnected();
  static float GetAxis(GamepadAxis axis);
  // A stick's deflection, length at most 1. A stick at rest seldom reads 0, so it reads 0 within
  // kStickDeadZone of the centre and grows evenly from there to 1 at the rim.
  static Vec2 GetStick(GamepadStick stick);
  static constexpr float kStickDeadZone = 0.2f;
  static bool GetButton(GamepadButton button);
  static bool GetButtonDown(GamepadButton button);  // went down in this frame

  // The mouse position, or the first finger's on a touch screen.
  static Vec2 mousePosition();

  // Raw events, queued until the next Update.
  static void FingerDown(int fingerId, Vec2 position);
  static void FingerMove(int fingerId, Vec2 position);
  static void FingerUp(int fingerId, Vec2 position);
  static void FingerCancel(int fingerId);
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  static void MouseMove(Vec2 position);
  static void GamepadConnect(bool connected);  // a controller plugged in, or the last one out
  static void GamepadAxisMove(GamepadAxis axis, float value);
  static void GamepadButtonDown(GamepadButton button);
  static void GamepadButtonUp(GamepadButton button);

  static void Update();
  // Forgets every touch, key and queued event, and lifts a block.
  static void Reset();

  static void Block(bool blocked);
  static bool blocked();
};

}  // namespace engine
