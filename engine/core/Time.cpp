/*
 * Steps the shared clocks by one frame, deriving each from the same real delta.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(double realDelta, bool held) {
  Clocks& clocks = current_;
  realDelta = std::max(realDelta, 0.0);
  clocks.platformTime += realDelta;
  ++clocks.frame;
  if (held) {
    clocks.realDelta = clocks.delta = 0.0f;
    return;
  }
  clocks.realDelta = static_cast<float>(realDelta);
  clocks.realtime += realDelta;
  // With scale 1, a 2 s hitch adds only a third of a second.
  clocks.delta = static_cast<float>(std::min(realDelta, static_cast<double>(kMaxDelta))) * clocks.scale;
  clocks.time += clocks.delta;
}

}  // namespace engine
