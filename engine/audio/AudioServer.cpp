/*
 * Connects sources and listeners to an output device. Each Present asks the device how many frames
 * it lacks, renders that many into a shared block, then hands the same block to the device and to
 * the recorder if there is one. Sources and listeners are held as plain pointers, so they must be
 * removed before they are destroyed.
 */
#include "engine/audio/AudioServer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

AudioServer::AudioServer(AudioServerOptions options) {
  AudioClip::RegisterFolder(Assets::folder() / "sounds");
  if (auto groups = Assets::Load<AudioMixerSettings>("AudioMixer")) groups->Register();

  if (!options.headless) {
    std::string reason;
    device_ = SdlAudioDevice::Open(reason);
    if (!device_) Log::Info("audio: no sound device (" + reason + "); mixing without one");
  }
  // Must be read before the next line, which fills `device_` either way.
  nullDevice_ = !device_;
  if (!device_) device_ = std::make_unique<NullAudioDevice>();

  if (!options.recordTo.empty()) {
    recorder_ = std::make_unique<WavWriter>(options.recordTo, 2, kAudioRate);
    if (!recorder_->ok()) Log::Error("audio: cannot write the recording " + options.recordTo.string());
  }
}

AudioServer::~AudioServer() { Shutdown(); }

AudioServer* AudioServer::current() { return Engine::exists() ? Engine::current().GetServer<AudioServer>() : nullptr; }

void AudioServer::Present() {
  // Shutdown releases the device, so a Present after it does nothing.
  if (!device_) return;
  // Two floats a frame: 800 frames due makes a block of 1600, zeroed first.
  block_.assign(static_cast<std::size_t>(device_->FramesDue()) * 2, 0.0f);
  if (block_.empty()) return;
  Render(block_);
  device_->Submit(block_);
  if (recorder_) recorder_->Write(block_);
}

void AudioServer::Render(std::span<float> out) {
  std::optional<AudioMixer::Ear> ear;
  if (!listeners_.empty()) {
    // The listener added last is the one heard from; when it is removed, the one before it takes
    // over.
    const Transform& head = listeners_.back()->transform();
    ear = AudioMixer::Ear{head.position(), head.right()};
  }
  mixer.Mix(sources_, ear ? &*ear : nullptr, out);
  framesMixed_ += static_cast<std::int64_t>(out.size() / 2);
}

// Runs again from the destructor; by then the device pointer is null and closing a closed recorder
// returns at once.
void AudioServer::Shutdown() {
  device_.reset();
  if (recorder_) recorder_->Close();
}

void AudioServer::Add(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioServer::Remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioServer::Add(AudioListener& listener) {
  // Removing first moves a listener that is already known to the back, which makes it the current
  // one.
  Remove(listener);
  listeners_.push_back(&listener);
}

void AudioServer::Remove(AudioListener& listener) { std::erase(listeners_, &listener); }

}  // namespace engine
