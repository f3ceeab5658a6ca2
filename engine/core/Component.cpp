/*
 * Connects a component to the object that owns it and to the current World. Name, tag and
 * transform are read through owner_, so they need an owner; enablement changes and routines go to
 * the World. Hooks walks an object's components for physics callbacks, and an exception from one
 * is logged without stopping the rest.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name; }
const std::string& Component::tag() const { return owner_->tag; }

void Component::enabled(bool value) {
  // Repeated values stop here, so the World hears of real changes only.
  if (enabled_ == value || !alive()) return;
  enabled_ = value;
  if (owner_) World::current().ComponentEnabledChanged(*this);
}

// Out of line, so the update passes make a plain call instead of first testing for these.
void Component::OnUpdate() {}
void Component::OnLateUpdate() {}

RoutineHandle Component::StartRoutine(Routine routine) {
  return World::current().routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { KillRoutines(); }

void Component::KillRoutines() {
  // The list is moved out first, so routines_ can change during a kill without upsetting this
  // loop.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& state : routines) World::current().routines().Kill(*state);
}

void Component::ForgetRoutine(const RoutineState& state) {
  std::erase_if(routines_, [&](const auto& owned) { return owned.get() == &state; });
}

void Hooks::ContactBegin(SceneObject& object, const Contact& contact) {
  for (Component* component : object.components()) {
    // Checked per component, since an earlier hook may have destroyed this one; a disabled
    // component still gets the call.
    if (!component->alive() || component->life() == Life::Created) continue;
    Guard(*component, "OnContactBegin", [&] { component->OnContactBegin(contact); });
  }
}

void Hooks::TriggerEnter(SceneObject& object, Collider& other) {
  for (Component* component : object.components()) {
    if (!component->alive() || component->life() == Life::Created) continue;
    Guard(*component, "OnTriggerEnter", [&] { component->OnTriggerEnter(other); });
  }
}

void Hooks::LogException(const Component& component, const char* hook, const char* what) {
  const std::string object = component.owner_ ? component.owner_->name : std::string("?");
  Log::Error("exception in " + TypeName(typeid(component)) + "." + hook + " on '" + object + "': " + what);
}

}  // namespace engine
