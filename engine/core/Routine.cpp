/*
 * Runs coroutines in steps, parking each one between steps in a list chosen by what it awaits.
 * Awaiting calls Begin, which records the wait in the promise; Resume then files the state under
 * end-of-frame waits or all others, and the two resume passes take it from there. The owner
 * component and the lists share a RoutineState, and its dead and running flags decide who destroys
 * the coroutine frame and when. Killing marks the state at once, while its list entry stays until
 * the next pass drops it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Seconds waits due within this of the clock count as due: a step of 1/60 s summed sixty
// times in floating point may fall short of 1 by a hair.
constexpr double kDueTolerance = 1e-6;

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::Suspend Routine::promise_type::Begin(WaitKind kind, double due, std::function<bool()> waiting) {
  wait.kind = kind;
  // Due compares this with the current frame, so a wait never ends in the frame it began, not even
  // one of zero seconds.
  wait.frame = Time::frame();
  wait.due = due;
  wait.waiting = std::move(waiting);
  return {};
}

Routine::Suspend Routine::promise_type::await_transform(NextFrame) { return Begin(WaitKind::Frame, 0.0); }

Routine::Suspend Routine::promise_type::await_transform(WaitGameSeconds wait) {
  return Begin(WaitKind::GameSeconds, Time::time() + wait.seconds);
}

Routine::Suspend Routine::promise_type::await_transform(WaitRealSeconds wait) {
  return Begin(WaitKind::RealSeconds, Time::realtime() + wait.seconds);
}

Routine::Suspend Routine::promise_type::await_transform(EndOfFrame) { return Begin(WaitKind::EndOfFrame, 0.0); }

void RoutineHandle::Stop() {
  if (auto state = state_.lock(); state && !state->dead) World::current().routines().Kill(*state);
}

bool RoutineHandle::running() const {
  auto state = state_.lock();
  return state && !state->dead;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto* list : {&waiting_, &endOfFrame_})
    for (auto& state : *list)
      if (state->handle) {
        FreeFrame(*state);
        state->dead = true;
      }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  // On refusal the coroutine has not been released, so the Routine parameter still owns it and
  // destroys it.
  if (!owner.alive() || !owner.sceneObject().activeInHierarchy()) {
    Log::Warning("routine not started: '" + owner.name() + "' is inactive or destroyed");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  state->owner = &owner;
  owner.routines_.push_back(state);
  // The first step runs here, before the caller has its handle, so a routine without waits has
  // already ended when Start returns.
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Kill(RoutineState& state) {
  if (state.dead) return;
  state.dead = true;
  // The owner must forget the routine before the pointer is cleared. Lists are left alone, since a
  // pass may be walking them.
  if (state.owner) state.owner->ForgetRoutine(state);
  state.owner = nullptr;
  // A routine that stops itself is dropped once its current step returns.
  if (!state.running && state.handle) FreeFrame(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
  if (state.owner) state.owner->ForgetRoutine(state);
  state.owner = nullptr;
  state.dead = true;
  FreeFrame(state);
}

void RoutineScheduler::FreeFrame(RoutineState& state) {
  state.handle.destroy();
  state.handle = {};
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  state->running = true;
  state->handle.resume();
  state->running = false;

  // The promise can still be read after the last step because final_suspend suspends, which keeps
  // the frame until Finish destroys it.
  Routine::promise_type& promise = state->handle.promise();
  if (state->handle.done()) {
    if (promise.error) {
      try {
        std::rethrow_exception(promise.error);
      } catch (const std::exception& e) {
        // The owner is null when the routine was killed during this step and then threw.
        if (state->owner)
          Hooks::LogException(*state->owner, "routine", e.what());
        else
          Log::Error(std::string("exception in a routine: ") + e.what());
      } catch (...) {
        Log::Error("unknown exception in a routine");
      }
    }
    Finish(*state);
    return;
  }
  // Kill saw running set and left the frame alone, so it is freed here, now that the step has
  // returned.
  if (state->dead) {
    FreeFrame(*state);
    return;
  }
  (promise.wait.kind == WaitKind::EndOfFrame ? endOfFrame_ : waiting_).push_back(state);
}

bool RoutineScheduler::Runnable(RoutineState& state) {
  if (state.dead) return false;
  // Dying and deactivation kill an owner's routines as they happen; this is the resume's own check.
  if (state.owner->alive() && state.owner->sceneObject().activeInHierarchy()) return true;
  Kill(state);
  return false;
}

// A half-second game wait begun at time 2.0 has due 2.5 and ends in the first later frame whose
// pass sees at least 2.5, less the tolerance. Frame waits need only the frame to change.
bool RoutineScheduler::Due(RoutineState& state) {
  const PendingWait& wait = state.handle.promise().wait;
  if (wait.frame >= Time::frame()) return false;
  switch (wait.kind) {
    case WaitKind::GameSeconds: return Time::time() + kDueTolerance >= wait.due;
    case WaitKind::RealSeconds: return Time::realtime() + kDueTolerance >= wait.due;
    case WaitKind::Condition: return !StillWaiting(state);
    default: return true;
  }
}

bool RoutineScheduler::StillWaiting(RoutineState& state) {
  // Waiting() may destroy or deactivate the owner, which kills the routine while the condition,
  // which lives in the coroutine frame, is still running: the frame goes after the call.
  state.running = true;
  bool waiting = true;
  try {
    waiting = state.handle.promise().wait.waiting();
  } catch (const std::exception& e) {
    if (state.owner) Hooks::LogException(*state.owner, "routine wait", e.what());
    // A throwing condition ends the routine instead of being asked again. Kill clears the owner,
    // so the log line has to come first.
    Kill(state);
  } catch (...) {
    if (state.owner) Hooks::LogException(*state.owner, "routine wait", "unknown exception");
    Kill(state);
  }
  state.running = false;
  if (state.dead) FreeFrame(state);
  return waiting;
}

void RoutineScheduler::ResumeWaiting() {
  std::vector<std::shared_ptr<RoutineState>> batch;
  // Routines that wait again, or are started during the pass, go into the emptied list, so the
  // loop's batch stays unchanged and they are looked at next time.
  batch.swap(waiting_);
  for (auto& state : batch) {
    if (!Runnable(*state)) continue;
    const bool due = Due(*state);
    if (state->dead) continue;  // its condition killed it
    if (due)
      Resume(state);
    else
      waiting_.push_back(state);
  }
}

void RoutineScheduler::ResumeEndOfFrame() {
  std::vector<std::shared_ptr<RoutineState>> batch;
  // There is no Due check here: a wait begun earlier in this frame ends now, while one begun
  // during this pass stays for the next.
  batch.swap(endOfFrame_);
  for (auto& state : batch)
    if (Runnable(*state)) Resume(state);
}

}  // namespace engine
