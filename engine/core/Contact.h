#pragma once
// What physics tells the components of both objects when they start touching.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Collider;
class RigidBody;

struct Contact {
  Ref<SceneObject> other;  // the object touched
  Ref<Collider> otherCollider;
  Ref<RigidBody> otherBody;  // empty when the other is static geometry
  Vec3 point{0.0f};
  Vec3 normal{0.0f};            // pointing from the other object toward this one
  Vec3 relativeVelocity{0.0f};  // this object's velocity minus the other's, as they met
};

}  // namespace engine
