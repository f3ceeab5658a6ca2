#include "app/autoplay/LookDrag.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/UIRaycaster.h"
#include "engine/platform/Screen.h"

namespace app::autoplay {
namespace {

using engine::Input;
using engine::Vec2;

// The band a stroke stays in, as fractions of the window; within it the finger keeps off the
// joystick, the buttons and the counters.
constexpr float kLeft = 0.03f, kRight = 0.97f, kBottom = 0.05f, kTop = 0.95f;
constexpr int kLongestStroke = 16;  // steps a stroke is planned for

Vec2 ScreenSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

bool OverUI(Vec2 at) {
  const engine::UIRaycaster* ui = engine::UIRaycaster::current();
  return ui && !ui->RaycastAll(at).empty();
}

bool InBand(Vec2 at) {
  const Vec2 fraction = at / ScreenSize();
  return fraction.x >= kLeft && fraction.x <= kRight && fraction.y >= kBottom && fraction.y <= kTop && !OverUI(at);
}

}  // namespace

void LookDrag::Drag(Vec2 pixels) {
  switch (phase_) {
    case Phase::Up: Put(pixels); return;
    case Phase::Down:
      // The first move only primes the look.
      at_ += Vec2(pixels.x >= 0.0f ? 1.0f : -1.0f, 0.0f);
      Input::FingerMove(kFinger, at_);
      phase_ = Phase::Moving;
      return;
    case Phase::Moving: break;
  }
  const Vec2 step = Step(pixels);
  if (!InBand(at_ + step)) {
    Lift();
    return;
  }
  at_ += step;
  Input::FingerMove(kFinger, at_);
}

// Down where the stroke this drag wants is longest before it meets the side or the UI.
void LookDrag::Put(Vec2 pixels) {
  const Vec2 size = ScreenSize();
  const Vec2 step = Step(pixels);
  int longest = -1;
  constexpr int kAcross = 12, kUp = 4;
  for (int i = 0; i <= kAcross; ++i)
    for (int j = 0; j <= kUp; ++j) {
      const Vec2 start = Vec2(kLeft + (kRight - kLeft) * static_cast<float>(i) / kAcross,
                              kBottom + (kTop - kBottom) * static_cast<float>(j) / kUp) *
                         size;
      int steps = 0;
      if (!InBand(start)) continue;
      while (steps < kLongestStroke && InBand(start + step * static_cast<float>(steps + 1))) ++steps;
      if (steps > longest) {
        longest = steps;
        at_ = start;
      }
    }
  if (longest < 0) return;  // the UI covers the band: no look for now
  Input::FingerDown(kFinger, at_);
  phase_ = Phase::Down;
}

Vec2 LookDrag::Step(Vec2 pixels) {
  Vec2 step = glm::clamp(pixels, Vec2(-kMostStep), Vec2(kMostStep));
  if (glm::length(step) >= 1.0f) return step;
  wiggle_ = -wiggle_;
  return Vec2(0.0f, wiggle_);
}

void LookDrag::Lift() {
  if (phase_ == Phase::Up) return;
  Input::FingerUp(kFinger, at_);
  phase_ = Phase::Up;
}

}  // namespace app::autoplay
