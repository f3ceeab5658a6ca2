#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests that want to see log lines install a capture; the rest keep standard error readable.
  engine::Log::ToStandardError(false);
  return RUN_ALL_TESTS();
}
