#pragma once
// Making, finding and destroying scene objects in the running engine's world.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace engine {

inline SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr) {
  return World::current().Create(std::move(name), parent);
}
inline SceneObject& Spawn(const Template& source) { return World::current().Spawn(source); }
inline SceneObject& Spawn(const Template& source, Vec3 position, Quat rotation) {
  return World::current().Spawn(source, std::make_pair(position, rotation));
}

// Takes effect at once: the object and its children become Dying before any hook runs, so they
// leave finds, their servers (rendering, physics, audio, navigation, the UI hit test) and the
// remaining hooks of the frame, and every Ref to them becomes null. Their own teardown still runs:
// OnDisable and OnDestroy, once each. Memory is freed at the end of the frame.
inline void Destroy(SceneObject* object) {
  if (object) World::current().Destroy(*object);
}
inline void Destroy(Component* component) {
  if (component) World::current().Destroy(*component);
}
template <class T>
void Destroy(const Ref<T>& ref) {
  Destroy(ref.get());
}

// Marks the root of `object` to survive scene loads.
inline void KeepAcrossScenes(SceneObject& object) { World::current().KeepAcrossScenes(object); }

inline SceneObject* FindWithTag(std::string_view tag) { return World::current().FindWithTag(tag); }
inline std::vector<SceneObject*> FindAllWithTag(std::string_view tag) { return World::current().FindAllWithTag(tag); }
inline SceneObject* FindByName(std::string_view name) { return World::current().FindByName(name); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
