#pragma once
// Bakes a navigation mesh with Recast from level triangles. It works on its inputs alone, so it
// may run on any thread. Included by engine/navigation sources only.

#include <memory>

#include "engine/navigation/NavLevel.h"
#include "engine/navigation/NavMeshSettings.h"

namespace engine {

class NavMeshData;

class NavMeshBuilder {
 public:
  // The mesh, or nullptr when the settings are unusable or nothing is walkable (logged).
  static std::unique_ptr<NavMeshData> Build(const NavGeometry& geometry, const NavBakeSettings& settings);
};

}  // namespace engine
