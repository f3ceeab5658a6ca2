#pragma once
// What a UI component implements to hear the pointer. The event system finds the handler on the
// element hit or on the nearest of its parents that has one.

#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
  int pointerId = 0;    // the finger; the mouse is engine::Input::kMouseFinger
  Vec2 position{0.0f};  // screen pixels, origin bottom left
  Vec2 delta{0.0f};     // movement since the last frame
  Vec2 pressPosition{0.0f};
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
};

}  // namespace engine
