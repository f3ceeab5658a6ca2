#pragma once
// Where the mixed sound goes each frame: a sound card, or nowhere at the pace of the clock.

#include <cstdint>
#include <span>

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Stereo frames the device wants mixed this frame.
  virtual std::int64_t FramesDue() = 0;
  // Interleaved left, right floats at kAudioRate.
  virtual void Submit(std::span<const float> samples) = 0;
};

}  // namespace engine
