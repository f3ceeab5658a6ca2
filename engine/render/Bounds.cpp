/*
 * Grows, moves and measures boxes stored as centre and half-size; growing goes through the corners
 * and back.
 */
#include "engine/render/Bounds.h"

namespace engine {

void Bounds::Encapsulate(Vec3 point) {
  // An empty box has corners too, 1 and -1 for Empty(), and merging them would stretch the result.
  if (empty()) {
    *this = {point, Vec3(0.0f)};
    return;
  }
  *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  if (other.empty()) return;
  if (empty()) {
    *this = other;
    return;
  }
  *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds Bounds::Transformed(const Mat4& transform) const {
  if (empty()) return *this;
  // Each new half-extent is the sum of the old ones along the turned axes.
  const Mat3 turn(transform);
  // Turned 45 degrees about z, half-extents (1, 1) reach 0.71 + 0.71 = 1.41 on x and y.
  const Mat3 reach(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
  return {Vec3(transform * Vec4(center, 1.0f)), reach * extents};
}

float Bounds::SqrDistance(Vec3 point) const {
  const Vec3 outside = glm::max(glm::abs(point - center) - extents, Vec3(0.0f));
  return glm::dot(outside, outside);
}

}  // namespace engine
