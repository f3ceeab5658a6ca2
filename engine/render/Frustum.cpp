#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& m) {
  // Each plane is the last row of the matrix plus or minus another row (Gribb and Hartmann).
  const auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  for (int axis = 0; axis < 3; ++axis) {
    planes_[static_cast<std::size_t>(axis * 2)] = row(3) + row(axis);
    planes_[static_cast<std::size_t>(axis * 2 + 1)] = row(3) - row(axis);
  }
}

bool Frustum::Intersects(const Bounds& bounds) const {
  if (bounds.empty()) return false;
  for (const Vec4& plane : planes_) {
    const Vec3 normal(plane);
    const float reach = glm::dot(bounds.extents, glm::abs(normal));
    if (glm::dot(normal, bounds.center) + plane.w < -reach) return false;
  }
  return true;
}

}  // namespace engine
