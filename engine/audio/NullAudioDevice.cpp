#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// After a long stall (a debugger, a machine asleep) the clock jumps; nobody listens to the gap, so
// it is skipped rather than mixed in one frame.
constexpr std::int64_t kMostFramesAtOnce = kAudioRate / 2;

}  // namespace

NullAudioDevice::NullAudioDevice() : start_(Time::realtime()) {}

std::int64_t NullAudioDevice::FramesDue() {
  const std::int64_t total = std::llround((Time::realtime() - start_) * kAudioRate);
  const std::int64_t due = total - submitted_;
  if (due > kMostFramesAtOnce) submitted_ = total - kMostFramesAtOnce;
  return std::max<std::int64_t>(total - submitted_, 0);
}

void NullAudioDevice::Submit(std::span<const float> samples) {
  submitted_ += static_cast<std::int64_t>(samples.size() / 2);
}

}  // namespace engine
