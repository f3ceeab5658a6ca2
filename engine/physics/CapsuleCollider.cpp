/*
 * Sizes a capsule from the object's scale, the larger of X and Z widening the radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
  const float r = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.z));
  const float length = std::abs(height * scale.y);
  // Radius 0.5 and height 2 leave 0.5; a height below the two caps gives a sphere.
  return Shape::Capsule(r, std::max(0.0f, length * 0.5f - r));
}

}  // namespace engine
