#pragma once
// Per-component helpers on 3-vectors. Each flag or value goes with one component, in the order
// x, y, z; a rule touches only the components whose flag is set.

#include <limits>

#include "engine/core/Math.h"

namespace Pelk {

class Vec3 {
 public:
  static constexpr float kKeep = std::numeric_limits<float>::quiet_NaN();

  // A copy of `vector` with the given components replaced; NaN keeps a component.
  static engine::Vec3 set(engine::Vec3 vector, float x = kKeep, float y = kKeep, float z = kKeep);
  static engine::Vec3 abs(engine::Vec3 value, bool x = true, bool y = true, bool z = true);
  // Nearest whole number, halves to even.
  static engine::Vec3 round(engine::Vec3 value, bool x = true, bool y = true, bool z = true);
  static engine::Vec3 floor(engine::Vec3 value, bool x = true, bool y = true, bool z = true);
  // `t` is clamped to 0..1.
  static engine::Vec3 lerp(engine::Vec3 value, engine::Vec3 target, float t);
  // Per component: the `min` component if below it, else the `max` component if above it.
  static engine::Vec3 clamp(engine::Vec3 vector, engine::Vec3 min, engine::Vec3 max);
};

}  // namespace Pelk
