#pragma once
// The states of an animator and the ways between them: a transition fires on a trigger, when
// its state's clip has played to an exit time (a fraction of its length), when float parameters
// pass their tests, or when all it asks for holds. A transition from the empty state name leaves
// any state. A transition with a duration cross-fades from the pose it leaves.

#include <algorithm>
#include <cstdint>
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
  std::string speedParameter{};  // a float parameter that multiplies speed (a walk's pace); empty: none
};

struct AnimatorCondition {
  enum class Test : std::uint8_t { Greater, Less };
  std::string parameter;  // a float parameter
  Test test = Test::Greater;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: any state
  std::string to;
  std::string trigger;                          // empty: no trigger needed
  float exitTime = -1.0f;                       // below 0: no exit time needed
  float duration = 0.0f;                        // seconds of cross-fade; 0: the new state's pose at once
  std::vector<AnimatorCondition> conditions{};  // all must hold
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorState> states;  // the first is where the animator starts
  std::vector<AnimatorTransition> transitions;
  std::vector<std::string> triggers;  // the trigger parameters
  std::vector<std::string> floats;    // the float parameters, 0 until set

  const AnimatorState* FindState(std::string_view stateName) const {
    for (const AnimatorState& state : states)
      if (state.name == stateName) return &state;
    return nullptr;
  }
  bool HasTrigger(std::string_view trigger) const {
    return std::find(triggers.begin(), triggers.end(), trigger) != triggers.end();
  }
  bool HasFloat(std::string_view parameter) const {
    return std::find(floats.begin(), floats.end(), parameter) != floats.end();
  }
};

}  // namespace engine
