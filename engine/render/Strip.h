#pragma once
// A ribbon through a list of points that turns its flat side toward the camera: what line and
// trail renderers draw. Width and colour run from the first point's to the last's.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

struct StripStyle {
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Vec4 startColor{1.0f};
  Vec4 endColor{1.0f};
};

// Rebuilds `mesh` as the ribbon; world-space points, seen from `eye`.
void BuildStrip(Mesh& mesh, const std::vector<Vec3>& points, const StripStyle& style, Vec3 eye);

}  // namespace engine
