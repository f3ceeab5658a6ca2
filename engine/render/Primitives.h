#pragma once
// Meshes made by code. Each is centred on its origin; texture coordinates run in world units
// (one repeat per unit) so a tiled material keeps its scale on every size.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

class Primitives {
 public:
  // With a `cell` above 0 each face is split into cells no wider than that: points for light
  // baked at the vertices to sit on.
  static std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1.0f), float cell = 0.0f);
  // Lies in the XZ plane, facing up.
  static std::shared_ptr<Mesh> Plane(Vec2 size = Vec2(1.0f));
  // Lies in the XY plane, facing -Z (toward a camera that looks along +Z); UVs 0..1.
  static std::shared_ptr<Mesh> Quad();
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  // Along Y; `height` includes both caps.
  static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  // A body of revolution about Y through `profile` points (radius, height), from the bottom up;
  // open where the radius is not 0. Skirts, shades, limbs that taper.
  static std::shared_ptr<Mesh> Lathe(const std::vector<Vec2>& profile, int segments = 24);
};

}  // namespace engine
