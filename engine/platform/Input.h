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
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class Key : std::uint8_t { Q, W, A, S, D, Up, Down, Left, Right, Space, Return, Escape, Count };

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

  static void Update();
  // Forgets every touch, key and queued event, and lifts a block.
  static void Reset();

  static void Block(bool blocked);
  static bool blocked();
};

}  // namespace engine
