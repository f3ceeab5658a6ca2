/*
 * Binds the event name to its method on creation, finds the audio source on start and plays it
 * when the event arrives.
 */
#include "framework/media/AnimationCallback.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Log.h"

void AnimationCallback::OnCreate() {
  engine::AnimationEvents::Register<AnimationCallback>("AttackCallback", &AnimationCallback::AttackCallback);
}

void AnimationCallback::OnStart() { audioSource = sceneObject().GetComponentInChildren<engine::AudioSource>(); }

void AnimationCallback::AttackCallback() {
  // Also covers an event that arrives before OnStart has looked for the source.
  if (audioSource)
    audioSource->Play();
  else
    engine::Log::Warning("AnimationCallback on '" + name() + "' has no audio source to play");
}
