#pragma once
// An axis-aligned box: what culling and light picking know of a thing's extent.

#include <limits>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};  // half the size on each axis; negative: an empty box that holds nothing

  static Bounds Empty() { return {Vec3(0.0f), Vec3(-1.0f)}; }
  static Bounds FromMinMax(Vec3 low, Vec3 high) { return {(low + high) * 0.5f, (high - low) * 0.5f}; }

  bool empty() const { return extents.x < 0.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }

  // Grows to hold `point` (or `other`).
  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);
  // The box round this one once moved by `transform` (larger when it turns).
  Bounds Transformed(const Mat4& transform) const;
  // Squared distance from `point` to the nearest point of the box; 0 inside.
  float SqrDistance(Vec3 point) const;
};

}  // namespace engine
