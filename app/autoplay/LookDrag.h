#pragma once
// The bot's look finger: drags over the free middle of the screen as a person turns the view,
// in strokes across it, lifting and putting the finger down again when a stroke reaches the side.

#include "engine/core/Math.h"

namespace app::autoplay {

class LookDrag {
 public:
  // Far beyond the fingers of a touch screen and the script's.
  static constexpr int kFinger = 31;
  // The most a finger moves in a frame, in pixels.
  static constexpr float kMostStep = 40.0f;

  // One frame of the drag toward `pixels` more of movement: the finger goes down, primes the
  // look with a first small move, then moves by at most kMostStep a frame. Still fingers stop
  // the view's easing toward where the drag points, so a drag with nothing left to go wiggles by
  // a pixel.
  void Drag(engine::Vec2 pixels);
  void Lift();

 private:
  enum class Phase { Up, Down, Moving };
  void Put(engine::Vec2 pixels);
  // This frame's move toward `pixels`.
  engine::Vec2 Step(engine::Vec2 pixels);

  Phase phase_ = Phase::Up;
  engine::Vec2 at_{0.0f};
  float wiggle_ = 1.0f;
};

}  // namespace app::autoplay
