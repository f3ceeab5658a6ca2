#pragma once
// The device of a machine without a sound card (CI, --headless): it asks for exactly as many frames
// as the real clock has advanced since it opened, carrying the fraction over, so a run of 600
// frames of 1/60 s yields exactly 480,000 frames.

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
 public:
  NullAudioDevice();

  std::int64_t FramesDue() override;
  void Submit(std::span<const float> samples) override;

 private:
  double start_;
  std::int64_t submitted_ = 0;
};

}  // namespace engine
