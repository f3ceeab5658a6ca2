#pragma once
// The states of an animator and the ways between them: a transition fires on a trigger, or when
// its state's clip has played to an exit time (a fraction of its length), or both must hold.
// A transition from the empty state name leaves any state.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // none: the state holds the pose it found
  float speed = 1.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: any state
  std::string to;
  std::string trigger;     // empty: no trigger needed
  float exitTime = -1.0f;  // below 0: no exit time needed
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorState> states;  // the first is where the animator starts
  std::vector<AnimatorTransition> transitions;
  std::vector<std::string> triggers;  // the trigger parameters

  const AnimatorState* FindState(std::string_view stateName) const {
    for (const AnimatorState& state : states)
      if (state.name == stateName) return &state;
    return nullptr;
  }
  bool HasTrigger(std::string_view trigger) const {
    for (const std::string& known : triggers)
      if (known == trigger) return true;
    return false;
  }
};

}  // namespace engine
