#pragma once
// An engine on the manual clock with the physics and navigation servers, as the game runs them.

#include <functional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/navigation/NavigationServer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsServer.h"
#include "support/EngineFixture.h"

namespace testsupport {

class SimulationFixture : public EngineFixture {
 protected:
  SimulationFixture() {
    engine::PhysicsSettings::current = {};
    physics_ = &engine().AddServer<engine::PhysicsServer>();
    navigation_ = &engine().AddServer<engine::NavigationServer>();
  }

  engine::PhysicsServer& physics() { return *physics_; }
  engine::NavigationServer& navigation() { return *navigation_; }

  // Builds `build` as the game builds a scene: the servers see it built, then its objects wake.
  void LoadScene(std::function<void()> build) {
    engine().scenes().Register({.name = "Test", .buildIndex = 7, .prepare = {}, .build = std::move(build)});
    engine().scenes().SwitchTo(7);
  }

 private:
  engine::PhysicsServer* physics_ = nullptr;
  engine::NavigationServer* navigation_ = nullptr;
};

}  // namespace testsupport
