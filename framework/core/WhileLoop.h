#pragma once
// A wait that reports its progress, 0 up to (not including) 1, over a duration of game time:
//   co_await Pelk::YieldInstruction::WhileLoop(0.5f, [&](float t) { fade.alpha = t; });

#include <functional>

namespace Pelk::YieldInstruction {

class WhileLoop {
 public:
  WhileLoop(float duration, std::function<void(float)> action) : duration(duration), action(std::move(action)) {}

  float duration;
  std::function<void(float)> action;
  float t = 0.0f;

  // Asked once a frame: reports the progress, then advances it by the frame's game time.
  bool Waiting();
};

}  // namespace Pelk::YieldInstruction
