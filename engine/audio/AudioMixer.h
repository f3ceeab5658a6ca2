#pragma once
// The software mixer: adds every voice of the playing sources into one stereo float block at
// kAudioRate, with each source's volume, group, mute, pan, pitch and placement, and moves the
// voices on. It runs on the main thread; it never calls game code.

#include <span>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"

namespace engine {

class AudioMixer {
 public:
  struct Ear {
    Vec3 position{0.0f};
    Vec3 right = kRight;
  };

  int maxVoices = 64;  // mixed at once; the least important of the rest go on silently
  float volume = 1.0f;

  // Fills `out` (interleaved left, right) with the next out.size() / 2 frames of `sources`, heard
  // from `ear` (none: placed sources are heard flat), clamped to [-1, 1]. A clip that ends stops
  // its source; an ended one-shot is dropped.
  void Mix(std::span<AudioSource* const> sources, const Ear* ear, std::span<float> out);

 private:
  struct Gains {
    float left = 0.0f;
    float right = 0.0f;
  };
  struct Entry {
    AudioSource* source;
    AudioVoice* voice;
    Gains gains;
  };

  Gains SourceGains(const AudioSource& source, const Ear* ear) const;

  std::vector<Entry> voices_;
};

}  // namespace engine
