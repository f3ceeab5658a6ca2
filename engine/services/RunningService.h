#pragma once
// The phone services' stand-ins, and the fakes tests put in their place, are servers of the
// running engine, found by the interface they implement.

#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

// The running engine's server that implements T, or nullptr.
template <class T>
T* RunningService() {
  return Engine::exists() ? Engine::current().GetServer<T>() : nullptr;
}

// The same, for code that cannot go on without it: none is a NullReference.
template <class T>
T& RequiredService() {
  if (T* service = RunningService<T>()) return *service;
  throw NullReference("no " + TypeName(typeid(T)) + " is running");
}

}  // namespace engine
