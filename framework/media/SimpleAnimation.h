#pragma once
// Steps through a list of sprites at a fixed rate on the real-time clock, forwards or backwards,
// once or in a loop, without the engine's animator. Subclasses put the current sprite on screen.
// At most one step is taken per engine frame and the timer restarts at each step, so a slow
// frame rate slows the animation rather than skipping sprites.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Pelk {

class SimpleAnimation : public engine::Component {
 public:
  std::int32_t frameRate = 0;  // steps a second; 0 never steps
  bool playOnEnable = true;
  bool Loop = false;
  bool Reverse = false;                      // from the last sprite toward the first
  std::function<void()> onCompleteCallback;  // at each end reached, in either direction
  std::function<void()> onRestartCallback;
  bool isPlaying = false;
  std::int32_t currentFrame = 0;
  double lastFrame = 0.0;  // real seconds of the last step
  std::vector<std::shared_ptr<engine::Sprite>> Frames;

  void OnComplete(std::function<void()> callback) { onCompleteCallback = std::move(callback); }
  void OnRestart(std::function<void()> callback) { onRestartCallback = std::move(callback); }
  // Goes on from the frame and the timer as they are.
  void Play() { isPlaying = true; }
  void Pause() { isPlaying = false; }
  void Stop();
  void Restart();

 protected:
  // Shows Frames[currentFrame].
  virtual void OnFrameChange() = 0;

  void OnEnable() override;
  void OnUpdate() override;

 private:
  // The first sprite, or the last one when reversed; nothing is drawn.
  void ResetFrame();
  void Step();
};

}  // namespace Pelk
