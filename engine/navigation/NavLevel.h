#pragma once
// A level's walkable geometry, given as a scene's level data (SceneDefinition::level). The
// navigation server bakes its mesh where the level is prepared, on the loader's worker thread in
// a background load, and keeps the mesh of the last level it baked: a scene loaded again with the
// same NavLevel object is not baked again. A scene without one is baked at the switch, on the
// main thread, from its navigation-static colliders.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scenes.h"
#include "engine/navigation/NavMeshSettings.h"

namespace engine {

struct NavGeometry {
  std::vector<Vec3> triangles;      // three points each, wound so that they face outward
  std::vector<std::uint8_t> areas;  // one per triangle: an area 0..15, or NavMesh::kNotWalkable

  // A box of `size` centred on `center`: a floor slab, a wall, a piece of furniture. Its top is
  // walked on when `area` is walkable and flat enough; its sides block.
  void AddBox(Vec3 center, Vec3 size, Quat rotation, std::uint8_t area);
};

class NavLevel : public LevelData {
 public:
  NavBakeSettings settings;

  // The floors, walls and furniture in world space. Called on the thread that bakes, once for
  // each bake, so it may read only what does not change.
  virtual NavGeometry Geometry() const = 0;
};

}  // namespace engine
