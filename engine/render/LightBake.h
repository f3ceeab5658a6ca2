#pragma once
// Light worked out once for what never moves: each vertex of a mesh keeps, in its colour, the
// light its lamps give it as the lit shader would on a matte surface, so drawing it costs no
// lighting at all. Baking reads and writes the mesh alone, so it runs on any thread.

#include <cstddef>
#include <functional>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

struct BakedLight {
  Vec3 position{0.0f};  // world space
  Vec3 color{1.0f};     // times its intensity
  float range = 10.0f;  // no light beyond this distance
};

class LightBake {
 public:
  // Whether light `light` (an index into the lights) reaches `point` (world space): a scene that
  // knows its walls tells; none lets every light reach every point.
  using Reaches = std::function<bool(std::size_t light, Vec3 point)>;

  // Writes the light at every vertex of `mesh`, placed in the world by `model`, into its vertex
  // colours, and marks it baked. Subdivide large faces first (Primitives::Box takes a cell size).
  static void Bake(Mesh& mesh, const Mat4& model, std::span<const BakedLight> lights, const Reaches& reaches = {});
  // The light one light gives a point of a surface facing `normal`.
  static Vec3 LightAt(const BakedLight& light, Vec3 point, Vec3 normal);
};

}  // namespace engine
