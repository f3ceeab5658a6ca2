#pragma once
// Questions to the navigation mesh baked for the current scene. Areas 0..15 are kinds of ground;
// an area mask has one bit per area, and area 0 is the walkable floor.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class NavMesh {
 public:
  static constexpr int kWalkable = 0;
  static constexpr int kNotWalkable = 1;  // blocks agents and is never walked on
  static constexpr int kAreaCount = 16;
  static constexpr std::uint32_t kAllAreas = 0xFFFFFFFFu;

  // Whether the current scene has a mesh.
  static bool baked();
  // The point of the mesh nearest to `source` within maxDistance, on an area of the mask.
  static std::optional<Vec3> NearestPoint(Vec3 source, float maxDistance, std::uint32_t areaMask = kAllAreas);
  // The corners of the shortest path from `from` to the reachable point nearest `to`, both ends
  // included; empty when either end is off the mesh.
  static std::vector<Vec3> CalculatePath(Vec3 from, Vec3 to, std::uint32_t areaMask = kAllAreas);
  // The length of that path and where it ends; none when either end is off the mesh.
  struct Walk {
    float length = 0.0f;
    Vec3 end{0.0f};
  };
  static std::optional<Walk> PathLength(Vec3 from, Vec3 to, std::uint32_t areaMask = kAllAreas);
};

}  // namespace engine
