/*
 * Turns a finger's offset from the pad's centre into a deflection and moves the handle to match.
 * While finger_ is set, input_ comes from that finger through Follow; otherwise OnUpdate takes it
 * from idleInput. Each change of input_ is followed by Show.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <vector>

#include "engine/core/Registry.h"

namespace engine {

Joystick* Joystick::Find(std::string_view axisName) {
  for (Joystick* joystick : Registry<Joystick>::all())
    if (joystick->axisName == axisName) return joystick;
  return nullptr;
}

float Joystick::Horizontal(std::string_view axisName) {
  const Joystick* joystick = Find(axisName);
  return joystick ? joystick->horizontal() : 0.0f;
}

float Joystick::Vertical(std::string_view axisName) {
  const Joystick* joystick = Find(axisName);
  return joystick ? joystick->vertical() : 0.0f;
}

void Joystick::Join() { Registry<Joystick>::Add(this); }

void Joystick::Leave() {
  Registry<Joystick>::Remove(this);
  finger_ = -1;
  input_ = Vec2(0.0f);
  Show();
}

void Joystick::OnPointerDown(const PointerEventData& data) {
  // A later finger takes the stick over; the first one's drags and release are then ignored.
  finger_ = data.pointerId;
  Follow(data.position);
}

void Joystick::OnDrag(const PointerEventData& data) {
  if (data.pointerId == finger_) Follow(data.position);
}

void Joystick::OnPointerUp(const PointerEventData& data) {
  if (data.pointerId != finger_) return;
  finger_ = -1;
  input_ = Vec2(0.0f);
  Show();
}

void Joystick::OnUpdate() {
  if (finger_ >= 0) return;
  const Vec2 v = idleInput ? idleInput() : Vec2(0.0f);
  // Only longer vectors are shortened: (1, 1) becomes about (0.71, 0.71), while (0.5, 0) stays.
  input_ = glm::length(v) > 1.0f ? glm::normalize(v) : v;
  Show();
}

void Joystick::Follow(Vec2 screenPosition) {
  const auto* pad = GetComponent<RectTransform>();
  if (!pad) return;
  const Rect rect = pad->ScreenRect().rect;
  // In screen pixels, like the finger's position; at least 1, so an empty pad does not divide by
  // zero.
  const float radius = std::max(std::min(rect.size().x, rect.size().y) * 0.5f, 1.0f);
  Vec2 v = (screenPosition - rect.center()) / radius;
  if (glm::length(v) > 1.0f) v = glm::normalize(v);
  input_ = v;
  Show();
}

void Joystick::Show() {
  RectTransform* knob = handle.get();
  const auto* pad = GetComponent<RectTransform>();
  if (!knob || !pad) return;
  // In canvas units, unlike Follow's radius, because anchoredPosition takes those.
  const float radius = std::min(pad->sizeDelta.x, pad->sizeDelta.y) * 0.5f;
  knob->anchoredPosition(input_ * radius * handleTravel);
}

}  // namespace engine
