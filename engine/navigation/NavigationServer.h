#pragma once
// The navigation server: bakes the scene's navigation mesh when the scene is built (before its
// objects wake) and moves the agents in frame step 7.

#include <memory>
#include <vector>

#include "engine/core/Server.h"

namespace engine {

class NavAgent;
class NavMeshData;

class NavigationServer final : public Server {
 public:
  NavigationServer();
  ~NavigationServer() override;
  NavigationServer(const NavigationServer&) = delete;
  NavigationServer& operator=(const NavigationServer&) = delete;

  // The server of the running engine, or nullptr when it has none.
  static NavigationServer* current();

  void SceneBuilt() override;
  void Animate() override;

  // Bakes from the navigation-static colliders of the world as they stand now, with the scene's
  // NavMeshSettings. Returns whether there is a mesh.
  bool Bake();
  NavMeshData* mesh() const { return mesh_.get(); }

 private:
  friend class NavAgent;

  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);

  std::unique_ptr<NavMeshData> mesh_;
  std::vector<NavAgent*> agents_;
};

}  // namespace engine
