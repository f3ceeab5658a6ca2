#pragma once
// Per-component helpers on 2-vectors, the x, y counterparts of Vec3's.

#include "engine/core/Math.h"
#include "framework/core/Vec3.h"

namespace Pelk {

class Vec2 {
 public:
  static engine::Vec2 set(engine::Vec2 vector, float x = Vec3::kKeep, float y = Vec3::kKeep);
  static engine::Vec2 abs(engine::Vec2 value, bool x = true, bool y = true);
  // Minus the absolute value: the selected components become negative or zero.
  static engine::Vec2 neg(engine::Vec2 value, bool x = true, bool y = true);
  static engine::Vec2 round(engine::Vec2 value, bool x = true, bool y = true);
  static engine::Vec2 floor(engine::Vec2 value, bool x = true, bool y = true);
  static engine::Vec2 lerp(engine::Vec2 value, engine::Vec2 target, float t);
};

}  // namespace Pelk
