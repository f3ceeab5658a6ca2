#pragma once
// The game clock and the real clock as the frame loop sees them. While a full-screen ad holds
// the game (Server::HoldsGame) both stand still; only the platform's own clock runs on.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Game seconds per real second; 0 stops game time, game-time waits and physics.
  static float scale() { return scale_; }
  static void scale(float value) { scale_ = value < 0.0f ? 0.0f : value; }
  // Game-frame time: the real frame time capped at kMaxDelta, times the scale.
  static float delta() { return delta_; }
  // Real seconds since the last frame, uncapped.
  static float realDelta() { return realDelta_; }
  // Real seconds since the engine started, uncapped.
  static double realtime() { return realtime_; }
  // Game seconds since the engine started.
  static double time() { return time_; }
  // Frames since the engine started, held ones too.
  static std::int64_t frame() { return frame_; }
  // Real seconds since the engine started on the platform's own clock, which runs on under a
  // full-screen ad: what the ads themselves count in.
  static double platformTime() { return platformTime_; }

  static constexpr float kMaxDelta = 1.0f / 3.0f;
  static constexpr float kFixedDelta = 0.02f;

 private:
  friend class Engine;
  static void Reset();
  // A held frame moves only the platform's clock and the frame count.
  static void Advance(double realDelta, bool held = false);

  static inline float scale_ = 1.0f;
  static inline float delta_ = 0.0f;
  static inline float realDelta_ = 0.0f;
  static inline double realtime_ = 0.0;
  static inline double time_ = 0.0;
  static inline double platformTime_ = 0.0;
  static inline std::int64_t frame_ = 0;
};

}  // namespace engine
