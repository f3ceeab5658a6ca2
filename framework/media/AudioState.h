#pragma once
// Mutes the audio source on its own object while the sound switch is off. The object must have
// an audio source.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class AudioState : public engine::Component {
 public:
  // The source on this object, found on first use; throws engine::NullReference when there is none.
  engine::AudioSource& src();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::AudioSource> _src;
  engine::SubscriptionId subscription_ = 0;
};
