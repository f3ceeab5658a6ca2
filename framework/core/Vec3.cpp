/*
 * Builds a changed copy of a 3-vector one component at a time. abs, round and floor hand a scalar
 * rule to Each, which applies it where the flag is set; the other methods work on the whole
 * vector.
 */
#include "framework/core/Vec3.h"

#include <cmath>

#include "framework/core/Float.h"

namespace Pelk {
namespace {

template <class Rule>
engine::Vec3 Each(engine::Vec3 value, bool x, bool y, bool z, Rule rule) {
  if (x) value.x = rule(value.x);
  if (y) value.y = rule(value.y);
  if (z) value.z = rule(value.z);
  return value;
}

}  // namespace

engine::Vec3 Vec3::set(engine::Vec3 vector, float x, float y, float z) {
  // The test must be isnan, because NaN compares unequal even to itself. Zero is an ordinary value
  // here and replaces the component.
  return {std::isnan(x) ? vector.x : x, std::isnan(y) ? vector.y : y, std::isnan(z) ? vector.z : z};
}

engine::Vec3 Vec3::abs(engine::Vec3 value, bool x, bool y, bool z) {
  return Each(value, x, y, z, [](float c) { return std::fabs(c); });
}

engine::Vec3 Vec3::round(engine::Vec3 value, bool x, bool y, bool z) {
  // nearbyint follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5
  // gives 4.
  return Each(value, x, y, z, [](float c) { return std::nearbyint(c); });
}

engine::Vec3 Vec3::floor(engine::Vec3 value, bool x, bool y, bool z) {
  return Each(value, x, y, z, [](float c) { return std::floor(c); });
}

engine::Vec3 Vec3::lerp(engine::Vec3 value, engine::Vec3 target, float t) {
  return glm::mix(value, target, Float::clamp(t, 0.0f, 1.0f));
}

engine::Vec3 Vec3::clamp(engine::Vec3 vector, engine::Vec3 min, engine::Vec3 max) {
  return {Float::clamp(vector.x, min.x, max.x), Float::clamp(vector.y, min.y, max.y),
          Float::clamp(vector.z, min.z, max.z)};
}

}  // namespace Pelk
