#pragma once
// The game clock and the real clock as the frame loop sees them. While a full-screen ad holds
// the game (Server::HoldsGame) both stand still; only the platform's own clock runs on.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Game seconds per real second; 0 stops game time, game-time waits and physics.
  static float scale() { return current_.scale; }
  static void scale(float value) { current_.scale = value < 0.0f ? 0.0f : value; }
  // Game-frame time: the real frame time capped at kMaxDelta, times the scale.
  static float delta() { return current_.delta; }
  // Real seconds since the last frame, uncapped.
  static float realDelta() { return current_.realDelta; }
  // Real seconds since the engine started, uncapped.
  static double realtime() { return current_.realtime; }
  // Game seconds since the engine started.
  static double time() { return current_.time; }
  // Frames since the engine started, held ones too.
  static std::int64_t frame() { return current_.frame; }
  // Real seconds since the engine started on the platform's own clock, which runs on under a
  // full-screen ad: what the ads themselves count in.
  static double platformTime() { return current_.platformTime; }

  static constexpr float kMaxDelta = 1.0f / 3.0f;
  static constexpr float kFixedDelta = 0.02f;

 private:
  friend class Engine;
  // The clocks of an engine that has just started.
  struct Clocks {
    float scale = 1.0f;
    float delta = 0.0f;
    float realDelta = 0.0f;
    double realtime = 0.0;
    double time = 0.0;
    double platformTime = 0.0;
    std::int64_t frame = 0;
  };

  static void Reset() { current_ = {}; }
  // A held frame moves only the platform's clock and the frame count.
  static void Advance(double realDelta, bool held = false);

  static Clocks current_;
};

inline Time::Clocks Time::current_{};

}  // namespace engine
