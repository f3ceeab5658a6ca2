#pragma once
// The audio server: owns the output device and the mixer, knows the enabled sources and
// listeners, and at step 9 of every frame mixes what the device wants, after render and UI. It
// brings up the sound bank when it starts: every WAV under assets/sounds/ as a named clip, and
// the mixer groups of assets/resources/AudioMixer.json.
//
// Without a sound card (headless, or SDL finds none) it mixes onto the null device, exactly one
// frame's worth of samples a frame. With a recording path it also writes everything it mixes to
// a WAV file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Server.h"

namespace engine {

class AudioListener;
class AudioSource;

struct AudioServerOptions {
  bool headless = false;           // never open a sound card
  std::filesystem::path recordTo;  // a WAV file of everything mixed; none when empty
};

class AudioServer final : public Server {
 public:
  explicit AudioServer(AudioServerOptions options = {});
  ~AudioServer() override;
  Stage stage() const override { return Stage::Audio; }

  // The running engine's audio server, or nullptr.
  static AudioServer* current();

  AudioMixer mixer;

  void Present() override;
  void Shutdown() override;

  // Mixes the next out.size() / 2 frames into `out` without sending them anywhere.
  void Render(std::span<float> out);

  // No sound card: mixing at the pace of the clock.
  bool nullDevice() const { return nullDevice_; }
  // The recording file is open and every write so far succeeded.
  bool recording() const { return recorder_ && recorder_->ok(); }
  std::int64_t framesMixed() const { return framesMixed_; }
  // This frame's mix, interleaved left, right.
  std::span<const float> lastMix() const { return block_; }

 private:
  friend class AudioSource;
  friend class AudioListener;
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  void Add(AudioListener& listener);
  void Remove(AudioListener& listener);

  std::unique_ptr<AudioDevice> device_;
  std::unique_ptr<WavWriter> recorder_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  std::vector<float> block_;
  std::int64_t framesMixed_ = 0;
  bool nullDevice_ = true;
};

}  // namespace engine
