#pragma once
// A component: a piece of behaviour on a scene object. Subclasses keep their tuning values as
// public fields with defaults and override the hooks they need; the engine calls the hooks.
//
// Hook order: OnCreate and OnEnable when the object first becomes active in the hierarchy,
// OnStart just before the first OnUpdate, then OnUpdate and OnLateUpdate every frame;
// OnDisable when it or its object stops being active (and before OnDestroy when destroyed while
// active). An exception out of a hook is logged with the component's name and ends that call only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Contact.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;
class Collider;

class Component : public Object {
 public:
  ~Component() override;

  SceneObject& sceneObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;

  bool enabled() const { return enabled_; }
  void enabled(bool value);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Runs `routine` up to its first wait, then on the frame loop; it belongs to this component.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate();
  virtual void OnLateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class World;
  friend class Hooks;
  friend class RoutineScheduler;
  friend class SceneObject;

  void KillRoutines();
  void ForgetRoutine(const RoutineState& state);

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;  // OnCreate has run
  bool awake_ = false;    // OnEnable has run without a matching OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  bool hasUpdate_ = true;  // cleared the first time the base OnUpdate runs: nothing to call
  bool hasLateUpdate_ = true;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

// Calls hooks on behalf of the servers, with the engine's exception rule.
class Hooks {
 public:
  static void ContactBegin(SceneObject& object, const Contact& contact);
  static void TriggerEnter(SceneObject& object, Collider& other);

  // Runs `call` and logs, with the component's name and the hook's, anything it throws.
  template <class F>
  static void Guard(const Component& component, const char* hook, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      LogException(component, hook, e.what());
    } catch (...) {
      LogException(component, hook, "unknown exception");
    }
  }
  static void LogException(const Component& component, const char* hook, const char* what);
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
