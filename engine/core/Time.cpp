#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
  scale_ = 1.0f;
  delta_ = realDelta_ = 0.0f;
  realtime_ = time_ = platformTime_ = 0.0;
  frame_ = 0;
}

void Time::Advance(double realDelta, bool held) {
  realDelta = std::max(realDelta, 0.0);
  platformTime_ += realDelta;
  ++frame_;
  if (held) {
    realDelta_ = delta_ = 0.0f;
    return;
  }
  realDelta_ = static_cast<float>(realDelta);
  realtime_ += realDelta;
  delta_ = static_cast<float>(std::min(realDelta, static_cast<double>(kMaxDelta))) * scale_;
  time_ += delta_;
}

}  // namespace engine
