/*
 * Follows the music switch while enabled, and has the service apply the saved switch once on
 * start.
 */
#include "framework/media/MusicState.h"

#include "framework/media/Audio.h"

void MusicState::OnEnable() {
  subscription_ = Pelk::Audio::onMusicStateChanged.Subscribe([this](bool enabled) {
    if (src) src->mute = !enabled;
  });
}

void MusicState::OnStart() {
  src = GetComponent<engine::AudioSource>();
  // The source must be found first: this call raises the event, and the handler skips an empty
  // src.
  Pelk::Audio::settings().LoadMusicState();
}

void MusicState::OnDisable() { Pelk::Audio::onMusicStateChanged.Unsubscribe(subscription_); }
