#include <benchmark/benchmark.h>

#include "engine/navigation/NavMesh.h"
#include "support/HouseWorld.h"

namespace {

using engine::Vec3;

// Baking the navigation mesh of a ten-room house (five by two, with doors).
void BM_NavMeshBake(benchmark::State& state) {
  testsupport::HouseWorld world(5, 2, true);
  for (auto _ : state)
    if (!world.navigation().Bake()) state.SkipWithError("nothing baked");
}
BENCHMARK(BM_NavMeshBake)->Unit(benchmark::kMillisecond);

// A path from one corner room of the ten-room house to the opposite one.
void BM_PathQuery(benchmark::State& state) {
  testsupport::HouseWorld world(5, 2, true);
  const Vec3 from = world.house().RoomCenter(0, 0) + Vec3(-1.5f, 0.0f, -1.5f);
  const Vec3 to = world.house().RoomCenter(4, 1) + Vec3(1.5f, 0.0f, 1.5f);
  std::size_t corners = engine::NavMesh::CalculatePath(from, to).size();
  if (corners < 2) state.SkipWithError("no path");
  for (auto _ : state) benchmark::DoNotOptimize(engine::NavMesh::CalculatePath(from, to));
  state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
