#pragma once
// Deferred calls on the frame loop. A pending call belongs to `behaviour` and is dropped when
// that component's object is deactivated or destroyed before the call is due.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/UIRaycaster.h"

namespace Pelk {

class Delegate {
 public:
  // Calls `callback` after `time` seconds of real time, whatever the game clock's scale.
  static void Schedule(engine::Component* behaviour, float time, std::function<void()> callback);
  // Waits while `predicate` holds (polled once inside the call, then once a frame), calls
  // `onQueue`, then calls `callback` after `t` seconds of game time.
  static void QueueSchedule(engine::Component* behaviour, float t, std::function<void()> callback,
                            std::function<void()> onQueue, std::function<bool()> predicate);
  // Whether any UI element lies under a screen position (pixels).
  static bool IsPointerOverUIObject(const engine::UIRaycaster& eventSystem, engine::Vec2 position);
};

}  // namespace Pelk
