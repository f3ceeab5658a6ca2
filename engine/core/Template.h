#pragma once
// A template object (a book, an item, a pooled effect): a named factory. Spawn builds a copy.

#include <functional>
#include <string>

namespace engine {

class SceneObject;

struct Template {
  std::string name;
  // Whether copies start active; an inactive copy wakes when it is first activated.
  bool active = true;
  // Adds the copy's components and children; runs before any of their hooks.
  std::function<void(SceneObject&)> build;
};

}  // namespace engine
