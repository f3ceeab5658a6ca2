#pragma once
// The live members of a kind that servers walk each frame (cameras, lights, renderers,
// animators): a component joins from its Join and leaves from its Leave, which the world calls as
// it is enabled and disabled (or starts dying), so the list holds exactly the enabled ones on
// active, living objects, in the order they were enabled. The lists belong to the running
// engine's world.

#include <algorithm>
#include <vector>

#include "engine/core/World.h"

namespace engine {

template <class T>
class Registry {
 public:
  static const std::vector<T*>& all() { return World::current().members<T>(); }
  static void Add(T* member) { World::current().members<T>().push_back(member); }
  static void Remove(T* member) { std::erase(World::current().members<T>(), member); }
};

}  // namespace engine
