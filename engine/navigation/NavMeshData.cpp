/*
 * Wraps a Detour mesh and its query object. Locate snaps a world point to a polygon, FindPath
 * links two such locations through polygons, and CalculatePath reduces that chain to corner
 * points. Filter turns an area mask into the polygon flags written by the bake, and polygons found
 * under one filter should be searched with the same one.
 */
#include "engine/navigation/NavMeshData.h"

#include "engine/navigation/NavMesh.h"

static_assert(sizeof(engine::Vec3) == 3 * sizeof(float), "Detour reads points as packed floats");

namespace engine {
namespace {

// Detour keeps up to this many search nodes: enough for paths across a house.
constexpr int kSearchNodes = 2048;

}  // namespace

NavMeshData::NavMeshData(dtNavMesh* mesh) : mesh_(mesh), query_(dtAllocNavMeshQuery()) {
  query_->init(mesh_, kSearchNodes);
}

NavMeshData::~NavMeshData() {
  // The query points into the mesh, so it is freed first.
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

dtQueryFilter NavMeshData::Filter(std::uint32_t areaMask) {
  dtQueryFilter filter;
  // Detour flags have 16 bits, one per area, so higher mask bits are dropped. A mask of 5 admits
  // areas 0 and 2.
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xFFFFu));
  filter.setExcludeFlags(0);
  return filter;
}

std::optional<NavMeshData::Location> NavMeshData::Locate(Vec3 point, Vec3 halfExtents, const dtQueryFilter& filter) {
  Location found;
  // Detour reports success even when the box holds no polygon and leaves the reference at 0, so
  // both are checked.
  if (dtStatusFailed(query_->findNearestPoly(&point.x, &halfExtents.x, &filter, &found.poly, &found.point.x)) ||
      !found.poly)
    return std::nullopt;
  return found;
}

std::optional<Vec3> NavMeshData::NearestPoint(Vec3 source, float maxDistance, std::uint32_t areaMask) {
  // Written as a negation so that NaN is refused as well as negative distances.
  if (!(maxDistance >= 0.0f)) return std::nullopt;
  const dtQueryFilter filter = Filter(areaMask);
  const auto found = Locate(source, Vec3(maxDistance), filter);
  // The search box reaches further at its corners than maxDistance: with 2, a point 1.5 away on
  // both x and z is inside the box but about 2.12 away.
  if (!found || glm::distance(found->point, source) > maxDistance) return std::nullopt;
  return found->point;
}

int NavMeshData::FindPath(const Location& start, const Location& end, const dtQueryFilter& filter, dtPolyRef* path,
                          int maxPath, Vec3& reached) {
  int count = 0;
  const dtStatus status =
      query_->findPath(start.poly, end.poly, &start.point.x, &end.point.x, &filter, path, &count, maxPath);
  if (dtStatusFailed(status) || count == 0) return 0;
  reached = end.point;
  // When the end is out of reach or the path fills the buffer, Detour returns a partial path, and
  // the target becomes the point of its last polygon closest to the end.
  if (path[count - 1] != end.poly) query_->closestPointOnPoly(path[count - 1], &end.point.x, &reached.x, nullptr);
  return count;
}

std::vector<Vec3> NavMeshData::CalculatePath(Vec3 from, Vec3 to, std::uint32_t areaMask) {
  const dtQueryFilter filter = Filter(areaMask);
  const auto start = Locate(from, kSearchExtents, filter);
  const auto end = Locate(to, kSearchExtents, filter);
  if (!start || !end) return {};
  dtPolyRef polys[kMaxPath];
  Vec3 reached;
  const int count = FindPath(*start, *end, filter, polys, kMaxPath, reached);
  if (count == 0) return {};
  Vec3 corners[kMaxPath];
  int cornerCount = 0;
  query_->findStraightPath(&start->point.x, &reached.x, polys, count, &corners[0].x, nullptr, nullptr, &cornerCount,
                           kMaxPath);
  return std::vector<Vec3>(corners, corners + cornerCount);
}

float NavMeshData::HeightAt(dtPolyRef poly, Vec3 point) {
  float height = point.y;
  // A failed lookup leaves height as it was, which is the point's own y.
  query_->getPolyHeight(poly, &point.x, &height);
  return height;
}

}  // namespace engine
