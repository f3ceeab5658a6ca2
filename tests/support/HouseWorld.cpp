/*
 * Starts a headless engine on a manual clock with physics and navigation, then registers a scene
 * whose builder fills house_.
 */
#include "support/HouseWorld.h"

#include "engine/core/Clock.h"

namespace testsupport {

HouseWorld::HouseWorld(int columns, int rows, bool withDoors) {
  engine::EngineOptions options;
  options.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
  options.headless = true;
  engine_ = std::make_unique<engine::Engine>(std::move(options));
  physics_ = &engine_->AddServer<engine::PhysicsServer>();
  navigation_ = &engine_->AddServer<engine::NavigationServer>();
  // The builder keeps `this` and writes house_ when it runs, so this object must stay at its
  // address.
  engine_->scenes().Register(
      {.name = "House", .buildIndex = 0, .prepare = {}, .build = [this, columns, rows, withDoors] {
         house_ = BuildTestHouse(columns, rows, withDoors);
       }});
  engine_->Step();
}

}  // namespace testsupport
