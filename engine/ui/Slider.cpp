/*
 * Maps a finger's place along the track to a value and shows it by moving anchors. Down and drag
 * both go through Follow to the value setter, which limits, stores, shows and then announces it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::value(float v) {
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  // NaN would pass through the clamp and never equal the stored value.
  if (std::isnan(v)) v = low;
  v = std::clamp(v, low, high);
  if (wholeNumbers) v = std::round(v);
  // An unchanged value raises no event, so a listener may set the same value again without
  // looping.
  if (v == value_) return;
  value_ = v;
  Show();
  onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  const float span = maxValue - minValue;
  return span == 0.0f ? 0.0f : std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

void Slider::OnPointerDown(const PointerEventData& data) { Follow(data.position); }

void Slider::OnDrag(const PointerEventData& data) { Follow(data.position); }

void Slider::Follow(Vec2 screenPosition) {
  if (!interactable) return;
  const auto* track = GetComponent<RectTransform>();
  if (!track) return;
  const Rect rect = track->ScreenRect().rect;
  const float width = rect.size().x;
  // On a track from x 100 to 300, a finger at 150 gives 0.25, which is 2.5 between 0 and 10.
  const float along = width > 0.0f ? std::clamp((screenPosition.x - rect.min.x) / width, 0.0f, 1.0f) : 0.0f;
  value(minValue + along * (maxValue - minValue));
}

void Slider::Show() {
  const float along = normalizedValue();
  if (RectTransform* bar = fill.get()) {
    bar->anchorMin = {0.0f, bar->anchorMin.y};
    bar->anchorMax = {along, bar->anchorMax.y};
  }
  if (RectTransform* knob = handle.get()) {
    knob->anchorMin = {along, knob->anchorMin.y};
    knob->anchorMax = {along, knob->anchorMax.y};
  }
}

}  // namespace engine
