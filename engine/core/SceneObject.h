#pragma once
// A scene object: a name, a tag, a physics layer, an active flag, a transform and components.
// Objects are made with engine::CreateObject or engine::Spawn and owned by the world.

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
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }
  bool keptAcrossScenes() const { return kept_; }
  bool CompareTag(std::string_view other) const { return tag == other; }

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

  // Live components, in the order they were added.
  std::vector<Component*> components() const;

 private:
  friend class World;
  friend class Transform;
  friend class Hooks;

  Component& Attach(std::unique_ptr<Component> component);
  template <class T, class Visit>
  bool VisitChildren(bool includeInactive, Visit&& visit) const;

  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool kept_ = false;
  bool waking_ = false;  // built inside a construction scope; hooks wait until it closes
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

namespace detail {
bool ComponentLive(const Component& component);
}

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component subclass");
  auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
  T& added = *component;
  Attach(std::move(component));
  return added;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& component : components_)
    if (auto* found = dynamic_cast<T*>(component.get()); found && detail::ComponentLive(*component)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_)
    if (auto* match = dynamic_cast<T*>(component.get()); match && detail::ComponentLive(*component))
      found.push_back(match);
  return found;
}

template <class T, class Visit>
bool SceneObject::VisitChildren(bool includeInactive, Visit&& visit) const {
  if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return false;
  for (const auto& component : components_)
    if (auto* match = dynamic_cast<T*>(component.get()); match && detail::ComponentLive(*component))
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
