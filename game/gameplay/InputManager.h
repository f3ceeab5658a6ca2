#pragma once
// Moves the player's body from the joystick "Player" and turns the look rig from finger drags
// over the free part of the screen. A controller's right stick looks the same way and its east
// button toggles running.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

class InputManager : public engine::Component {
 public:
  static constexpr std::string_view AXIS = "Player";

  float runSpeedMult = 1.5f;
  engine::Ref<engine::SceneObject> rotator;  // the look rig carrying the camera
  float moveSpeed = 5.0f;
  float sensitivityX = 0.0f;  // yaw degrees per pixel; the scene sets it
  float sensitivityY = 0.6f;  // pitch degrees per pixel
  float maxYAngle = 80.0f;
  engine::Vec2 currentRotation{0.0f};  // target look angles: x yaw, y pitch
  float rotateDampen = 0.1f;
  std::optional<engine::Touch> rotateJob;  // the look finger
  engine::Vec3 moveDir{0.0f};
  engine::Vec3 lastMousePos{0.0f};  // the last look delta; zero when there is no previous sample
  // A full deflection of the right stick looks as a finger moving this many pixels a second.
  float stickLookSpeed = 800.0f;

  bool IsMoving() const;
  // Turns the look rig to `rotation`, and the angles the next drag starts from with it.
  void Face(const engine::Quat& rotation);
  engine::RigidBody& Body();

  void Move();
  void TouchControl();
  // One look sample: the finger's movement in pixels since the last frame.
  void OnPointerDown(engine::Vec3 delta);
  void OnPointerUp();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool HoldsLook(const engine::Touch& touch) const { return rotateJob && rotateJob->fingerId == touch.fingerId; }
  void ReleaseLook();
  void StickControl();
  void Push(engine::Vec3 force);

  engine::Ref<engine::RigidBody> _Body;
  engine::Vec3 waitingPush_{0.0f};  // the push given since the last physics step
  std::uint64_t pushStep_ = 0;      // the step count when it was given
};
