#pragma once
// A component: a piece of behaviour on a scene object. Subclasses keep their tuning values as
// public fields with defaults and override the hooks they need; the engine calls the hooks.
//
// Hook order: OnCreate and OnEnable when the object first becomes active in the hierarchy,
// OnStart just before the first OnUpdate, then OnUpdate and OnLateUpdate every frame;
// OnDisable when it or its object stops being active (and before OnDestroy when destroyed while
// active). An exception out of a hook is logged with the component's name and ends that call only.
//
// Life (see engine::Life): Created, then Awake as OnCreate runs, Started as OnStart runs. Destroying
// it, or its object, makes it Dying before any hook of the teardown: from then on it is out of
// finds, its server and the frame, every Ref to it is null, and enabled(), StartRoutine and
// AddComponent on its object are refused; OnDisable (if it was enabled) and OnDestroy (if
// OnCreate ran) still run on it, once each, and then it is Dead. The memory stays until the end
// of the frame, so a raw pointer held through the teardown is still safe to read.

#include <concepts>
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
  // Ignored while dying: a component being destroyed keeps its last state.
  void enabled(bool value);
  // Between its OnEnable and its OnDisable (enabled, on an object active in the hierarchy), and
  // not dying.
  bool isActiveAndEnabled() const { return switchedOn_ && alive(); }

  template <class T>
  T* GetComponent() const;

  // Runs `routine` up to its first wait, then on the frame loop; it belongs to this component.
  // Refused, with a warning, while this component is dying or its object is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // Only classes that override these are called every frame (decided from the class when it is
  // added); the others cost nothing in the frame.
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

  // Membership of an engine server (the renderers, lights, colliders, audio sources ... of the
  // engine's own folders override these, final). The world calls Join just before OnEnable and
  // Leave just after OnDisable, or as soon as the component starts dying, so an override of the
  // hooks that forgets its base can never take a component out of its server.
  virtual void Join() {}
  virtual void Leave() {}

  struct FrameHooks {
    bool update = false;
    bool lateUpdate = false;
  };
  // Which per-frame hooks T overrides. Only the base's own hook is both reachable from here and
  // a member of Component; an override is either out of reach (protected or private in T) or a
  // member of T.
  template <class T>
  static constexpr FrameHooks FrameHooksOf() {
    using Hook = void (Component::*)();
    constexpr bool inheritsUpdate = requires { requires std::same_as<decltype(&T::OnUpdate), Hook>; };
    constexpr bool inheritsLateUpdate = requires { requires std::same_as<decltype(&T::OnLateUpdate), Hook>; };
    return {.update = !inheritsUpdate, .lateUpdate = !inheritsLateUpdate};
  }

  void KillRoutines();
  void ForgetRoutine(const RoutineState& state);

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  // OnEnable has run without its OnDisable: the component is in its server and in the frame.
  // A fact about enablement, not a life state: it comes and goes while the component lives.
  bool switchedOn_ = false;
  FrameHooks frameHooks_;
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
