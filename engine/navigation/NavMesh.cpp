/*
 * Forwards each question to the current scene's mesh, looked up afresh per call, and gives an
 * empty answer without one; main thread only, since the searches share one query object.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavigationServer.h"

namespace engine {
namespace {

NavMeshData* CurrentMesh() {
  NavigationServer* server = NavigationServer::current();
  return server ? server->mesh() : nullptr;
}

}  // namespace

bool NavMesh::baked() { return CurrentMesh() != nullptr; }

std::optional<Vec3> NavMesh::NearestPoint(Vec3 source, float maxDistance, std::uint32_t areaMask) {
  NavMeshData* mesh = CurrentMesh();
  return mesh ? mesh->NearestPoint(source, maxDistance, areaMask) : std::nullopt;
}

std::vector<Vec3> NavMesh::CalculatePath(Vec3 from, Vec3 to, std::uint32_t areaMask) {
  NavMeshData* mesh = CurrentMesh();
  return mesh ? mesh->CalculatePath(from, to, areaMask) : std::vector<Vec3>{};
}

std::optional<NavMesh::Walk> NavMesh::PathLength(Vec3 from, Vec3 to, std::uint32_t areaMask) {
  const std::vector<Vec3> path = CalculatePath(from, to, areaMask);
  // Covers a missing mesh too, and keeps back() below off an empty vector.
  if (path.empty()) return std::nullopt;
  Walk walk{.length = 0.0f, .end = path.back()};
  // Corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7; a single corner gives 0.
  for (std::size_t i = 1; i < path.size(); ++i) walk.length += glm::distance(path[i - 1], path[i]);
  return walk;
}

}  // namespace engine
