/*
 * Steps each active animator by the frame's game or real delta.
 */
#include "engine/animation/AnimationServer.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace engine {

void AnimationServer::Animate() {
  // Loops over a copy, since clip events can enable or disable animators and so change the list.
  for (Animator* animator : std::vector<Animator*>(Animator::all()))
    if (animator->isActiveAndEnabled()) animator->Advance(animator->useRealTime ? Time::realDelta() : Time::delta());
}

}  // namespace engine
