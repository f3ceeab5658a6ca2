/*
 * Turns the radius into a sphere that stays round under uneven scale.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

Shape SphereCollider::MakeShape(Vec3 scale) const {
  const Vec3 s = glm::abs(scale);
  // Radius 0.5 under scale (1, -3, 2) gives 1.5.
  return Shape::Sphere(std::abs(radius) * glm::max(s.x, glm::max(s.y, s.z)));
}

}  // namespace engine
