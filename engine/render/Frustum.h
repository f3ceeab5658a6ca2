#pragma once
// The six planes of what a camera sees, for skipping what lies wholly outside.

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Frustum {
 public:
  // The frustum of a view-projection matrix (clip depth -w..w).
  explicit Frustum(const Mat4& viewProjection);

  // False only when the box is wholly outside one of the planes (a box near a corner may pass).
  bool Intersects(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;  // xyz inward normal, w offset
};

}  // namespace engine
