#pragma once
// Routines: C++20 coroutines that run on the frame loop. A routine belongs to the component that
// started it and dies, never resuming, when that component's object is deactivated or when the
// component starts dying; it is never started on a dying component or an inactive object.
//
//   engine::Routine Blink(Lamp& lamp) {
//     for (;;) { lamp.Toggle(); co_await engine::WaitRealSeconds{0.5f}; }
//   }
//   lamp.StartRoutine(Blink(lamp));

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/StdCompat.h"

namespace engine {

class Component;

struct NextFrame {};
struct WaitGameSeconds {
  float seconds;
};
struct WaitRealSeconds {
  float seconds;
};
struct EndOfFrame {};

// Anything that says whether to keep waiting; it is asked once per frame at the routine pass.
template <class T>
concept WaitCondition = requires(T& wait) {
  { wait.Waiting() } -> std::convertible_to<bool>;
};

enum class WaitKind { None, Frame, GameSeconds, RealSeconds, Condition, EndOfFrame };

struct PendingWait {
  WaitKind kind = WaitKind::None;
  std::int64_t frame = 0;  // the frame in which the wait began
  double due = 0.0;        // game or real seconds, for the seconds waits
  std::function<bool()> waiting;
};

class Routine {
 public:
  struct promise_type;
  using Handle = stdx::coroutine_handle<promise_type>;

  struct Suspend {
    bool await_ready() const noexcept { return false; }
    void await_suspend(stdx::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    PendingWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    stdx::suspend_always initial_suspend() noexcept { return {}; }
    stdx::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Suspend await_transform(NextFrame);
    Suspend await_transform(WaitGameSeconds wait);
    Suspend await_transform(WaitRealSeconds wait);
    Suspend await_transform(EndOfFrame);
    template <WaitCondition T>
    Suspend await_transform(T& condition) {
      return Begin(WaitKind::Condition, 0.0, [&condition] { return static_cast<bool>(condition.Waiting()); });
    }
    template <WaitCondition T>
    Suspend await_transform(T&& condition) {
      // The temporary lives in the coroutine frame until the wait is over.
      return await_transform(static_cast<T&>(condition));
    }

   private:
    Suspend Begin(WaitKind kind, double due, std::function<bool()> waiting = {});
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle handle = handle_;
    handle_ = {};
    return handle;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

struct RoutineState {
  Routine::Handle handle;
  Component* owner = nullptr;  // null once dead
  bool dead = false;
  // The scheduler is inside it (a step, or its condition's Waiting()): killing it then frees the
  // coroutine frame only once that call has returned.
  bool running = false;
};

// What StartRoutine returns: stops the routine, or tells whether it still runs. Awaiting it
// from another routine waits until it has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  void Stop();
  bool running() const;
  bool Waiting() const { return running(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Kill(RoutineState& state);
  // Frame, seconds and condition waits (step 6 of the frame).
  void ResumeWaiting();
  // End-of-frame waits (step 10).
  void ResumeEndOfFrame();
  std::size_t waitingCount() const { return waiting_.size() + endOfFrame_.size(); }

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(RoutineState& state);
  static void FreeFrame(RoutineState& state);
  // Kills a routine whose owner can no longer run it; false for a dead one.
  bool Runnable(RoutineState& state);
  bool Due(RoutineState& state);
  // Asks a condition wait whether to keep waiting.
  bool StillWaiting(RoutineState& state);

  std::vector<std::shared_ptr<RoutineState>> waiting_;
  std::vector<std::shared_ptr<RoutineState>> endOfFrame_;
};

}  // namespace engine
