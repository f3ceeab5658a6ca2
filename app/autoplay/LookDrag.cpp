#include "app/autoplay/LookDrag.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace app::autoplay {
namespace {

using engine::Input;
using engine::Vec2;

// The band a stroke stays in, as fractions of the window: clear of the joystick, the buttons
// and the counters.
constexpr float kLeft = 0.25f, kRight = 0.75f, kBottom = 0.35f, kTop = 0.65f;

Vec2 ScreenSize() {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

bool InBand(Vec2 at) {
  const Vec2 fraction = at / ScreenSize();
  return fraction.x >= kLeft && fraction.x <= kRight && fraction.y >= kBottom && fraction.y <= kTop;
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
  Vec2 step = glm::clamp(pixels, Vec2(-kMostStep), Vec2(kMostStep));
  if (glm::length(step) < 1.0f) {
    step = Vec2(0.0f, wiggle_);
    wiggle_ = -wiggle_;
  }
  if (!InBand(at_ + step)) {
    Lift();
    return;
  }
  at_ += step;
  Input::FingerMove(kFinger, at_);
}

// Down on the side the drag leaves from, so the stroke has the band's width to go.
void LookDrag::Put(Vec2 pixels) {
  const Vec2 size = ScreenSize();
  at_ =
      Vec2(pixels.x >= 0.0f ? kLeft + 0.01f : kRight - 0.01f, pixels.y >= 0.0f ? kBottom + 0.01f : kTop - 0.01f) * size;
  Input::FingerDown(kFinger, at_);
  phase_ = Phase::Down;
}

void LookDrag::Lift() {
  if (phase_ == Phase::Up) return;
  Input::FingerUp(kFinger, at_);
  phase_ = Phase::Up;
}

}  // namespace app::autoplay
