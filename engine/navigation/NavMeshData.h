#pragma once
// A baked navigation mesh (Detour) and the searches on it. The query object keeps state between
// calls, so it serves the main thread only. Included by engine/navigation sources only.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class NavMeshData {
 public:
  struct Location {
    dtPolyRef poly = 0;
    Vec3 point{0.0f};
  };

  // Takes the mesh over.
  explicit NavMeshData(dtNavMesh* mesh);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  static dtQueryFilter Filter(std::uint32_t areaMask);

  // The nearest point of the mesh inside a box around `point`.
  std::optional<Location> Locate(Vec3 point, Vec3 halfExtents, const dtQueryFilter& filter);
  std::optional<Vec3> NearestPoint(Vec3 source, float maxDistance, std::uint32_t areaMask);
  // Polygons from `start` toward `end`; `reached` is where the path ends: `end` itself, or the
  // nearest point to it when it cannot be reached. Returns the polygon count, 0 when none.
  int FindPath(const Location& start, const Location& end, const dtQueryFilter& filter, dtPolyRef* path, int maxPath,
               Vec3& reached);
  std::vector<Vec3> CalculatePath(Vec3 from, Vec3 to, std::uint32_t areaMask);
  // The mesh's height under `point` on a polygon, or the point's own height.
  float HeightAt(dtPolyRef poly, Vec3 point);

  dtNavMeshQuery& query() { return *query_; }

  // How far around a point the agents and paths look for the mesh.
  static constexpr Vec3 kSearchExtents{2.0f, 4.0f, 2.0f};
  static constexpr int kMaxPath = 256;

 private:
  dtNavMesh* mesh_;
  dtNavMeshQuery* query_;
};

}  // namespace engine
