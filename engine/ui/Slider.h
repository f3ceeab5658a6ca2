#pragma once
// A UI slider: a track (this object's rectangle) whose value runs from minValue at its left end to
// maxValue at its right. A finger that goes down on it, or drags from there, sets the value under
// it; with wholeNumbers the value keeps to whole numbers, each a step of the track. The fill
// stretches from the left end to the value and the handle stands at it; both are optional.
// onValueChanged hears every change, from a finger or from code.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Slider : public Component, public PointerHandler {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  bool interactable = true;
  Ref<RectTransform> fill;
  Ref<RectTransform> handle;
  Event<float> onValueChanged{*this, "onValueChanged"};

  float value() const { return value_; }
  // Sets the value within the bounds (rounded with wholeNumbers); raises onValueChanged when it moves.
  void value(float v);
  // The value as a fraction of the way from minValue to maxValue.
  float normalizedValue() const;

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 protected:
  void OnEnable() override { Show(); }

 private:
  void Follow(Vec2 screenPosition);
  void Show();

  float value_ = 0.0f;
};

}  // namespace engine
