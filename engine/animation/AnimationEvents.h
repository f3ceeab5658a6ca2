#pragma once
// Named operations that animation events call. A component class registers the operations its
// animations name; an event then calls that operation on every such component of the animated
// object.
//
//   engine::AnimationEvents::Register<Footsteps>("Step", &Footsteps::Step);

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class SceneObject;

class AnimationEvents {
 public:
  template <class T>
  static void Register(const std::string& function, void (T::*operation)()) {
    Add(function, typeid(T).name(), [operation](Component& component) {
      if (T* target = dynamic_cast<T*>(&component)) {
        (target->*operation)();
        return true;
      }
      return false;
    });
  }

  // Calls `function` on the components of `object` that registered it; false when none did.
  static bool Send(SceneObject& object, std::string_view function);

 private:
  using Call = std::function<bool(Component&)>;
  static void Add(const std::string& function, const char* type, Call call);
};

}  // namespace engine
