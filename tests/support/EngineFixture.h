#pragma once
// A running engine on a manual clock (1/60 s a frame) with its own empty data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace testsupport {

class EngineFixture : public testing::Test {
 protected:
  EngineFixture() {
    engine::EngineOptions options;
    auto clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    clock_ = clock.get();
    options.clock = std::move(clock);
    options.headless = true;
    options.dataFolder = data_.path();
    engine_ = std::make_unique<engine::Engine>(std::move(options));
  }

  engine::Engine& engine() { return *engine_; }
  engine::World& world() { return engine_->world(); }
  engine::ManualClock& clock() { return *clock_; }
  const std::filesystem::path& dataFolder() const { return data_.path(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Step();
  }

  // Runs `build` as a scene's builder: objects made in it wake together afterwards.
  template <class F>
  void Build(F&& build) {
    world().BeginConstruction();
    build();
    world().EndConstruction();
  }

 private:
  TempFolder data_;
  engine::ManualClock* clock_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
