/*
 * Follows the sound switch only while enabled, setting the source's mute flag each time the switch
 * is applied.
 */
#include "framework/media/AudioState.h"

#include "framework/media/Audio.h"

engine::AudioSource& AudioState::src() {
  if (_src == nullptr) _src = GetComponent<engine::AudioSource>();
  return *_src;
}

void AudioState::OnEnable() {
  subscription_ = Pelk::Audio::onSoundStateChanged.Subscribe([this](bool enabled) { src().mute = !enabled; });
}

// The handler captures this, so it must not stay subscribed after the component is gone.
void AudioState::OnDisable() { Pelk::Audio::onSoundStateChanged.Unsubscribe(subscription_); }
