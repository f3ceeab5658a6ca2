/*
 * Steps the active animators and then the fades, and empties the shared fade list when a server is
 * made or destroyed.
 */
#include "engine/animation/AnimationServer.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Fade.h"
#include "engine/core/Time.h"

namespace engine {

AnimationServer::AnimationServer() { Fade::Clear(); }
AnimationServer::~AnimationServer() { Fade::Clear(); }

void AnimationServer::Animate() {
  // Walks a copy of the list, since events fired inside Advance may enable or disable animators.
  for (Animator* animator : std::vector<Animator*>(Animator::all()))
    if (animator->isActiveAndEnabled()) animator->Advance(animator->useRealTime ? Time::realDelta() : Time::delta());
  Fade::Advance(Time::delta());
}

}  // namespace engine
