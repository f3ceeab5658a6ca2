/*
 * Turns a line of points into a camera-facing ribbon: two vertices per point, pushed apart square
 * to the line and the view, then two triangles per gap.
 */
#include "engine/render/Strip.h"

namespace engine {

void BuildStrip(Mesh& mesh, const std::vector<Vec3>& points, const StripStyle& style, Vec3 eye) {
  mesh.vertices.clear();
  mesh.indices.clear();
  mesh.MarkChanged();
  const std::size_t n = points.size();
  // Also keeps the division by n - 1 below from being by zero.
  if (n < 2) return;
  float length = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 p = points[i];
    const Vec3 along = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
    Vec3 side = glm::cross(along, eye - p);
    const float sideLength = glm::length(side);
    // A point seen end-on, or whose neighbours coincide, has no sideways direction, so up stands
    // in for it.
    side = sideLength > 1e-6f ? side / sideLength : Vec3(0.0f, 1.0f, 0.0f);
    const float f = static_cast<float>(i) / static_cast<float>(n - 1);
    const float half = glm::mix(style.startWidth, style.endWidth, f) * 0.5f;
    const Vec4 color = glm::mix(style.startColor, style.endColor, f);
    const Vec3 normal = glm::normalize(eye - p + Vec3(0.0f, 1e-4f, 0.0f));
    // u is the distance run so far, so a texture keeps its scale however the points are spaced.
    if (i > 0) length += glm::length(points[i] - points[i - 1]);
    mesh.vertices.push_back({p - side * half, normal, {length, 1.0f}, color});
    mesh.vertices.push_back({p + side * half, normal, {length, 0.0f}, color});
  }
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    const std::uint32_t a = i * 2;
    mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

}  // namespace engine
