#pragma once
// A hidden service component made by code on first access, on its own scene object named
// "----------" + class name + "----------", which survives scene loads.

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "framework/core/String.h"
#include "framework/core/TypeName.h"

namespace Pelk {

template <class T>
class Scripton : public engine::Component {
 public:
  static constexpr std::string_view pattern = "----------";
  static inline engine::Ref<T> _instance;

  static T& instance() {
    if (_instance == nullptr) {
      engine::SceneObject& object = engine::CreateObject(ObjectName());
      _instance = &object.AddComponent<T>();
      engine::KeepAcrossScenes(object);
    }
    return *_instance;
  }

  // Makes the instance if there is none and logs that it did; does nothing otherwise.
  static void Init() {
    if (_instance != nullptr) return;
    instance();
    engine::Log::Info(String::color(ObjectName() + " Initialized.", engine::Vec4(0.0f, 0.0f, 1.0f, 1.0f)));
  }

 private:
  static std::string ObjectName() { return std::string(pattern) + SimpleName<T>() + std::string(pattern); }
};

}  // namespace Pelk
