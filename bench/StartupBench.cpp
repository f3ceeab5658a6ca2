#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

using std::chrono::steady_clock;

// Seconds from the spawn of the game until it logs its first drawn frame; negative when it never does.
double SecondsToFirstFrame(const std::vector<std::string>& arguments, const std::filesystem::path& outputs) {
  const auto start = steady_clock::now();
  testsupport::ChildProcess game(arguments, outputs);
  if (!game.WaitForErrors("first frame drawn", std::chrono::seconds(10))) return -1.0;
  const double seconds = std::chrono::duration<double>(steady_clock::now() - start).count();
  game.Wait();
  return seconds;
}

// The real program started headless, from the spawn until it logs its first drawn frame: linking,
// the window and its GL context, the servers, the start-up scene and that frame. The data folder
// is a returning player's; `firstStartMs` is the first start, on a new player's empty folder.
void BM_StartToFirstFrame(benchmark::State& state) {
  testsupport::TempFolder folder;
  const std::vector<std::string> arguments = {DARKSUMS_GAME, "--headless", "--frames",   "1",
                                              "--window",    "1280x720",   "--data-dir", folder.path().string()};
  const auto outputs = folder.path() / "run";
  const double first = SecondsToFirstFrame(arguments, outputs);
  for (auto _ : state) {
    const double seconds = SecondsToFirstFrame(arguments, outputs);
    if (seconds < 0.0) {
      state.SkipWithError("the game logged no first frame");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["firstStartMs"] = first * 1000.0;
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
