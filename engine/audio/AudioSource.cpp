/*
 * Keeps the playback state of a source: one main voice and a list of one-shots. Joining registers
 * the source with the running server, if there is one, and leaving silences it before
 * unregistering.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioServer.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::Join() {
  server_ = AudioServer::current();
  if (server_) server_->Add(*this);
  if (playOnAwake && clip) Play();
}

void AudioSource::Leave() {
  Stop();
  if (server_) server_->Remove(*this);
  server_ = nullptr;
}

bool AudioSource::Playable(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warning(std::string(what) + " on the disabled audio source of '" + name() + "' is ignored");
  return false;
}

void AudioSource::Play() {
  if (!Playable("Play")) return;
  // A new voice resets the cursor and the remembered gains, so a restart doesn't glide from the
  // old ones. One-shots are left sounding.
  main_ = AudioVoice{.clip = clip};
  playing_ = clip != nullptr;
}

void AudioSource::Stop() {
  playing_ = false;
  main_ = AudioVoice{};
  oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> sound, float volumeScale) {
  if (!sound || !Playable("PlayOneShot")) return;
  oneShots_.push_back(AudioVoice{.clip = std::move(sound), .volumeScale = volumeScale});
}

}  // namespace engine
