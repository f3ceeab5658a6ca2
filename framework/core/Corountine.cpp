/*
 * Starts a routine on the component that will own it, and throws before starting anything if that
 * component is null.
 */
#include "framework/core/Corountine.h"

#include "engine/core/Ref.h"

namespace Pelk {

engine::RoutineHandle Corountine::Invoke(engine::Routine enumerator, engine::Component* behaviour) {
  if (!behaviour) throw engine::NullReference("a routine needs a component to run on");
  return behaviour->StartRoutine(std::move(enumerator));
}

}  // namespace Pelk
