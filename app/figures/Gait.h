#pragma once
// Tells a figure's animator how fast the figure goes over the ground, however it is moved (a
// navigation agent, physics, a script): the float "Speed" in metres a second, and "Pace", the
// rate at which the walk must play for its feet to stay planted.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
}

namespace app::figures {

class Gait : public engine::Component {
 public:
  float strideSpeed = 3.3f;  // the speed the walk clip's steps were made for
  float smoothing = 0.1f;    // seconds over which the measured speed settles
  float minPace = 0.5f;      // a slow shuffle still moves its feet
  float maxPace = 1.8f;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::Vec3 last_{0.0f};
  float speed_ = 0.0f;
};

}  // namespace app::figures
