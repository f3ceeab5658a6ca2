#include "app/figures/Gait.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace app::figures {

void Gait::OnEnable() {
  last_ = transform().position();
  speed_ = 0.0f;
}

void Gait::OnUpdate() {
  const float dt = engine::Time::delta();
  const engine::Vec3 at = transform().position();
  const engine::Vec3 moved = at - last_;
  last_ = at;
  if (dt <= 0.0f) return;
  // A jump (a warp, a respawn) is no stride: it counts as the fastest walk at most.
  const float measured = std::min(glm::length(engine::Vec2(moved.x, moved.z)) / dt, strideSpeed * maxPace);
  speed_ += (measured - speed_) * (1.0f - std::exp(-dt / std::max(smoothing, 1e-4f)));
  if (auto* animator = GetComponent<engine::Animator>()) {
    animator->SetFloat("Speed", speed_);
    animator->SetFloat("Pace", std::clamp(speed_ / strideSpeed, minPace, maxPace));
  }
}

}  // namespace app::figures
