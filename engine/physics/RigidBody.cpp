/*
 * Holds what game code asks of a body until the physics server can use it. Velocities go straight
 * to the Bullet body once it exists and to the idle fields before that, while forces and move
 * targets wait in members for the next step. Joining and leaving go through the running server and
 * do nothing when there is none.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsServer.h"

namespace engine {
namespace {

// Builds a body enabled this frame, so that what is set on it now is not lost.
void Built() {
  if (PhysicsServer* server = PhysicsServer::current()) server->Flush();
}

}  // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Join() {
  if (PhysicsServer* server = PhysicsServer::current()) server->Add(*this);
}

void RigidBody::Leave() {
  if (PhysicsServer* server = PhysicsServer::current()) server->Remove(*this);
}

Vec3 RigidBody::velocity() const { return body_ ? ToEngine(body_->getLinearVelocity()) : idleVelocity_; }

void RigidBody::velocity(Vec3 value) {
  Built();
  if (body_)
    body_->setLinearVelocity(ToBullet(value));
  else
    idleVelocity_ = value;
}

Vec3 RigidBody::angularVelocity() const { return body_ ? ToEngine(body_->getAngularVelocity()) : idleAngularVelocity_; }

void RigidBody::angularVelocity(Vec3 value) {
  Built();
  if (body_)
    body_->setAngularVelocity(ToBullet(value));
  else
    idleAngularVelocity_ = value;
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  // The floor keeps the impulse division finite for a zero or negative mass: an impulse of 10 adds
  // 5 to the velocity at mass 2, and 100000 at mass 0.
  const float m = std::max(mass, 1e-4f);
  switch (mode) {
    case ForceMode::Force: pendingForce_ += force; break;
    case ForceMode::Acceleration: pendingForce_ += force * m; break;
    case ForceMode::Impulse: pendingVelocityChange_ += force / m; break;
    case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
  }
}

void RigidBody::MovePosition(Vec3 position) { movePosition_ = position; }

void RigidBody::MoveRotation(Quat rotation) { moveRotation_ = rotation; }

}  // namespace engine
