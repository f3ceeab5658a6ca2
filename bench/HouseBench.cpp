#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/Game.h"
#include "app/scenes/house/HouseModel.h"
#include "app/scenes/house/HouseNavigation.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavigationServer.h"
#include "engine/render/RenderServer.h"
#include "support/TempFolder.h"

namespace {

using engine::Vec3;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The process's first entry into the house and the first reload after it, timed as the first game
// is made.
struct FirstLoads {
  double entryMs = -1.0, reloadMs = -1.0;
};
FirstLoads firstLoads;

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
  engine::Engine& game = *running->engine;
  app::scenes::HouseModel::Shipped();  // the loader's worker makes it before the switch
  const bool first = firstLoads.entryMs < 0.0;
  auto start = std::chrono::steady_clock::now();
  game.scenes().SwitchTo(1);
  if (first) firstLoads.entryMs = MillisecondsSince(start);
  for (int i = 0; i < 10; ++i) game.Step();
  if (!first) return;
  start = std::chrono::steady_clock::now();
  game.scenes().SwitchTo(1);
  firstLoads.reloadMs = MillisecondsSince(start);
  for (int i = 0; i < 10; ++i) game.Step();
}

void EndGame(const benchmark::State&) { running.reset(); }

engine::Engine& Game() { return *running->engine; }

// CPU seconds of every thread of the process so far.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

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
// renderer, waited for until the renderer's threads have drawn it, its 3D view drawn at `scale`
// of the window's size.
void HouseFrame(benchmark::State& state, float scale) {
  engine::Engine& game = Game();
  engine::SceneObject& eye = *engine::FindByName("Main Camera");
  const Viewpoint& view = kViewpoints[state.range(0)];
  eye.transform().position(view.eye);
  eye.transform().localEulerAngles(view.euler);
  engine::RenderServer& render = *game.GetServer<engine::RenderServer>();
  render.renderScale(scale);
  for (int i = 0; i < 3; ++i) game.Step();
  render.Finish();
  const double cpuBefore = ProcessCpuSeconds();
  for (auto _ : state) {
    game.Step();
    render.Finish();
  }
  render.renderScale(1.0f);
  state.counters["draws"] = render.drawCalls();
  // Every thread's CPU, the renderer's included: steadier than the real time on a busy machine.
  state.counters["allThreadsMs"] =
      benchmark::Counter((ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations()));
}

// The worst viewpoint counts.
void BM_HouseFrame(benchmark::State& state) { HouseFrame(state, 1.0f); }
BENCHMARK(BM_HouseFrame)
    ->DenseRange(0, std::size(kViewpoints) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Setup(StartGame)
    ->Teardown(EndGame);

// The same views as a slow phone would draw them: the 3D view at half the window's size, stretched
// over it, the UI at full size.
void BM_HalfScaleHouseFrame(benchmark::State& state) { HouseFrame(state, 0.5f); }
BENCHMARK(BM_HalfScaleHouseFrame)
    ->DenseRange(0, std::size(kViewpoints) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Setup(StartGame)
    ->Teardown(EndGame);

// Building the game scene again, as every mode choice and give-up does: the old house goes, the
// new one is built from the model made once, its colliders and objects wake, and whatever the GL
// has not seen yet is sent to it. The navigation mesh baked on the loader's worker is reused.
// `firstReloadMs` is the first reload of the process (cold: the house's new pieces go to the GL),
// `entryMs` the loader's switch into the house, when everything goes to the GL for the first time.
void BM_SceneReload(benchmark::State& state) {
  engine::Engine& game = Game();
  for (auto _ : state) game.scenes().SwitchTo(1);
  game.Step();
  state.counters["firstReloadMs"] = firstLoads.reloadMs;
  state.counters["entryMs"] = firstLoads.entryMs;
}
BENCHMARK(BM_SceneReload)->Unit(benchmark::kMillisecond)->Setup(StartGame)->Teardown(EndGame);

// What the process holds in memory now, in megabytes.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  double size = 0.0, resident = 0.0;
  statm >> size >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Memory across scene reloads, each followed by two drawn frames: resident after the 10th and the
// 40th, and the growth between them, which whatever a reload leaves behind would raise.
void BM_SceneReloadMemory(benchmark::State& state) {
  engine::Engine& game = Game();
  double atTenth = 0.0, atFortieth = 0.0;
  for (auto _ : state) {
    for (int reload = 1; reload <= 40; ++reload) {
      game.scenes().SwitchTo(1);
      game.Step();
      game.Step();
      if (reload == 10) atTenth = ResidentMegabytes();
    }
    atFortieth = ResidentMegabytes();
  }
  state.counters["MB10"] = atTenth;
  state.counters["MB40"] = atFortieth;
  state.counters["growthMB"] = atFortieth - atTenth;
}
BENCHMARK(BM_SceneReloadMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->Setup(StartGame)->Teardown(EndGame);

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
