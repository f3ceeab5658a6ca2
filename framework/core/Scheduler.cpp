/*
 * Turns each enabling into one delayed call to handle, owned by this component so that it is
 * dropped with the object.
 */
#include "framework/core/Scheduler.h"

#include "engine/core/Objects.h"
#include "framework/core/Delegate.h"

namespace Pelk {

void Scheduler::OnEnable() {
  Delegate::Schedule(this, scheduler.time, [this] { handle(); });
}

void Scheduler::handle() {
  switch (scheduler.Event) {
    case Event::Destroy: engine::Destroy(&sceneObject()); break;
    case Event::Deactive: sceneObject().SetActive(false); break;
  }
}

}  // namespace Pelk
