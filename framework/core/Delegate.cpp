/*
 * Defers callbacks by wrapping them in coroutines that run on a component. The public calls check
 * the owner, then move the callbacks into a routine, which waits and invokes them; empty callbacks
 * are skipped.
 */
#include "framework/core/Delegate.h"

#include "engine/core/Ref.h"

namespace Pelk {
namespace {

// The callback is taken by value because the coroutine outlives the call that made it; a reference
// could dangle after the wait.
engine::Routine AfterRealSeconds(float time, std::function<void()> callback) {
  co_await engine::WaitRealSeconds{time};
  if (callback) callback();
}

engine::Routine AfterQueue(float t, std::function<void()> callback, std::function<void()> onQueue,
                           std::function<bool()> predicate) {
  if (!predicate) throw engine::NullReference("QueueSchedule needs a predicate");
  while (predicate()) co_await engine::NextFrame{};
  // If the predicate is false on the first poll, the loop ends without suspending and this runs at
  // once. The game-time delay starts only afterwards.
  if (onQueue) onQueue();
  co_await engine::WaitGameSeconds{t};
  if (callback) callback();
}

engine::Component& Owner(engine::Component* behaviour) {
  if (!behaviour) throw engine::NullReference("a deferred call needs a component to belong to");
  return *behaviour;
}

}  // namespace

void Delegate::Schedule(engine::Component* behaviour, float time, std::function<void()> callback) {
  // Owner is evaluated before the argument, so a null component throws before the callback is
  // moved.
  Owner(behaviour).StartRoutine(AfterRealSeconds(time, std::move(callback)));
}

void Delegate::QueueSchedule(engine::Component* behaviour, float t, std::function<void()> callback,
                             std::function<void()> onQueue, std::function<bool()> predicate) {
  Owner(behaviour).StartRoutine(AfterQueue(t, std::move(callback), std::move(onQueue), std::move(predicate)));
}

bool Delegate::IsPointerOverUIObject(const engine::UIRaycaster& eventSystem, engine::Vec2 position) {
  return !eventSystem.RaycastAll(position).empty();
}

}  // namespace Pelk
