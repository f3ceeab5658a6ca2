/*
 * Keeps the current scene's mesh and advances the registered agents on it. PrepareScene may bake a
 * level's mesh ahead of time on a worker; SceneBuilt then picks it up from the one-level cache, or
 * bakes from colliders when the scene has no NavLevel. Only the cache is shared between threads
 * and guarded by the mutex, while mesh_ and the agent list are used without a lock.
 */
#include "engine/navigation/NavigationServer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavLevel.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavigationStatic.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

NavigationServer* currentServer = nullptr;

NavGeometry CollectGeometry(const World& world) {
  NavGeometry geometry;
  for (const NavigationStatic* marker : world.FindObjectsOfType<NavigationStatic>()) {
    const SceneObject& object = marker->sceneObject();
    if (object.GetComponent<RigidBody>()) continue;  // moving things never shape the mesh
    // An area outside the range falls back to blocking, so the object still shapes the mesh.
    std::uint8_t area = NavMesh::kNotWalkable;
    if (marker->area >= 0 && marker->area < NavMesh::kAreaCount)
      area = static_cast<std::uint8_t>(marker->area);
    else
      Log::Error("navigation area " + std::to_string(marker->area) + " of '" + object.name + "' is not 0.." +
                 std::to_string(NavMesh::kAreaCount - 1) + ": it only blocks");
    for (const Collider* collider : object.GetComponents<Collider>()) {
      if (collider->isTrigger()) continue;
      collider->AppendSurface(geometry.triangles);
      // Grows the list to match the triangles just added, so earlier colliders keep their areas.
      geometry.areas.resize(geometry.triangles.size() / 3, area);
    }
  }
  return geometry;
}

}  // namespace

NavigationServer::NavigationServer() { currentServer = this; }

NavigationServer::~NavigationServer() {
  // A newer server may have taken the place already, and it must stay current.
  if (currentServer == this) currentServer = nullptr;
}

NavigationServer* NavigationServer::current() { return currentServer; }

void NavigationServer::PrepareScene(const std::shared_ptr<const LevelData>& level) {
  // The result is dropped on purpose: the call fills the cache for SceneBuilt.
  if (const auto* geometry = dynamic_cast<const NavLevel*>(level.get())) MeshOf(level, *geometry);
}

void NavigationServer::SceneBuilt(const std::shared_ptr<const LevelData>& level) {
  if (const auto* geometry = dynamic_cast<const NavLevel*>(level.get()))
    Use(MeshOf(level, *geometry));
  else
    Bake();
}

bool NavigationServer::Bake() {
  World& world = World::current();
  const NavMeshSettings* settings = world.FindObjectOfType<NavMeshSettings>();
  Use(NavMeshBuilder::Build(CollectGeometry(world), settings ? settings->bake : NavBakeSettings{}));
  return mesh_ != nullptr;
}

std::shared_ptr<NavMeshData> NavigationServer::MeshOf(const std::shared_ptr<const LevelData>& level,
                                                      const NavLevel& geometry) {
  {
    const std::lock_guard lock(bakedMutex_);
    // Levels are compared by identity, and the kept shared_ptr stops a new level from reusing the
    // old address. A failed bake is cached as a null mesh and not tried again for the same level.
    if (bakedLevel_ == level) return bakedMesh_;
  }
  // Baked outside the lock, so a long bake does not hold up a thread that only needs the cache.
  // Two bakes can overlap, and the last to finish is kept.
  std::shared_ptr<NavMeshData> mesh = NavMeshBuilder::Build(geometry.Geometry(), geometry.settings);
  const std::lock_guard lock(bakedMutex_);
  bakedLevel_ = level;
  bakedMesh_ = mesh;
  return mesh;
}

void NavigationServer::Use(std::shared_ptr<NavMeshData> mesh) {
  // Agents lose their place and path here; the next Animate places them on the new mesh, but they
  // need a new destination.
  mesh_ = std::move(mesh);
  // Polygons of the old mesh mean nothing on the new one.
  for (NavAgent* agent : agents_) agent->Unplace();
}

void NavigationServer::Animate() {
  if (!mesh_) return;
  const float dt = Time::delta();
  for (NavAgent* agent : agents_) agent->Advance(dt, *mesh_);
}

void NavigationServer::Add(NavAgent& agent) {
  agent.slot_ = agents_.size();
  agents_.push_back(&agent);
}

void NavigationServer::Remove(NavAgent& agent) {
  // Ignores an agent that is not in the list, such as one removed twice.
  if (agent.slot_ >= agents_.size() || agents_[agent.slot_] != &agent) return;
  // The last agent fills the gap, so removal takes constant time but changes the order: removing A
  // from A, B, C leaves C, B. The moved agent's slot_ must follow, or its own removal would miss.
  agents_[agent.slot_] = agents_.back();
  agents_[agent.slot_]->slot_ = agent.slot_;
  agents_.pop_back();
}

}  // namespace engine
