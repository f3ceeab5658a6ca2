/*
 * Turns level triangles into a Detour mesh in stages: voxels, compact spans, regions, outlines,
 * polygons and packed data. Each stage reads the result of an earlier one, so their order is
 * fixed. Areas are stored one higher during the Recast stages, because Recast keeps 0 for ground
 * nobody walks on, and are shifted back before packing. Owned pointers free the intermediate
 * results on every return.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"

namespace engine {
namespace {

// Recast objects must go back through their own free functions, not delete, so the function is
// part of the pointer's type.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

constexpr int kVertsPerPoly = 6;

// The tests state what must hold, so a NaN setting fails them too.
bool Usable(const NavBakeSettings& s) {
  const bool ok = s.cellSize > 0.0f && s.agentHeight > 0.0f && s.agentRadius >= 0.0f && s.agentClimb >= 0.0f &&
                  s.maxSlope > 0.0f && s.maxSlope < 90.0f;
  if (!ok)
    Log::Error("navigation bake: unusable settings (cellSize " + std::to_string(s.cellSize) + ", agentHeight " +
               std::to_string(s.agentHeight) + ", agentRadius " + std::to_string(s.agentRadius) + ", agentClimb " +
               std::to_string(s.agentClimb) + ", maxSlope " + std::to_string(s.maxSlope) + ")");
  return ok;
}

// Recast area of each triangle: 0 where nothing walks, else the area plus one.
std::vector<unsigned char> RecastAreas(const NavGeometry& geometry, float maxSlope) {
  // A unit normal's y is the cosine of its slope, so 45 degrees asks for more than about 0.707.
  const float minUp = std::cos(glm::radians(maxSlope));
  std::vector<unsigned char> areas(geometry.areas.size(), RC_NULL_AREA);
  for (std::size_t t = 0; t < areas.size(); ++t) {
    const int area = geometry.areas[t];
    // Such a triangle keeps area 0 but is still voxelised, which is how it blocks.
    if (area == NavMesh::kNotWalkable || area >= NavMesh::kAreaCount) continue;
    const Vec3* v = &geometry.triangles[3 * t];
    const Vec3 normal = glm::cross(v[1] - v[0], v[2] - v[0]);
    const float length = glm::length(normal);
    // Winding matters here: the underside of a floor has a downward normal and stays unwalkable.
    // The length test keeps degenerate triangles from dividing by zero.
    if (length > 0.0f && normal.y / length > minUp) areas[t] = static_cast<unsigned char>(area + 1);
  }
  return areas;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const NavGeometry& geometry, const NavBakeSettings& settings) {
  if (geometry.triangles.empty() || !Usable(settings)) return nullptr;
  rcContext context(false);
  const auto* verts = reinterpret_cast<const float*>(geometry.triangles.data());
  // The points are not indexed: each three in a row make one triangle.
  const int vertCount = static_cast<int>(geometry.triangles.size());
  const int triangleCount = vertCount / 3;

  rcConfig config{};
  config.cs = settings.cellSize;
  config.ch = settings.cellSize * 0.5f;
  config.walkableSlopeAngle = settings.maxSlope;
  // Sizes become whole voxels, rounded against the agent: up for headroom and radius, down for
  // climb. With the defaults, cells are 0.15 wide and 0.075 high, giving a height of 27, a climb
  // of 5 and a radius of 4 cells, or 0.6 m.
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
  config.maxSimplificationError = 1.3f;
  // Counted in cells: at the default cell size, isolated regions under 64 cells (1.44 m²) are
  // dropped, and those under 400 (9 m²) are merged into a neighbour where possible.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = kVertsPerPoly;
  config.detailSampleDist = config.cs * 6.0f;
  config.detailSampleMaxError = config.ch;
  rcCalcBounds(verts, vertCount, config.bmin, config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  const auto fail = [](const char* stage) {
    Log::Error(std::string("navigation bake failed while ") + stage);
    return nullptr;
  };

  Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                           config.ch))
    return fail("making the voxel grid");
  const std::vector<unsigned char> areas = RecastAreas(geometry, settings.maxSlope);
  if (!rcRasterizeTriangles(&context, verts, areas.data(), triangleCount, *solid, config.walkableClimb))
    return fail("voxelising the level");
  // This filter makes low obstacles walkable and would undo the ledge filter's work, so it runs
  // first. The next two then remove spans beside drops and spans without headroom.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
    return fail("compacting the voxels");
  solid.reset();
  // Shrinking the floor by the radius before the regions are cut lets agents be treated as points
  // later on.
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return fail("keeping clear of walls");
  // The regions grow from the distance field, so it has to be built first.
  if (!rcBuildDistanceField(&context, *compact) ||
      !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
    return fail("dividing the floor into regions");

  Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  if (!rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours))
    return fail("tracing the region outlines");
  Owned<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
  if (!rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys)) return fail("making polygons");
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  // Reads the compact voxels again for the true floor heights, so they must live until here.
  if (!rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist, config.detailSampleMaxError, *detail))
    return fail("sampling the floor heights");
  if (polys->npolys == 0) {
    Log::Warning("navigation bake: no walkable floor in the level");
    return nullptr;
  }

  // Undoes the shift by one and gives each polygon the flag bit that NavMeshData::Filter tests. A
  // stored 4 becomes area 3 with flag 8; a polygon without flags would be refused by every filter.
  for (int i = 0; i < polys->npolys; ++i) {
    const int area = polys->areas[i] - 1;
    polys->areas[i] = static_cast<unsigned char>(area);
    polys->flags[i] = static_cast<unsigned short>(1u << area);
  }
  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // These three are in world units, unlike the voxel counts in config; the polygon vertices stay
  // in cells, and cs and ch scale them.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return fail("packing the mesh");
  dtNavMesh* mesh = dtAllocNavMesh();
  // With this flag the mesh owns the data once init succeeds. On failure the data is still held
  // here, hence the separate dtFree.
  if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    dtFreeNavMesh(mesh);
    return fail("loading the mesh");
  }
  return std::make_unique<NavMeshData>(mesh);
}

}  // namespace engine
