#pragma once
// The event system: finds the UI elements under a screen position and turns this frame's
// touches (and the mouse) into pointer events. Pointer down goes to the topmost element hit,
// pointer up to the element that got the down, and a click needs the release over that same
// element; drags go to it while the finger moves. It is the engine's UIRaycaster while enabled.

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/UIRaycaster.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;

class EventSystem : public Component, public UIRaycaster {
 public:
  // The enabled event system, or nullptr.
  static EventSystem* current();

  std::vector<Component*> RaycastAll(Vec2 screenPosition) const override;
  Vec2 pointerPosition() const override;
  // The handler that receives the pointer for a position: on the topmost element hit or the
  // nearest parent of it that has one.
  Component* HandlerAt(Vec2 screenPosition) const;

  // The input step: dispatches this frame's pointer events.
  void Process();

 private:
  void Join() final;
  void Leave() final;
  struct Press {
    Ref<Component> handler;
    Vec2 pressPosition{0.0f};
  };
  void UpdateHover();

  std::map<int, Press> presses_;
  Ref<Component> hovered_;
};

}  // namespace engine
