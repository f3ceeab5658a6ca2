#pragma once
// The phone services' stand-ins, and the fakes tests put in their place, are servers of the
// running engine, found by the interface they implement.

#include "engine/core/Engine.h"

namespace engine {

// The running engine's server that implements T, or nullptr.
template <class T>
T* RunningService() {
  return Engine::exists() ? Engine::current().GetServer<T>() : nullptr;
}

}  // namespace engine
