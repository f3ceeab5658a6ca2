#pragma once
// The running engine's input state (InputState, owned by the engine) for the code of the frame:
// the game reads touches, keys and the controller here, and the platform feeds its events in.
// Without a running engine each call throws NullReference.

#include <vector>

#include "engine/core/InputState.h"
#include "engine/core/Math.h"

namespace engine {

class Input {
 public:
  static constexpr int kMouseFinger = InputState::kMouseFinger;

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
  // A stick's deflection, length at most 1 (InputState::GetStick).
  static Vec2 GetStick(GamepadStick stick);
  static constexpr float kStickDeadZone = InputState::kStickDeadZone;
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

  static void Block(bool blocked);
  static bool blocked();
};

}  // namespace engine
