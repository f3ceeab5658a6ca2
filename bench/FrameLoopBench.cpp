/*
 * Measures what the engine itself spends on a frame, by stepping a scene whose components have an
 * empty update, so the time is the loop's and not the components'.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"

namespace {

class Idle final : public engine::Component {
 protected:
  void OnUpdate() override {}
};

// One frame of a scene of 10,000 active components whose OnUpdate does nothing.
void BM_FrameOfTenThousandComponents(benchmark::State& state) {
  engine::EngineOptions options;
  options.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
  options.headless = true;
  engine::Engine game(std::move(options));
  for (int i = 0; i < 100; ++i) {
    engine::SceneObject& object = engine::CreateObject("Idle " + std::to_string(i));
    for (int c = 0; c < 100; ++c) object.AddComponent<Idle>();
  }
  // One untimed step first, so work done only on the components' first frame stays out of the
  // measurement.
  game.Step();
  for (auto _ : state) game.Step();
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOfTenThousandComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
