#pragma once
// Touches, keys, the mouse and a controller as the frame sees them. The engine owns one input
// state (Engine::input()), which Input reads for the game. The platform feeds raw events in as
// they arrive (tests feed them the same way); Update, at the input step of the frame, turns them
// into this frame's touches with their phases and this frame's key presses and releases.
//
// On a desktop the left mouse button is a finger with the id kMouseFinger.
//
// While the game's input is blocked (a full-screen ad is up) the game reads no touches and no
// keys; the UI's event system still gets every touch, so what lies on top (the ad's close
// button) answers. Fingers held when the block begins are cancelled, and a finger that goes down
// during the block stays the UI's until it lifts. Every new kind of game input follows this rule.

#include <array>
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

class InputState {
 public:
  static constexpr int kMouseFinger = 0;
  // A stick at rest seldom reads 0, so it reads 0 within this of the centre.
  static constexpr float kStickDeadZone = 0.2f;

  // This frame's touches for the game, oldest finger first.
  const std::vector<Touch>& touches() const { return gameTouches_; }
  // Every touch, blocked or not: for the UI's event system.
  const std::vector<Touch>& allTouches() const { return touches_; }

  bool GetKey(Key key) const;
  bool GetKeyDown(Key key) const;  // went down in this frame
  bool GetKeyUp(Key key) const;    // came up in this frame

  // The controller; a stick reads 0 and no button is held while none is connected.
  bool gamepadConnected() const { return gamepad_; }
  float GetAxis(GamepadAxis axis) const;
  // A stick's deflection, length at most 1: 0 within kStickDeadZone of the centre, growing evenly
  // from there to 1 at the rim.
  Vec2 GetStick(GamepadStick stick) const;
  bool GetButton(GamepadButton button) const;
  bool GetButtonDown(GamepadButton button) const;  // went down in this frame

  // The mouse position, or the first finger's on a touch screen.
  Vec2 mousePosition() const;

  // Raw events, queued until the next Update.
  void FingerDown(int fingerId, Vec2 position);
  void FingerMove(int fingerId, Vec2 position);
  void FingerUp(int fingerId, Vec2 position);
  void FingerCancel(int fingerId);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void MouseMove(Vec2 position);
  void GamepadConnect(bool connected);  // a controller plugged in, or the last one out
  void GamepadAxisMove(GamepadAxis axis, float value);
  void GamepadButtonDown(GamepadButton button);
  void GamepadButtonUp(GamepadButton button);

  void Update();

  void Block(bool blocked);
  bool blocked() const { return blocked_; }

 private:
  // Finger kinds first: IsFinger relies on the order.
  enum class RawKind : std::uint8_t { Down, Move, Up, Cancel, KeyDown, KeyUp, Mouse, Pad, PadAxis, PadDown, PadUp };
  struct RawEvent {
    RawKind kind;
    int finger = 0;       // for a controller's axis or button: its index; Pad: connected or not
    Vec2 position{0.0f};  // x: a controller axis's value
    Key key = Key::Count;
  };
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  static constexpr std::size_t kAxes = static_cast<std::size_t>(GamepadAxis::Count);
  static constexpr std::size_t kButtons = static_cast<std::size_t>(GamepadButton::Count);

  static bool IsFinger(RawKind kind) { return kind <= RawKind::Cancel; }
  Touch* FindTouch(int finger);
  // Applies one event; false when it must wait for the next frame.
  bool Apply(const RawEvent& event);
  void Queue(RawEvent event) { queue_.push_back(event); }
  bool HeldByUI(int finger) const;
  void ShareTouches();

  std::vector<RawEvent> queue_;
  std::vector<Touch> touches_;
  std::vector<Touch> gameTouches_;  // touches less those the UI keeps
  std::vector<int> uiFingers_;      // fingers the game must not see until they lift
  bool blocked_ = false;
  std::array<bool, kKeys> held_{};
  std::array<bool, kKeys> pressed_{};
  std::array<bool, kKeys> released_{};
  Vec2 mouse_{0.0f};
  bool gamepad_ = false;
  std::array<float, kAxes> axes_{};
  std::array<bool, kButtons> buttons_{};
  std::array<bool, kButtons> buttonsPressed_{};
};

}  // namespace engine
