/*
 * Adds each frame's share of the duration to t and ends the wait once t reaches 1.
 */
#include "framework/core/WhileLoop.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"

namespace Pelk::YieldInstruction {

bool WhileLoop::Waiting() {
  if (action) action(t);
  // The lower bound keeps a duration of 0 from dividing by zero. With a duration of 0.5, a frame
  // of 0.1 adds 0.2.
  t += engine::Time::delta() / std::clamp(duration, 0.001f, std::numeric_limits<float>::max());
  return t < 1.0f;
}

}  // namespace Pelk::YieldInstruction
