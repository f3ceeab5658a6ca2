#pragma once
// A straight flight of steps as the house lays it out, from the middle of its first edge on one
// floor to the middle of its last on the floor above, the way up along x or z. The steps are
// drawn; what bodies walk on is a smooth ramp along the risers, so a capsule and the navigation go
// up and down it as on a floor, and solid blocks under the ramp keep them from going beneath it.
// Near the top the ramp bends into the floor above along the fall of someone walking off it, so a
// walker keeps his feet on it both ways instead of springing off its edge. The floor above is
// open over the whole flight (its well), with a balustrade where a person up there could fall in.

#include <array>

#include "app/scenes/house/HouseLayout.h"
#include "engine/core/Math.h"

namespace app::scenes {

class StairFlight {
 public:
  // Risers no taller than this: the steps of a house, not a ladder.
  static constexpr float kMaxRiser = 0.2f;
  // The speed whose fall the top of the ramp follows: the walk.
  static constexpr float kEaseSpeed = 3.0f;

  // `direction` is the way up, degrees clockwise from north; `run` the way from foot to top.
  StairFlight(engine::Vec2 foot, float direction, float run, float rise, float width, float footLevel);

  float run() const { return run_; }
  float rise() const { return rise_; }
  float width() const { return width_; }
  float slope() const;     // of its steps, degrees
  float steepest() const;  // of its ramp, degrees; 90 when it is too steep to bend into the floor above
  int risers() const;
  engine::Vec2 along() const { return along_; }
  // To the right of someone going up.
  engine::Vec2 across() const { return {along_.y, -along_.x}; }
  // Seen from above: the flight, and the well over it.
  engine::Vec2 min() const;
  engine::Vec2 max() const;
  engine::Vec3 Bottom() const { return At(0.0f, 0.0f, 0.0f); }
  engine::Vec3 Top() const { return At(run_, 0.0f, rise_); }

  // The steps, their runner and the rails of its open sides (left, right of someone going up), with
  // the ramp, the blocks under it and a barrier along each open side, all in room `room`.
  void Lay(HouseLayout& out, int room, std::array<bool, 2> open) const;
  // The well's edges lined from the ceiling below (`ceiling`, a height) to the floor above, and a
  // balustrade on the floor above along its guarded sides (left, right, the foot's end), in `room`.
  void LayWell(HouseLayout& out, int room, float ceiling, std::array<bool, 3> guarded) const;

 private:
  // A point `s` along the flight from its foot, `a` to the right of its middle, `y` up from the
  // foot's floor.
  engine::Vec3 At(float s, float a, float y) const;
  // The ramp's height `s` along the flight, and its steepest rise per metre.
  float Ramp(float s) const;
  float RampTangent() const;
  engine::Quat Facing() const;
  engine::Quat Climbing() const;

  engine::Vec2 foot_, along_;
  float direction_, run_, rise_, width_, footLevel_;
};

}  // namespace app::scenes
