#pragma once
// Turns the first room's view by dragging: a finger (or the mouse) moving over the free part of
// the screen turns the object it sits on, yaw about the vertical, pitch about its own side
// axis. A stand-in until the player's own input arrives with the gameplay.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace app::scenes {

class RoomLook : public engine::Component {
 public:
  float degreesPerPixel = 0.15f;
  float maxPitch = 70.0f;
  float smoothing = 12.0f;  // how fast the view closes on the dragged angles, per second

  engine::Vec2 angles{0.0f};  // yaw, pitch: where the drag points the view

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Vec2 shown_{0.0f};
  int finger_ = -1;
};

}  // namespace app::scenes
