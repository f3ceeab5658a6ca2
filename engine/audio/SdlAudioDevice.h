#pragma once
// The sound card, through SDL's audio subsystem. The mixer tops up SDL's queue each frame to a
// small lead, so a late frame doesn't starve the card and latency stays near 50 ms.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  // The default output device, or nullptr with the reason when there is none.
  static std::unique_ptr<SdlAudioDevice> Open(std::string& reason);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  std::int64_t FramesDue() override;
  void Submit(std::span<const float> samples) override;

 private:
  explicit SdlAudioDevice(std::uint32_t id) : id_(id) {}

  std::uint32_t id_;
  bool started_ = false;
};

}  // namespace engine
