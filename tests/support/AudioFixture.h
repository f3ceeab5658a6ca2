#pragma once
// A running engine with an audio server on the null device, and helpers to make clips and to
// collect what the mixer produced.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioServer.h"
#include "support/EngineFixture.h"

namespace testsupport {

class AudioFixture : public EngineFixture {
 protected:
  AudioFixture()
      : audio_(engine().AddServer<engine::AudioServer>(engine::AudioServerOptions{.headless = true, .recordTo = {}})) {}

  engine::AudioServer& audio() { return audio_; }

  // Steps `count` frames and returns everything mixed in them, interleaved left, right.
  std::vector<float> Record(int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
      Frames(1);
      out.insert(out.end(), audio_.lastMix().begin(), audio_.lastMix().end());
    }
    return out;
  }

  // A mono clip of `frames` frames, every sample `value`.
  static std::shared_ptr<engine::AudioClip> Constant(float value, int frames, std::string name = "constant") {
    return engine::AudioClip::Create(std::move(name), 1, std::vector<float>(static_cast<std::size_t>(frames), value));
  }

 private:
  engine::AudioServer& audio_;
};

}  // namespace testsupport
