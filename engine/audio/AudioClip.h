#pragma once
// A sound held in memory as float samples at the mixer's rate, read from a WAV file or made by
// code. Clips are named assets: every WAV under assets/sounds/ is registered under its file name
// ("Door.wav"), and settings files refer to a clip by that name.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetNameJson.h"
#include "engine/core/Assets.h"

namespace engine {

// Frames per second of the mixer, of every clip in memory and of the recorded output.
inline constexpr int kAudioRate = 48000;

class AudioClip {
 public:
  std::string name;
  int channels = 1;            // 1 or 2
  std::vector<float> samples;  // interleaved, at kAudioRate

  std::int64_t frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
  double length() const { return static_cast<double>(frames()) / kAudioRate; }

  // Reads a WAV file (8, 16 or 32-bit, integer or float, any rate and channel count; more than two
  // channels are mixed down to stereo). nullptr and one error line when it can't be read.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);
  // A clip from samples made by code, converted from `sampleRate` when that differs; nullptr and
  // an error line for a channel count other than 1 or 2.
  static std::shared_ptr<AudioClip> Create(std::string name, int channels, std::vector<float> samples,
                                           int sampleRate = kAudioRate);
  // Loads every .wav directly in `folder` and registers it under its file name; returns how many.
  static int RegisterFolder(const std::filesystem::path& folder);
};

// Settings files name a clip by its registered name; an empty name or null is none.
template <class BasicJson>
void to_json(BasicJson& json, const std::shared_ptr<AudioClip>& clip) {
  WriteAssetName(json, clip);
}
template <class BasicJson>
void from_json(const BasicJson& json, std::shared_ptr<AudioClip>& clip) {
  ReadAssetName(json, clip, "sound under assets/sounds/");
}

}  // namespace engine
