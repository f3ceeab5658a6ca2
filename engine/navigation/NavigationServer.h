#pragma once
// The navigation server: gives each scene its navigation mesh before its objects wake, baked from
// its NavLevel where the scene is prepared or else from its colliders when it is built, and moves
// the agents in frame step 7.

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Server.h"

namespace engine {

class NavAgent;
class NavLevel;
class NavMeshData;

class NavigationServer final : public Server {
 public:
  NavigationServer();
  ~NavigationServer() override;
  Stage stage() const override { return Stage::Navigation; }
  NavigationServer(const NavigationServer&) = delete;
  NavigationServer& operator=(const NavigationServer&) = delete;

  // The server of the running engine, or nullptr when it has none.
  static NavigationServer* current();

  // Bakes a NavLevel, on whichever thread prepares the scene.
  void PrepareScene(const std::shared_ptr<const LevelData>& level) override;
  void SceneBuilt(const std::shared_ptr<const LevelData>& level) override;
  void Animate() override;

  // Bakes from the navigation-static colliders of the world as they stand now, with the scene's
  // NavMeshSettings. Returns whether there is a mesh.
  bool Bake();
  NavMeshData* mesh() const { return mesh_.get(); }

 private:
  friend class NavAgent;

  // The mesh of a level: the one kept when it is the level baked last, else baked now. Any thread.
  std::shared_ptr<NavMeshData> MeshOf(const std::shared_ptr<const LevelData>& level, const NavLevel& geometry);
  void Use(std::shared_ptr<NavMeshData> mesh);
  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);

  std::shared_ptr<NavMeshData> mesh_;  // the current scene's; the main thread's alone
  std::vector<NavAgent*> agents_;
  // The last level baked and its mesh, shared with the loader's worker.
  std::mutex bakedMutex_;
  std::shared_ptr<const LevelData> bakedLevel_;
  std::shared_ptr<NavMeshData> bakedMesh_;
};

}  // namespace engine
