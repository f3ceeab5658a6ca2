#pragma once
// What the physics sources share about Bullet: conversions to and from the engine's math, and how
// a Bullet object leads back to its colliders. Included by engine/physics sources only.

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 ToEngine(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat ToEngine(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }
inline Pose ToEngine(const btTransform& t) { return {ToEngine(t.getOrigin()), ToEngine(t.getRotation())}; }

// A collision object's user index says what it is (the pair filter reads it); its user index 2
// is 1 when it passes through things. Each collider's shape points back at the collider.
enum class BodyKind : int { Static = 0, Kinematic = 1, Dynamic = 2 };

inline BodyKind KindOf(const btCollisionObject& object) { return static_cast<BodyKind>(object.getUserIndex()); }
inline bool PassesThrough(const btCollisionObject& object) { return object.getUserIndex2() == 1; }

inline Collider* ColliderOf(const btCollisionShape& shape) { return static_cast<Collider*>(shape.getUserPointer()); }

// The collider on one side of a contact; `child` is the part of a body's compound shape.
inline Collider* ColliderAt(const btCollisionObject& object, int child) {
  const btCollisionShape& shape = *object.getCollisionShape();
  if (!shape.isCompound()) return ColliderOf(shape);
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  if (child < 0 || child >= compound.getNumChildShapes()) return nullptr;
  return ColliderOf(*compound.getChildShape(child));
}

template <class Visit>
void ForEachCollider(const btCollisionObject& object, Visit&& visit) {
  const btCollisionShape& shape = *object.getCollisionShape();
  if (!shape.isCompound()) {
    visit(*ColliderOf(shape));
    return;
  }
  const auto& compound = static_cast<const btCompoundShape&>(shape);
  for (int i = 0; i < compound.getNumChildShapes(); ++i) visit(*ColliderOf(*compound.getChildShape(i)));
}

}  // namespace engine
