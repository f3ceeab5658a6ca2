#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "app/scenes/game/GrandmaRig.h"
#include "app/scenes/house/HouseBuilder.h"
#include "app/scenes/house/HouseNavigation.h"
#include "engine/animation/AnimationServer.h"
#include "engine/audio/AudioServer.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavigationServer.h"
#include "engine/physics/PhysicsServer.h"
#include "game/gameplay/Grandma.h"
#include "support/GameStandIns.h"

namespace {

using engine::Vec3;

enum class Pursuer { None, Patrolling, Chasing, GettingUp };

// One frame of the shipped house on the game's physics, navigation, animation and mixer, without
// drawing: the house alone, with Grandma patrolling, with her chasing a player who circles 6 m
// from her (a body-less one, so she never catches him), and the frame in which a caught player
// at the first spawn point gets up and she takes her fair start. Her share is the difference.
void BM_GrandmaFrame(benchmark::State& state) {
  const auto pursuer = static_cast<Pursuer>(state.range(0));
  engine::EngineOptions options;
  options.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
  options.headless = true;
  engine::Engine game(std::move(options));
  game.AddServer<engine::PhysicsServer>();
  game.AddServer<engine::NavigationServer>();
  game.AddServer<engine::AnimationServer>();
  game.AddServer<engine::AudioServer>(engine::AudioServerOptions{.headless = true, .recordTo = {}});
  engine::SceneObject* grandma = nullptr;
  engine::SceneObject* player = nullptr;
  game.scenes().Register(
      {.name = "Game", .buildIndex = 1, .prepare = {}, .level = app::scenes::HouseNavLevel::Shipped(), .build = [&] {
         const auto model = app::scenes::HouseModel::Shipped();
         const app::scenes::House house = app::scenes::HouseBuilder::Build(*model, model->layout->plan.story);
         testsupport::MakeBookSpawner(house.bookPoints);
         if (pursuer != Pursuer::None) grandma = &app::scenes::BuildGrandma();
         if (pursuer == Pursuer::Chasing) player = &testsupport::MakePlayer(Vec3(0.0f), false);
         if (pursuer == Pursuer::GettingUp)
           testsupport::MakePlayer(house.spawnPoints.at(0)->transform().position(), false);
       }});
  game.scenes().SwitchTo(1);
  Grandma::isOver = false;
  for (int i = 0; i < 60; ++i) game.Step();

  float angle = 0.0f;
  for (auto _ : state) {
    if (pursuer == Pursuer::GettingUp) {
      state.PauseTiming();
      Grandma::isOver = true;
      game.Step();
      Grandma::isOver = false;
      state.ResumeTiming();
    }
    if (player) {
      angle += 0.02f;
      player->transform().position(grandma->transform().position() +
                                   Vec3(6.0f * std::cos(angle), 0.9f, 6.0f * std::sin(angle)));
    }
    game.Step();
  }
}
BENCHMARK(BM_GrandmaFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
