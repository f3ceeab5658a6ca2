#pragma once
// A running engine on the manual clock with the physics and navigation servers and a test house
// loaded as a scene, for benchmarks (tests use SimulationFixture).

#include <memory>

#include "engine/core/Engine.h"
#include "engine/navigation/NavigationServer.h"
#include "engine/physics/PhysicsServer.h"
#include "support/TestHouse.h"

namespace testsupport {

class HouseWorld {
 public:
  HouseWorld(int columns, int rows, bool withDoors = false);
  HouseWorld(const HouseWorld&) = delete;
  HouseWorld& operator=(const HouseWorld&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::PhysicsServer& physics() { return *physics_; }
  engine::NavigationServer& navigation() { return *navigation_; }
  const TestHouse& house() const { return house_; }

 private:
  std::unique_ptr<engine::Engine> engine_;
  engine::PhysicsServer* physics_ = nullptr;
  engine::NavigationServer* navigation_ = nullptr;
  TestHouse house_;
};

}  // namespace testsupport
