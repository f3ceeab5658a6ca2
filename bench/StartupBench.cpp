#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

using std::chrono::steady_clock;

// The real program started headless, from the spawn until it logs its first drawn frame: linking,
// the window and its GL context, the servers, the start-up scene and that frame. The data folder
// is a returning player's: a first start before the timed ones writes its records.
void BM_StartToFirstFrame(benchmark::State& state) {
  testsupport::TempFolder folder;
  const std::vector<std::string> arguments = {DARKSUMS_GAME, "--headless", "--frames",   "1",
                                              "--window",    "1280x720",   "--data-dir", folder.path().string()};
  const auto outputs = folder.path() / "run";
  testsupport::ChildProcess(arguments, outputs).Wait();
  for (auto _ : state) {
    const auto start = steady_clock::now();
    testsupport::ChildProcess game(arguments, outputs);
    if (!game.WaitForErrors("first frame drawn", std::chrono::seconds(10))) {
      state.SkipWithError("the game logged no first frame");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(steady_clock::now() - start).count());
    game.Wait();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
