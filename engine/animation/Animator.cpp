/*
 * Runs a state machine over clips and poses transforms from it. Advance enters the first state if
 * none was entered, takes the transitions that are due, moves the clock, fires the events it
 * passed and samples the clip. Triggers and floats wait in the animator until TakeTransition reads
 * them. The current state is kept by name and looked up in the controller when needed.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace engine {
const std::vector<Animator*>& Animator::all() { return Registry<Animator>::all(); }
void Animator::Join() { Registry<Animator>::Add(this); }
void Animator::Leave() { Registry<Animator>::Remove(this); }

void Animator::SetTrigger(std::string_view trigger) {
  // Names are checked only once a controller is set; before that any name is stored.
  if (controller && !controller->HasTrigger(trigger)) {
    Log::Warning("animator of '" + name() + "' has no trigger '" + std::string(trigger) + "'");
    return;
  }
  triggers_.emplace(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
  if (const auto found = triggers_.find(trigger); found != triggers_.end()) triggers_.erase(found);
}

bool Animator::GetTrigger(std::string_view trigger) const { return triggers_.find(trigger) != triggers_.end(); }

void Animator::SetFloat(std::string_view parameter, float value) {
  if (controller && !controller->HasFloat(parameter)) {
    Log::Warning("animator of '" + name() + "' has no float '" + std::string(parameter) + "'");
    return;
  }
  if (const auto found = floats_.find(parameter); found != floats_.end())
    found->second = value;
  else
    floats_.emplace(parameter, value);
}

float Animator::GetFloat(std::string_view parameter) const {
  const auto found = floats_.find(parameter);
  return found == floats_.end() ? 0.0f : found->second;
}

// A value equal to the threshold passes neither test.
bool Animator::Holds(const AnimatorCondition& condition) const {
  const float value = GetFloat(condition.parameter);
  return condition.test == AnimatorCondition::Test::Greater ? value > condition.threshold : value < condition.threshold;
}

void Animator::Play(std::string_view stateName) {
  if (!controller) return;
  if (const AnimatorState* state = controller->FindState(stateName))
    Enter(*state, 0.0f);
  else
    Log::Warning("animator of '" + name() + "' has no state '" + std::string(stateName) + "'");
}

void Animator::Enter(const AnimatorState& state, float fade) {
  state_ = state.name;
  time_ = 0.0f;
  fadeLeft_ = std::max(fade, 0.0f);
  entered_ = true;
  if (state.clip) {
    // A cross-fade starts from the pose as it stands; the next step begins to blend.
    if (fadeLeft_ <= 0.0f) state.clip->Sample(transform(), 0.0f);
    // The range (-1, 0] catches events at time 0, which the steps that follow would miss because
    // their range leaves out its start.
    FireEvents(*state.clip, -1.0f, 0.0f);
  }
}

// Transitions are tried in the controller's order and the first that qualifies wins, so that order
// is their priority.
bool Animator::TakeTransition() {
  const AnimatorState* current = controller->FindState(state_);
  // A state without a clip counts as one second long, so its exit times read as seconds.
  const float length = current && current->clip ? std::max(current->clip->length, 1e-6f) : 1.0f;
  for (const AnimatorTransition& transition : controller->transitions) {
    if (!transition.from.empty() && transition.from != state_) continue;
    // A transition from any state doesn't restart the state it leads to.
    if (transition.from.empty() && transition.to == state_) continue;
    if (!transition.trigger.empty() && !GetTrigger(transition.trigger)) continue;
    // With a clip of 2 s, an exit time of 0.75 holds the transition back until time_ reaches 1.5.
    if (transition.exitTime >= 0.0f && time_ / length < transition.exitTime) continue;
    // A transition with no trigger, exit time or condition is never taken.
    if (transition.trigger.empty() && transition.exitTime < 0.0f && transition.conditions.empty()) continue;
    if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const AnimatorCondition& condition) { return Holds(condition); }))
      continue;
    const AnimatorState* next = controller->FindState(transition.to);
    if (!next) continue;
    // Used up before Enter, whose events may set the same trigger again; resetting it afterwards
    // would lose that.
    if (!transition.trigger.empty()) ResetTrigger(transition.trigger);
    Enter(*next, transition.duration);
    return true;
  }
  return false;
}

void Animator::Advance(float seconds) {
  if (!controller || controller->states.empty()) return;
  if (!entered_) Enter(controller->states.front(), 0.0f);
  // A chain of transitions may run in one step, but never round a loop forever.
  for (std::size_t hops = 0; hops < controller->states.size() && TakeTransition(); ++hops) {
  }
  const AnimatorState* state = controller->FindState(state_);
  float rate = speed;
  // A speed parameter that was never set reads as 0 and holds the clip still.
  if (state) rate *= state->speed * (state->speedParameter.empty() ? 1.0f : GetFloat(state->speedParameter));
  const float before = time_;
  // Not wrapped at the clip's length: FireEvents counts loops from it, and an exit time above 1
  // can wait for several passes.
  time_ += seconds * rate;
  if (!state || !state->clip) return;
  const AnimationClip& clip = *state->clip;
  FireEvents(clip, before, time_);
  const float length = std::max(clip.length, 1e-6f);
  const float at = clip.loop ? std::fmod(time_, length) : std::min(time_, length);
  // Each step of a cross-fade closes the part of the gap that its share of the time left asks,
  // so the pose reaches the clip's as the fade ends, however the clip moves meanwhile.
  const float weight = fadeLeft_ > seconds ? seconds / fadeLeft_ : 1.0f;
  fadeLeft_ = std::max(fadeLeft_ - seconds, 0.0f);
  clip.Sample(transform(), at, weight);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
  // Time that stands still or runs backward fires nothing.
  if (clip.events.empty() || to <= from) return;
  const float length = std::max(clip.length, 1e-6f);
  for (const AnimationEvent& event : clip.events) {
    // Every pass of the event's time in (from, to], counting loops.
    const float first = clip.loop ? event.time + length * std::floor((from - event.time) / length + 1.0f) : event.time;
    for (float t = first; t <= to && (t > from); t += length) {
      if (!AnimationEvents::Send(sceneObject(), event.function))
        Log::Warning("animation event '" + event.function + "' of '" + name() + "' has no receiver");
      if (!clip.loop) break;
    }
  }
}

}  // namespace engine
