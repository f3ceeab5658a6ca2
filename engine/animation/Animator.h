#pragma once
// An animator: plays the clips of its controller's states on its object's transforms (3D
// objects and UI alike, since UI positions are transform positions; a figure's bones), moves
// between states on triggers, exit times and float parameters, cross-fading where a transition
// says, and calls the named operations of the clips' events. Advanced by the animation server at
// its step of the frame, on game time unless told to use real time.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1.0f;
  bool useRealTime = false;  // keeps playing while the game clock stands still (menus)

  // Sets a trigger parameter; it stays set until a transition uses it or it is reset. An unknown
  // name writes a warning.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool GetTrigger(std::string_view trigger) const;
  // Sets a float parameter; an unknown name writes a warning.
  void SetFloat(std::string_view parameter, float value);
  float GetFloat(std::string_view parameter) const;
  // Jumps to a state from its start.
  void Play(std::string_view stateName);

  const std::string& currentState() const { return state_; }
  // Seconds played in the current state.
  float stateTime() const { return time_; }

  // One step of `seconds` of the animator's clock.
  void Advance(float seconds);

  // Enabled animators on active objects.
  static const std::vector<Animator*>& all();

 private:
  void Join() final;
  void Leave() final;
  void Enter(const AnimatorState& state, float fade);
  bool TakeTransition();
  bool Holds(const AnimatorCondition& condition) const;
  void FireEvents(const AnimationClip& clip, float from, float to);

  std::string state_;
  float time_ = 0.0f;
  float fadeLeft_ = 0.0f;  // seconds of the cross-fade into the current state still to go
  bool entered_ = false;
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
