#pragma once
// The live members of a kind that servers walk each frame (cameras, lights, renderers,
// animators): a component joins from its Join and leaves from its Leave, which the world calls as
// it is enabled and disabled (or starts dying), so the list holds exactly the enabled ones on
// active, living objects, in the order they were enabled.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Registry {
 public:
  static const std::vector<T*>& all() { return members(); }
  static void Add(T* member) { members().push_back(member); }
  static void Remove(T* member) { std::erase(members(), member); }

 private:
  static std::vector<T*>& members() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace engine
