#pragma once
// The real clock behind engine::Time. The engine reads it once a frame; tests and --headless
// inject a manual clock that advances by a fixed step each frame, so nothing sleeps and every
// run is repeatable.

#include <chrono>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Called once at the start of every frame, before Now().
  virtual void BeginFrame() {}
  // Seconds since an arbitrary origin.
  virtual double Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

class ManualClock final : public Clock {
 public:
  explicit ManualClock(double stepPerFrame = 0.0) : step_(stepPerFrame) {}
  void BeginFrame() override { now_ += step_; }
  double Now() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void step(double seconds) { step_ = seconds; }

 private:
  double step_;
  double now_ = 0.0;
};

}  // namespace engine
