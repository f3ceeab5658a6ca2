/*
 * Apart from neg, each helper widens its 2-vectors to 3-vectors with z = 0, calls the Vec3 method
 * of the same name and drops z again, so both classes share one set of rules.
 */
#include "framework/core/Vec2.h"

#include <cmath>

namespace Pelk {
namespace {

engine::Vec3 Widen(engine::Vec2 value) { return {value.x, value.y, 0.0f}; }
engine::Vec2 Narrow(engine::Vec3 value) { return {value.x, value.y}; }

}  // namespace

engine::Vec2 Vec2::set(engine::Vec2 vector, float x, float y) { return Narrow(Vec3::set(Widen(vector), x, y)); }

engine::Vec2 Vec2::abs(engine::Vec2 value, bool x, bool y) { return Narrow(Vec3::abs(Widen(value), x, y, false)); }

// Computed here rather than through Vec3. It is not a sign flip: 3 and -3 both give -3.
engine::Vec2 Vec2::neg(engine::Vec2 value, bool x, bool y) {
  return {x ? -std::fabs(value.x) : value.x, y ? -std::fabs(value.y) : value.y};
}

engine::Vec2 Vec2::round(engine::Vec2 value, bool x, bool y) { return Narrow(Vec3::round(Widen(value), x, y, false)); }

engine::Vec2 Vec2::floor(engine::Vec2 value, bool x, bool y) { return Narrow(Vec3::floor(Widen(value), x, y, false)); }

engine::Vec2 Vec2::lerp(engine::Vec2 value, engine::Vec2 target, float t) {
  return Narrow(Vec3::lerp(Widen(value), Widen(target), t));
}

}  // namespace Pelk
