#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/render/RenderServer.h"
#include "support/TempFolder.h"

namespace {

// One whole frame of the first room at 1280x720, headless on Mesa's software renderer: input,
// the frame's hooks, the 3D scene with its lights and fog, the UI, and the swap.
// Each frame is waited for until the software renderer's threads have finished drawing it; with
// `readBack` it is also copied back to memory, as --screenshot does.
void BM_RoomFrame(benchmark::State& state) {
  testsupport::TempFolder folder;
  app::CommandLine options;
  options.headless = true;
  options.dataDir = folder.path();
  if (state.range(0) != 0) options.screenshot = folder.path() / "unused.png";
  auto game = app::MakeGame(options);
  game->Start();
  game->scenes().SwitchTo(1);
  for (int i = 0; i < 10; ++i) game->Step();
  engine::RenderServer& render = *game->GetServer<engine::RenderServer>();
  for (auto _ : state) {
    game->Step();
    render.Finish();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoomFrame)->ArgName("readBack")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
