/*
 * Drags move a target yaw and pitch, and each frame the transform eases towards it. One finger at
 * a time steers, held by its id until it lifts.
 */
#include "app/scenes/RoomLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/UIRaycaster.h"
#include "engine/platform/Input.h"

namespace app::scenes {
namespace {

bool OverUI(engine::Vec2 position) {
  const engine::UIRaycaster* ui = engine::UIRaycaster::current();
  return ui && !ui->RaycastAll(position).empty();
}

}  // namespace

void RoomLook::OnStart() {
  const engine::Vec3 euler = transform().localEulerAngles();
  // Brings pitch to -180..180: 350 becomes -10, which the clamp would otherwise push to maxPitch.
  angles = {euler.y, euler.x > 180.0f ? euler.x - 360.0f : euler.x};
  shown_ = angles;
}

void RoomLook::OnUpdate() {
  for (const engine::Touch& touch : engine::Input::touches()) {
    // Only the start of a touch is tested against the interface.
    if (touch.phase == engine::TouchPhase::Began && finger_ < 0 && !OverUI(touch.position)) finger_ = touch.fingerId;
    if (touch.fingerId != finger_) continue;
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled) {
      finger_ = -1;
      continue;
    }
    angles.x += touch.deltaPosition.x * degreesPerPixel;
    angles.y = std::clamp(angles.y - touch.deltaPosition.y * degreesPerPixel, -maxPitch, maxPitch);
  }
  // Frame-rate independent: at 12 and 1/60 s it covers 1 - exp(-0.2), about 18% of the gap.
  const float follow = 1.0f - std::exp(-smoothing * engine::Time::realDelta());
  shown_ += (angles - shown_) * follow;
  transform().localEulerAngles({shown_.y, shown_.x, 0.0f});
}

}  // namespace app::scenes
