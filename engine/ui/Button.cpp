/*
 * Pointer events set the pressed and hovered flags, state() ranks them into one state, and
 * ApplyTint moves the graphic's tint toward that state's colour, a step each update.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void Button::OnCreate() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnEnable() { ApplyTint(true); }

Button::State Button::state() const {
  // The order is the priority: disabled hides a press, and a press hides hovering.
  if (!interactable) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!interactable) return;
  pressed_ = true;
  ApplyTint(false);
}

void Button::OnPointerUp(const PointerEventData&) {
  // Cleared even when not interactable, so a button disabled during a press does not stay pressed.
  pressed_ = false;
  ApplyTint(false);
}

void Button::OnPointerClick(const PointerEventData&) {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) { hovered_ = true; }
void Button::OnPointerExit(const PointerEventData&) { hovered_ = false; }

void Button::OnUpdate() { ApplyTint(false); }

void Button::ApplyTint(bool instant) {
  Graphic* graphic = targetGraphic.get();
  if (!graphic) return;
  Vec4 goal = colors.normalColor;
  switch (state()) {
    case State::Normal: break;
    case State::Highlighted: goal = colors.highlightedColor; break;
    case State::Pressed: goal = colors.pressedColor; break;
    case State::Disabled: goal = colors.disabledColor; break;
  }
  if (instant || colors.fadeDuration <= 0.0f) {
    graphic->tint = goal;
    return;
  }
  // A 0.02 s frame with a 0.1 s fade covers a fifth of the remaining gap; the clamp stops a long
  // frame from overshooting.
  const float step = std::clamp(Time::realDelta() / colors.fadeDuration, 0.0f, 1.0f);
  graphic->tint = glm::mix(graphic->tint, goal, step);
}

}  // namespace engine
