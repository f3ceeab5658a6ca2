// Saves a record shaped as the level record over and over, one level higher each time, until it
// is killed. A test kills it at random moments and checks that the file always holds a whole record.
//   darksums-test-record-saver DATA_DIR
// Prints the level it started from, on one line, once the record is open.

#include <cstdio>
#include <memory>

#include "engine/core/Engine.h"
#include "support/SampleRecord.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: darksums-test-record-saver DATA_DIR\n");
    return 2;
  }
  engine::EngineOptions options;
  options.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
  options.headless = true;
  options.dataFolder = argv[1];
  engine::Engine engine(std::move(options));

  using Record = testsupport::SampleRecord;
  Record& data = Record::instance();
  std::printf("%d\n", data.level);
  std::fflush(stdout);
  for (;;) {
    ++data.level;
    Record::Save();
  }
}
