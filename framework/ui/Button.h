#pragma once
// The framework's button for controls that act while held: the engine's button with events for
// the pointer going down, coming up, and every frame while it is held. The click and the visual
// states stay the engine button's own.

#include <memory>

#include "engine/ui/Button.h"

namespace Pelk::UI {

class Button : public engine::Button {
 public:
  bool isPointerDown = false;
  // Made empty; code may set one to null, and a null one is skipped.
  std::unique_ptr<engine::ButtonEvent> onPointerDown = std::make_unique<engine::ButtonEvent>();
  std::unique_ptr<engine::ButtonEvent> onPointerUp = std::make_unique<engine::ButtonEvent>();
  std::unique_ptr<engine::ButtonEvent> onPointerHover = std::make_unique<engine::ButtonEvent>();

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

 protected:
  void OnUpdate() override;
};

}  // namespace Pelk::UI
