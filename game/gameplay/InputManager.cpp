#include "game/gameplay/InputManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/UIRaycaster.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Joystick.h"
#include "framework/core/Delegate.h"
#include "framework/core/Vec3.h"
#include "game/gameplay/Controls.h"
#include "game/gameplay/Grandma.h"
#include "game/gameplay/RunBtn.h"

namespace {

using engine::Input;
using engine::Vec3;

constexpr float kKeep = Pelk::Vec3::kKeep;

Vec3 JoystickInput() {
  return {engine::Joystick::Horizontal(InputManager::AXIS), 0.0f, engine::Joystick::Vertical(InputManager::AXIS)};
}

bool OverUI(engine::Vec2 position) {
  const engine::UIRaycaster* eventSystem = engine::UIRaycaster::current();
  return eventSystem && Pelk::Delegate::IsPointerOverUIObject(*eventSystem, position);
}

}  // namespace

bool InputManager::IsMoving() const {
  const Vec3 input = JoystickInput();
  return input != Vec3(0.0f) && glm::length(input) >= 0.01f;
}

engine::RigidBody& InputManager::Body() {
  if (_Body == nullptr) _Body = GetComponent<engine::RigidBody>();
  return *_Body;
}

void InputManager::OnStart() { Face(rotator->transform().localRotation()); }

void InputManager::Face(const engine::Quat& rotation) {
  rotator->transform().localRotation(rotation);
  const Vec3 euler = rotator->transform().localEulerAngles();
  // The engine reports 0..360: a rig tilted up is a small negative pitch, not one beyond the clamp.
  currentRotation = {euler.y, euler.x > 180.0f ? euler.x - 360.0f : euler.x};
}

void InputManager::OnUpdate() {
  if (Grandma::isOver) return;
  Move();
  TouchControl();
  StickControl();
}

void InputManager::Move() {
  const Vec3 input = JoystickInput();
  engine::RigidBody& body = Body();
  body.velocity(Pelk::Vec3::set(body.velocity(), 0.0f, kKeep, 0.0f));
  if (input == Vec3(0.0f) || glm::length(input) <= 0.1f) {
    Push(Vec3(0.0f));
    return;
  }
  moveDir = glm::normalize(rotator->transform().rotation() * input);
  const float run = RunBtn::isRun || Controls::Held(Action::RunHeld) ? runSpeedMult : 1.0f;
  Push(Pelk::Vec3::set(moveDir, kKeep, 0.0f, kKeep) * moveSpeed * run);
}

// Physics adds up the forces given until its next step, and a frame may have none (60 frames a
// second against 50 steps): a push still waiting for its step is replaced, never doubled, and a
// release takes it back.
void InputManager::Push(Vec3 force) {
  const std::uint64_t step = engine::Physics::steps();
  Body().AddForce(step == pushStep_ ? force - waitingPush_ : force);
  waitingPush_ = force;
  pushStep_ = step;
}

void InputManager::TouchControl() {
  for (const engine::Touch& touch : Input::touches()) {
    if (touch.phase == engine::TouchPhase::Moved) {
      if (!rotateJob) {
        if (!OverUI(touch.position)) rotateJob = touch;
      } else if (HoldsLook(touch) && OverUI(touch.position)) {
        ReleaseLook();
      }
      if (HoldsLook(touch)) OnPointerDown(Vec3(touch.deltaPosition, 0.0f));
    } else if (touch.phase == engine::TouchPhase::Ended && HoldsLook(touch)) {
      ReleaseLook();
    }
  }
}

void InputManager::ReleaseLook() {
  OnPointerUp();
  rotateJob.reset();
}

// The right stick looks while no finger does, at a rate of its own on the real clock; the east
// button toggles running as the run button does.
void InputManager::StickControl() {
  if (Controls::Pressed(Action::Run)) RunBtn::instance->ToggleRun();
  if (rotateJob) return;
  const engine::Vec2 stick = Input::GetStick(engine::GamepadStick::Right);
  if (stick == engine::Vec2(0.0f))
    OnPointerUp();
  else
    OnPointerDown(Vec3(stick * stickLookSpeed * engine::Time::realDelta(), 0.0f));
}

void InputManager::OnPointerDown(Vec3 delta) {
  if (lastMousePos != Vec3(0.0f)) {
    currentRotation.x += delta.x * sensitivityX;
    currentRotation.y = std::clamp(currentRotation.y - delta.y * sensitivityY, -maxYAngle, maxYAngle);
    engine::Transform& rig = rotator->transform();
    const engine::Quat target = engine::EulerToQuat({currentRotation.y, currentRotation.x, 0.0f});
    rig.rotation(glm::slerp(rig.rotation(), target, rotateDampen));
  }
  lastMousePos = delta;
}

void InputManager::OnPointerUp() { lastMousePos = Vec3(0.0f); }
