#include "app/scenes/game/FootstepLoop.h"

#include "engine/core/Time.h"

namespace app::scenes {

void FootstepLoop::OnStart() {
  agent_ = GetComponent<engine::NavAgent>();
  steps_ = GetComponent<engine::AudioSource>();
}

void FootstepLoop::OnUpdate() {
  // A stopped clock holds the agent where it is without clearing its last velocity.
  const engine::Vec3 velocity = engine::Time::delta() > 0.0f ? agent_->velocity() : engine::Vec3(0.0f);
  const float speed = glm::length(engine::Vec2(velocity.x, velocity.z));
  if (!steps_->isPlaying() && speed > startSpeed) {
    steps_->Play();
  } else if (steps_->isPlaying() && speed < stopSpeed) {
    steps_->Stop();
  }
}

}  // namespace app::scenes
