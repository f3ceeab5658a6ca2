#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>

#include "app/Game.h"
#include "app/scenes/house/HouseNavigation.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavigationServer.h"
#include "engine/render/RenderServer.h"
#include "support/TempFolder.h"

namespace {

using engine::Vec3;

// The game, straight into the house, for one run of a benchmark. None is left for the process's
// exit, where its servers would be torn down after the engines of other benchmarks have come and
// gone. What the game makes once a process (the house's layout, paint and mesh) is made by the
// first run and shared by the rest, as in the game's own process.
struct RunningGame {
  testsupport::TempFolder folder;
  std::unique_ptr<engine::Engine> engine;
};
std::unique_ptr<RunningGame> running;

void StartGame(const benchmark::State&) {
  running = std::make_unique<RunningGame>();
  app::CommandLine options;
  options.headless = true;
  options.dataDir = running->folder.path();
  running->engine = app::MakeGame(options);
  running->engine->scenes().SwitchTo(1);
  for (int i = 0; i < 10; ++i) running->engine->Step();
}

void EndGame(const benchmark::State&) { running.reset(); }

engine::Engine& Game() { return *running->engine; }

// Where the player stands and looks: the hall from its spawn point, the main stair from the hall
// and from halfway up it, the well from the landing, the gallery end to end upstairs, the
// kitchen, and the back stair from the back corridor.
struct Viewpoint {
  Vec3 eye;
  Vec3 euler;
};
constexpr Viewpoint kViewpoints[] = {
    {{12.5f, 1.65f, 1.4f}, {8.0f, 0.0f, 0.0f}},   {{11.0f, 1.65f, 2.0f}, {-10.0f, 30.0f, 0.0f}},
    {{15.33f, 3.3f, 5.0f}, {0.0f, 0.0f, 0.0f}},   {{15.33f, 4.95f, 8.4f}, {20.0f, 180.0f, 0.0f}},
    {{1.0f, 4.95f, 13.2f}, {5.0f, 90.0f, 0.0f}},  {{18.5f, 1.65f, 15.3f}, {10.0f, 270.0f, 0.0f}},
    {{17.2f, 1.65f, 13.0f}, {0.0f, 90.0f, 0.0f}},
};

// One whole frame of the house at 1280x720 from a fixed viewpoint, headless on Mesa's software
// renderer, waited for until the renderer's threads have drawn it. The worst viewpoint counts.
void BM_HouseFrame(benchmark::State& state) {
  engine::Engine& game = Game();
  engine::SceneObject& eye = *engine::FindByName("Main Camera");
  const Viewpoint& view = kViewpoints[state.range(0)];
  eye.transform().position(view.eye);
  eye.transform().localEulerAngles(view.euler);
  engine::RenderServer& render = *game.GetServer<engine::RenderServer>();
  for (int i = 0; i < 3; ++i) game.Step();
  render.Finish();
  for (auto _ : state) {
    game.Step();
    render.Finish();
  }
  state.counters["draws"] = render.drawCalls();
}
BENCHMARK(BM_HouseFrame)
    ->DenseRange(0, std::size(kViewpoints) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Setup(StartGame)
    ->Teardown(EndGame);

// Building the game scene again, as every mode choice and give-up does: the old house goes, the
// new one is built from the model made once, its colliders and objects wake. The navigation mesh
// baked on the loader's worker is reused.
void BM_SceneReload(benchmark::State& state) {
  engine::Engine& game = Game();
  for (auto _ : state) game.scenes().SwitchTo(1);
  game.Step();
}
BENCHMARK(BM_SceneReload)->Unit(benchmark::kMillisecond)->Setup(StartGame)->Teardown(EndGame);

// The navigation bake of the house from its plan, as the loader's worker does it once per
// process (a level of its own each time, so the server's cache never answers).
void BM_HouseBake(benchmark::State& state) {
  Game();
  engine::NavigationServer& navigation = *engine::NavigationServer::current();
  const auto layout = app::scenes::HouseLayout::Shipped();
  for (auto _ : state) navigation.PrepareScene(std::make_shared<const app::scenes::HouseNavLevel>(layout));
}
BENCHMARK(BM_HouseBake)->Unit(benchmark::kMillisecond)->Setup(StartGame)->Teardown(EndGame);

}  // namespace
