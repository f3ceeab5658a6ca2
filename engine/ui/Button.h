#pragma once
// A UI button: raises onClick when a pointer that went down on it comes up over it. It tints its
// target graphic (the image on its object unless set) for its states: normal, highlighted
// (hovered), pressed and disabled. A subclass may extend the pointer handlers; it calls the
// base's to keep the click and the visual states.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

using ButtonEvent = Event<>;

struct ColorBlock {
  Vec4 normalColor{1.0f};
  Vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;  // seconds of real time
};

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;
  ButtonEvent onClick{*this, "onClick"};  // a listener's failure is logged with this button's name

  enum class State : std::uint8_t { Normal, Highlighted, Pressed, Disabled };
  State state() const;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void ApplyTint(bool instant);
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
