/*
 * Registers colliders with the current physics server and answers queries against one shape. A
 * query is carried into the shape's frame, tested there and carried back to the world. A
 * registered collider answers from the shape and pose the server stored, flushing first if it
 * still waits to be built, while an unregistered one measures ClosestPoint from its transform as
 * it stands.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/PhysicsServer.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Join() {
  if (PhysicsServer* server = PhysicsServer::current()) server->Add(*this);
}

void Collider::Leave() {
  if (PhysicsServer* server = PhysicsServer::current()) server->Remove(*this);
}

void Collider::isTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  // Unregistered, only the flag is stored; the build after joining reads it.
  if (PhysicsServer* server = PhysicsServer::current(); server && registered_) server->TriggerChanged(*this);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  if (!registered_) {
    const Pose pose = PoseFromTransform();
    return pose.ToWorld(MakeShape(transform().lossyScale()).ClosestPoint(pose.ToLocal(point)));
  }
  if (dirty_) PhysicsServer::current()->Flush();
  return pose_.ToWorld(shape_.ClosestPoint(pose_.ToLocal(point)));
}

std::optional<RaycastHit> Collider::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
  if (!registered_) return std::nullopt;
  if (dirty_) PhysicsServer::current()->Flush();
  // The pose holds no scale, so a distance along the local ray is also the world distance.
  const auto hit = shape_.Raycast(pose_.ToLocal(origin), glm::inverse(pose_.rotation) * direction, maxDistance);
  if (!hit) return std::nullopt;
  return RaycastHit{origin + direction * hit->distance, pose_.rotation * hit->normal, hit->distance,
                    const_cast<Collider*>(this)};
}

void Collider::AppendSurface(std::vector<Vec3>& triangles) const {
  MakeShape(transform().lossyScale()).AppendSurface(PoseFromTransform(), triangles);
}

Pose Collider::PoseFromTransform() const { return {transform().TransformPoint(center), transform().rotation()}; }

}  // namespace engine
