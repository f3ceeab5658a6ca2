#pragma once
// Mutes the audio source on its own object while the music switch is off, and applies the saved
// switch on its first frame. Without an audio source it does nothing.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class MusicState : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> src;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  engine::SubscriptionId subscription_ = 0;
};
