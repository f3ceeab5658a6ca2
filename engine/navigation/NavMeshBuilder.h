#pragma once
// Bakes a navigation mesh with Recast from level triangles. It works on its inputs alone, so it
// may run on any thread. Included by engine/navigation sources only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshSettings.h"

namespace engine {

class NavMeshData;

struct NavGeometry {
  std::vector<Vec3> triangles;      // three points each, wound so that they face outward
  std::vector<std::uint8_t> areas;  // one per triangle: an area, or NavMesh::kNotWalkable
};

class NavMeshBuilder {
 public:
  // The mesh, or nullptr when the settings are unusable or nothing is walkable (logged).
  static std::unique_ptr<NavMeshData> Build(const NavGeometry& geometry, const NavBakeSettings& settings);
};

}  // namespace engine
