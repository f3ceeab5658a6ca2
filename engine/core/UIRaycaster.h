#pragma once
// What the UI's event system offers to code below it: which UI elements lie under a screen
// position (pixels, origin bottom left), and where the pointer is.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Component;

class UIRaycaster {
 public:
  virtual ~UIRaycaster() = default;
  // Every active raycast target under `screenPosition`, in drawing order.
  virtual std::vector<Component*> RaycastAll(Vec2 screenPosition) const = 0;
  // The current mouse or first finger position.
  virtual Vec2 pointerPosition() const = 0;

  // The event system of the running scene, or nullptr.
  static UIRaycaster* current() { return current_; }
  static void current(UIRaycaster* raycaster) { current_ = raycaster; }

 private:
  static inline UIRaycaster* current_ = nullptr;
};

}  // namespace engine
