/*
 * Keeps a held flag between pointer down and up, and invokes its own events around the engine
 * button's handling.
 */
#include "framework/ui/Button.h"

namespace Pelk::UI {

void Button::OnPointerDown(const engine::PointerEventData& data) {
  isPointerDown = true;
  if (onPointerDown) onPointerDown->Invoke();
  engine::Button::OnPointerDown(data);
}

void Button::OnPointerUp(const engine::PointerEventData& data) {
  isPointerDown = false;
  if (onPointerUp) onPointerUp->Invoke();
  engine::Button::OnPointerUp(data);
}

void Button::OnUpdate() {
  engine::Button::OnUpdate();
  // Fires only while pressed; a pointer merely resting over the button does not count.
  if (isPointerDown && onPointerHover) onPointerHover->Invoke();
}

}  // namespace Pelk::UI
