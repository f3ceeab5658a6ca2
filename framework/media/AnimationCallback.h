#pragma once
// Plays a sound when a character's animation raises its attack event: the audio source found
// among the object's children (the object itself first) plays from its start.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AnimationCallback : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;

  // Named by the animation event "AttackCallback".
  void AttackCallback();

 protected:
  void OnCreate() override;
  void OnStart() override;
};
