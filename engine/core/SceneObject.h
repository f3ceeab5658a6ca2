#pragma once
// A scene object: a name, a tag, a physics layer, an active flag, a transform and components.
// Objects are made with engine::CreateObject or engine::Spawn and owned by the world.
//
// Life (see engine::Life): Created while it is built inside a construction scope, Awake once its
// components may wake, Dying from the moment it or an ancestor is destroyed (the whole subtree
// at once, before any hook), Dead when the teardown is over. A dying object stays in its subtree
// until it is freed: SetActive is ignored, and SetParent and AddComponent are refused.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class World;

class SceneObject : public Object {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;  // physics layer, 0..31

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Ignored while dying.
  void SetActive(bool active);
  bool destroyed() const { return !alive(); }
  bool keptAcrossScenes() const { return kept_; }
  bool CompareTag(std::string_view other) const { return tag == other; }

  // On a dying object the component is dead on arrival: no hook runs on it, every Ref to it is
  // null, and it goes with the object at the end of the frame (a warning says so). The reference
  // returned stays readable until then.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Live (not dying) components, in the order they were added.
  std::vector<Component*> components() const;

 private:
  friend class World;
  friend class Transform;
  friend class Hooks;

  void Attach(std::unique_ptr<Component> component);
  template <class T, class Visit>
  bool VisitChildren(bool includeInactive, Visit&& visit) const;

  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool kept_ = false;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component subclass");
  auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
  T& added = *component;
  static_cast<Component&>(added).frameHooks_ = Component::FrameHooksOf<T>();
  Attach(std::move(component));
  return added;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_)
    if (auto* found = dynamic_cast<T*>(component.get()); found && component->alive()) return found;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_)
    if (auto* match = dynamic_cast<T*>(component.get()); match && component->alive()) found.push_back(match);
  return found;
}

template <class T, class Visit>
bool SceneObject::VisitChildren(bool includeInactive, Visit&& visit) const {
  if (!alive() || (!includeInactive && !activeInHierarchy_)) return false;
  for (const auto& component : components_)
    if (auto* match = dynamic_cast<T*>(component.get()); match && component->alive())
      if (visit(match)) return true;
  for (const Transform* child : transform_.children())
    if (child->sceneObject().template VisitChildren<T>(includeInactive, visit)) return true;
  return false;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitChildren<T>(includeInactive, [&](T* match) {
    found = match;
    return true;
  });
  return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitChildren<T>(includeInactive, [&](T* match) {
    found.push_back(match);
    return false;
  });
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const Transform* at = &transform_; at; at = at->parent())
    if (T* found = at->sceneObject().template GetComponent<T>()) return found;
  return nullptr;
}

}  // namespace engine
