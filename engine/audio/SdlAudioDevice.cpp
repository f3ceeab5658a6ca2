/*
 * Feeds the sound card by queueing samples rather than through a callback. FramesDue reports how
 * far the queue has fallen below a fixed lead, and Submit appends the mixed block.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// A twentieth of a second, the 50 ms lead.
constexpr std::int64_t kLeadFrames = kAudioRate / 20;
constexpr std::int64_t kFrameBytes = 2 * sizeof(float);

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& reason) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kAudioRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 512;
  SDL_AudioSpec got{};
  // No changes allowed: SDL converts to whatever the card takes.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (id == 0) {
    reason = SDL_GetError();
    // No object exists yet whose destructor would balance the init above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id));
}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::int64_t SdlAudioDevice::FramesDue() {
  // SDL counts bytes, so divide by 8 for stereo float frames. With a lead of 2400 and 1600 queued,
  // 800 are due; a queue beyond the lead gives 0.
  const auto queued = static_cast<std::int64_t>(SDL_GetQueuedAudioSize(id_)) / kFrameBytes;
  return std::max<std::int64_t>(kLeadFrames - queued, 0);
}

void SdlAudioDevice::Submit(std::span<const float> samples) {
  if (samples.empty()) return;
  SDL_QueueAudio(id_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
  // SDL opens a device paused. Starting it only after the first block is queued means it has
  // something to play.
  if (!started_) {
    SDL_PauseAudioDevice(id_, 0);
    started_ = true;
  }
}

}  // namespace engine
