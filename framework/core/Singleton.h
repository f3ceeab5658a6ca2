#pragma once
// A scene component of which the last one created is registered in `instance`. Nothing clears
// the registration; once its object is destroyed, `instance` compares equal to nullptr.

#include "engine/core/Component.h"

namespace Pelk {

template <class T>
class Singleton : public engine::Component {
 public:
  static inline engine::Ref<T> instance;

 protected:
  void OnCreate() override { instance = sceneObject().template GetComponent<T>(); }
};

}  // namespace Pelk
