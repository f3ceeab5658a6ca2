/*
 * Polls the agent's speed each frame, starts or stops the audio source by two thresholds, then
 * reports the sound while it plays. OnStart fetches the two components that OnUpdate relies on.
 */
#include "app/scenes/game/FootstepLoop.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/gameplay/HeardSound.h"

namespace app::scenes {

void FootstepLoop::OnStart() {
  agent_ = GetComponent<engine::NavAgent>();
  steps_ = GetComponent<engine::AudioSource>();
}

void FootstepLoop::OnUpdate() {
  // A stopped clock holds the agent where it is without clearing its last velocity.
  const engine::Vec3 velocity = engine::Time::delta() > 0.0f ? agent_->velocity() : engine::Vec3(0.0f);
  // Height is left out, so only movement over the ground counts.
  const float speed = glm::length(engine::Vec2(velocity.x, velocity.z));
  // Between the thresholds nothing changes: at 0.3 m/s playing steps go on and silent ones stay
  // silent, which prevents stuttering.
  if (!steps_->isPlaying() && speed > startSpeed) {
    steps_->Play();
  } else if (steps_->isPlaying() && speed < stopSpeed) {
    steps_->Stop();
  }
  if (steps_->isPlaying()) TellHeard();
}

void FootstepLoop::TellHeard() const {
  const engine::Camera* ear = engine::Camera::main();
  if (!ear) return;
  const engine::Vec3 at = transform().position();
  const float distance = glm::length(at - ear->transform().position());
  const engine::AudioSource& source = *steps_;
  if (distance > source.maxDistance) return;
  const float range = std::max(source.maxDistance - source.minDistance, 0.001f);
  // With distances 2 and 25, a walker 13.5 m away gives 1 - 11.5 / 23 = 0.5.
  const float loudness = 1.0f - std::clamp((distance - source.minDistance) / range, 0.0f, 1.0f);
  HeardSound::Tell({.kind = HeardSound::Kind::Footsteps, .at = at, .loudness = loudness});
}

}  // namespace app::scenes
