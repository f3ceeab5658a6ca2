#pragma once
// An audio server on the null device added to a running engine, with helpers to make clips and
// to collect what the mixer produced. AudioTap fits any fixture; AudioFixture is the plain one.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioServer.h"
#include "support/EngineFixture.h"

namespace testsupport {

class AudioTap {
 public:
  explicit AudioTap(engine::Engine& engine)
      : engine_(engine),
        server_(engine.AddServer<engine::AudioServer>(engine::AudioServerOptions{.headless = true, .recordTo = {}})) {}

  engine::AudioServer& server() { return server_; }

  // Steps `frames` frames and returns everything mixed in them, interleaved left, right.
  std::vector<float> Record(int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      engine_.Step();
      out.insert(out.end(), server_.lastMix().begin(), server_.lastMix().end());
    }
    return out;
  }

  // A mono clip of `frames` frames, every sample `value`.
  static std::shared_ptr<engine::AudioClip> Constant(float value, int frames, std::string name = "constant") {
    return engine::AudioClip::Create(std::move(name), 1, std::vector<float>(static_cast<std::size_t>(frames), value));
  }

 private:
  engine::Engine& engine_;
  engine::AudioServer& server_;
};

class AudioFixture : public EngineFixture {
 protected:
  engine::AudioServer& audio() { return tap_.server(); }
  std::vector<float> Record(int frames) { return tap_.Record(frames); }
  static std::shared_ptr<engine::AudioClip> Constant(float value, int frames, std::string name = "constant") {
    return AudioTap::Constant(value, frames, std::move(name));
  }

 private:
  AudioTap tap_{engine()};
};

}  // namespace testsupport
