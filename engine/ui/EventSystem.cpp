/*
 * Turns the frame's touches and the mouse position into pointer calls on UI components. A hit test
 * takes the topmost graphic under a point and climbs from its object to the nearest enabled
 * handler. The handler found when a finger goes down is stored in presses_ under the finger's id
 * and receives that finger's drags and release, wherever it moves. Hover is handled apart, after
 * the touches, from the mouse position alone.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// A cast across the hierarchy: it succeeds for a component that also derives from PointerHandler,
// as Button does, and gives null for the others.
PointerHandler* AsHandler(Component* component) { return dynamic_cast<PointerHandler*>(component); }

// The first component that handles pointers on `object` or its nearest parent that has one.
Component* HandlerOf(SceneObject& object) {
  for (Transform* at = &object.transform(); at; at = at->parent())
    for (Component* component : at->sceneObject().components())
      if (AsHandler(component) && component->isActiveAndEnabled()) return component;
  return nullptr;
}

// Calls a handler's hook with the engine's exception rule, if it is still there to hear it.
template <class Call>
void Send(Component* component, const char* hook, Call&& call) {
  // Checked at each call, since an earlier hook may have disabled the component.
  if (!component || !component->isActiveAndEnabled()) return;
  PointerHandler* handler = AsHandler(component);
  Hooks::Guard(*component, hook, [&] { call(*handler); });
}

}  // namespace

EventSystem* EventSystem::current() {
  return Registry<EventSystem>::all().empty() ? nullptr : Registry<EventSystem>::all().back();
}

void EventSystem::Join() {
  Registry<EventSystem>::Add(this);
  UIRaycaster::current(this);
}

void EventSystem::Leave() {
  // Leaves the registry first, or current() could still pick this one as the raycaster.
  Registry<EventSystem>::Remove(this);
  UIRaycaster::current(current());
  // Touches still down lose their press, so their later moves and release are ignored.
  presses_.clear();
  hovered_ = nullptr;
}

std::vector<Component*> EventSystem::RaycastAll(Vec2 screenPosition) const {
  std::vector<Component*> hits;
  for (const Canvas* canvas : Canvas::ordered())
    canvas->Visit([&](Graphic& graphic, const ScreenLayout& layout) {
      if (graphic.raycastTarget && layout.rect.Contains(screenPosition)) hits.push_back(&graphic);
    });
  return hits;
}

Vec2 EventSystem::pointerPosition() const { return Input::mousePosition(); }

Component* EventSystem::HandlerAt(Vec2 screenPosition) const {
  const std::vector<Component*> hits = RaycastAll(screenPosition);
  // Hits are in drawing order, so the last lies on top. Only that one counts: a raycast target
  // with no handler on it or its parents blocks what lies beneath.
  return hits.empty() ? nullptr : HandlerOf(hits.back()->sceneObject());
}

void EventSystem::Process() {
  for (const Touch& touch : Input::allTouches()) {
    PointerEventData data{touch.fingerId, touch.position, touch.deltaPosition, touch.position};
    switch (touch.phase) {
      case TouchPhase::Began: {
        Component* handler = HandlerAt(touch.position);
        // Stored even when nothing was hit. Such a finger then stays without a handler, even if it
        // slides onto a button.
        presses_[touch.fingerId] = {handler, touch.position};
        Send(handler, "OnPointerDown", [&](PointerHandler& h) { h.OnPointerDown(data); });
        break;
      }
      case TouchPhase::Moved: {
        const auto press = presses_.find(touch.fingerId);
        if (press == presses_.end()) break;
        data.pressPosition = press->second.pressPosition;
        Send(press->second.handler.get(), "OnDrag", [&](PointerHandler& h) { h.OnDrag(data); });
        break;
      }
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled: {
        const auto press = presses_.find(touch.fingerId);
        if (press == presses_.end()) break;
        Component* handler = press->second.handler.get();
        data.pressPosition = press->second.pressPosition;
        // Erased before the hooks run, so no iterator into presses_ is in use while handler code
        // executes.
        presses_.erase(press);
        Send(handler, "OnPointerUp", [&](PointerHandler& h) { h.OnPointerUp(data); });
        // A click needs the release over the handler that was pressed: down on A and up over B
        // gives A its OnPointerUp and no click. A cancelled touch also ends without one. The hit
        // test runs after OnPointerUp and sees what that hook changed.
        if (touch.phase == TouchPhase::Ended && handler && HandlerAt(touch.position) == handler)
          Send(handler, "OnPointerClick", [&](PointerHandler& h) { h.OnPointerClick(data); });
        break;
      }
    }
  }
  UpdateHover();
}

void EventSystem::UpdateHover() {
  Component* now = HandlerAt(Input::mousePosition());
  // Tested every time Process runs, so a change of the UI under a resting mouse also counts; the
  // same handler gets no repeated calls.
  if (now == hovered_.get()) return;
  const PointerEventData data{Input::kMouseFinger, Input::mousePosition(), Vec2(0.0f), Input::mousePosition()};
  // The old handler hears its exit before the new one hears its enter.
  Send(hovered_.get(), "OnPointerExit", [&](PointerHandler& h) { h.OnPointerExit(data); });
  hovered_ = now;
  Send(now, "OnPointerEnter", [&](PointerHandler& h) { h.OnPointerEnter(data); });
}

}  // namespace engine
