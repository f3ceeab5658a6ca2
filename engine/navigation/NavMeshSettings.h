#pragma once
// How a scene's navigation mesh is baked. A scene sets them with a NavMeshSettings component on
// any of its objects; without one the bake uses the defaults.

#include "engine/core/Component.h"

namespace engine {

struct NavBakeSettings {
  float cellSize = 0.15f;    // horizontal voxel size: smaller is finer and slower
  float agentRadius = 0.5f;  // the mesh keeps this far from walls
  float agentHeight = 2.0f;  // lower openings are left out
  float agentClimb = 0.4f;   // the highest step an agent walks up
  float maxSlope = 45.0f;    // degrees
};

class NavMeshSettings final : public Component {
 public:
  NavBakeSettings bake;
};

}  // namespace engine
