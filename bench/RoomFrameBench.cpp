#include <benchmark/benchmark.h>

#include <memory>

#include "app/Game.h"
#include "engine/render/RenderServer.h"
#include "support/TempFolder.h"

namespace {

// The game, straight into the first room. Made once: like the game's own process, the bench
// process starts its once-a-process services (sounds, pools) a single time.
engine::Engine& Room() {
  static testsupport::TempFolder folder;
  static const std::unique_ptr<engine::Engine> game = [] {
    app::CommandLine options;
    options.headless = true;
    options.dataDir = folder.path();
    auto made = app::MakeGame(options);
    made->scenes().SwitchTo(1);
    for (int i = 0; i < 10; ++i) made->Step();
    return made;
  }();
  return *game;
}

// One whole frame of the first room at 1280x720, headless on Mesa's software renderer: input,
// the frame's hooks, the 3D scene with its lights and fog, the UI and the swap, waited for until
// the renderer's threads have finished drawing it.
void BM_RoomFrame(benchmark::State& state) {
  engine::Engine& game = Room();
  engine::RenderServer& render = *game.GetServer<engine::RenderServer>();
  for (auto _ : state) {
    game.Step();
    render.Finish();
  }
  state.counters["draws"] = render.drawCalls();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
