#pragma once
// A scene component of which the first one created is registered and survives scene loads. A
// later copy (a reloaded scene brings one) destroys its whole scene object, so the first keeps
// its state across reloads.

#include "engine/core/Component.h"
#include "engine/core/Objects.h"

namespace Pelk {

template <class T>
class ManagerSingleton : public engine::Component {
 public:
  static inline engine::Ref<T> instance;

 protected:
  void OnCreate() override {
    if (instance == nullptr) {
      instance = sceneObject().template GetComponent<T>();
      engine::KeepAcrossScenes(sceneObject());
    } else {
      engine::Destroy(&sceneObject());
    }
  }
};

}  // namespace Pelk
