#pragma once
// Starts a routine on a component.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Pelk {

class Corountine {
 public:
  static engine::RoutineHandle Invoke(engine::Routine enumerator, engine::Component* behaviour);
};

}  // namespace Pelk
