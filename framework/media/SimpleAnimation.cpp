/*
 * Moves currentFrame through the sprite list as real time passes. OnEnable sets the start state,
 * OnUpdate waits until a step is due, and Step moves on, reports an end and has the subclass draw.
 */
#include "framework/media/SimpleAnimation.h"

#include "engine/core/Time.h"

namespace Pelk {

void SimpleAnimation::Stop() {
  isPlaying = false;
  ResetFrame();
}

void SimpleAnimation::Restart() {
  ResetFrame();
  if (onRestartCallback) onRestartCallback();
  // Set after the callback, so playback starts even if the callback paused it.
  isPlaying = true;
}

void SimpleAnimation::ResetFrame() {
  currentFrame = Reverse && !Frames.empty() ? static_cast<std::int32_t>(Frames.size()) - 1 : 0;
}

void SimpleAnimation::OnEnable() {
  isPlaying = playOnEnable;
  lastFrame = engine::Time::realtime();
  ResetFrame();
}

void SimpleAnimation::OnUpdate() {
  // An empty list has nothing to step to.
  if (!isPlaying || Frames.empty()) return;
  const double now = engine::Time::realtime();
  // With frameRate 0 the quotient is infinite, so the test holds and no step follows.
  if (now - 1.0 / static_cast<double>(frameRate) < lastFrame) return;
  lastFrame = now;
  Step();
}

void SimpleAnimation::Step() {
  const auto last = static_cast<std::int32_t>(Frames.size()) - 1;
  if (Reverse)
    currentFrame = currentFrame - 1 < 0 ? last : currentFrame - 1;
  else
    currentFrame = currentFrame + 1 > last ? 0 : currentFrame + 1;
  // A forward loop over 3 sprites reports at 2 and again on wrapping to 0.
  if (currentFrame == 0 || currentFrame == last) {
    if (onCompleteCallback) onCompleteCallback();
    if (!Loop) isPlaying = false;
  }
  OnFrameChange();
}

}  // namespace Pelk
