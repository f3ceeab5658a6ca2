#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/persistence/File.h"
#include "game/gameplay/Calculator.h"
#include "support/TempFolder.h"

namespace {

// A running engine whose data folder is a fresh folder on the disk, holding the level record.
class RecordBench {
 public:
  RecordBench() : engine_(Options(folder_)) {
    engine::Log::ToStandardError(false);
    Calculator::Data::_instance.reset();
    Calculator::Data::instance();
  }
  ~RecordBench() {
    Calculator::Data::_instance.reset();
    engine::Log::ToStandardError(true);
  }

 private:
  static engine::EngineOptions Options(const testsupport::TempFolder& folder) {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    options.headless = true;
    options.dataFolder = folder.path();
    return options;
  }

  testsupport::TempFolder folder_;
  engine::Engine engine_;
};

// Opening the level record from its file: a worker thread, the read, one key derivation, the JSON.
void BM_OpenCalculatorData(benchmark::State& state) {
  RecordBench bench;
  for (auto _ : state) benchmark::DoNotOptimize(Pelk::File::Open<Calculator::Data>(""));
}
BENCHMARK(BM_OpenCalculatorData)->Unit(benchmark::kMicrosecond);

// Saving it: a worker thread, one key derivation, the temporary file flushed to the disk and
// renamed over the old one.
void BM_SaveCalculatorData(benchmark::State& state) {
  RecordBench bench;
  for (auto _ : state) {
    ++Calculator::Data::instance().level;
    Calculator::Data::Save();
  }
}
BENCHMARK(BM_SaveCalculatorData)->Unit(benchmark::kMicrosecond);

}  // namespace
