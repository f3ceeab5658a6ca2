#pragma once
// Yes-or-no tests: pointer over the UI, inside a circle, null references and empty arrays.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class UIRaycaster;
}

namespace Pelk {

class Bool {
 public:
  // Whether any UI element lies under the current pointer position.
  static bool IsPointerOverUIObject(const engine::UIRaycaster& eventSystem);
  // Strictly inside the circle of `radius` around `from`, measured in the x-y plane (z ignored).
  static bool insideCircle(float radius, engine::Vec3 from, engine::Vec3 to);

  template <class T>
  static bool nullPtr(const T* value) {
    return value == nullptr;
  }
  template <class T>
  static bool nullPtr(const engine::Ref<T>& value) {
    return value == nullptr;
  }
  // An array counts as null when it is missing or has no element.
  template <class T>
  static bool nullPtr(const std::vector<T>* value) {
    return value == nullptr || value->empty();
  }

  // The same tests; `callback` runs after the test, whatever its result.
  template <class T>
  static bool nullPtr(const T* value, const std::function<void()>& callback) {
    return Notify(nullPtr(value), callback);
  }
  template <class T>
  static bool nullPtr(const engine::Ref<T>& value, const std::function<void()>& callback) {
    return Notify(nullPtr(value), callback);
  }
  template <class T>
  static bool nullPtr(const std::vector<T>* value, const std::function<void(bool)>& callback) {
    const bool result = nullPtr(value);
    if (callback) callback(result);
    return result;
  }

 private:
  static bool Notify(bool result, const std::function<void()>& callback) {
    if (callback) callback();
    return result;
  }
};

}  // namespace Pelk
