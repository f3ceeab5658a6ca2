#pragma once
// Base of the colliders: a shape on a scene object that bodies touch and queries find. A collider
// whose object carries a RigidBody moves with it; any other collider is static level geometry
// (moving its transform from code moves it at the next step). A trigger is passed through and
// reports OnTriggerEnter instead of OnContactBegin; it can switch at run time.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class RigidBody;

class Collider : public Component {
 public:
  ~Collider() override;

  Vec3 center{0.0f};  // of the shape, in the object's local space

  bool isTrigger() const { return isTrigger_; }
  void isTrigger(bool value);
  // The body that moves this collider, or nullptr for static geometry.
  RigidBody* attachedRigidBody() const { return body_; }
  // The point of the collider nearest to a world point, as physics placed it last; the point
  // itself when inside.
  Vec3 ClosestPoint(Vec3 point) const;
  // A ray against this collider alone (unit direction), as physics placed it last.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;
  // Appends the surface as world triangles (see Shape::AppendSurface), posed as the transform
  // stands now.
  void AppendSurface(std::vector<Vec3>& triangles) const;

 protected:
  Collider();
  // The shape in its own frame, sized by the collider's fields and the object's scale.
  virtual Shape MakeShape(Vec3 scale) const = 0;

 private:
  friend class PhysicsServer;
  friend class Physics;
  friend class ContactTracker;
  void Join() final;
  void Leave() final;

  // Pose of the shape's frame as the transform stands now.
  Pose PoseFromTransform() const;
  bool ShapeOutdated() const { return MakeShape(appliedScale_) != shape_ || center != appliedCenter_; }

  bool isTrigger_ = false;
  bool registered_ = false;   // known to the physics server
  bool dirty_ = false;        // waiting to be built
  std::size_t slot_ = 0;      // index in the server's list
  std::uint64_t serial_ = 0;  // order of registration, for repeatable event order
  // As physics placed it last: what the queries test.
  Shape shape_;
  Pose pose_;
  Vec3 appliedCenter_{0.0f};
  Vec3 appliedScale_{1.0f};
  std::uint64_t syncedChange_ = 0;
  RigidBody* body_ = nullptr;
  int child_ = -1;  // index in the body's compound shape; -1 when not part of it
  std::unique_ptr<btCollisionShape> bulletShape_;
  std::unique_ptr<btCollisionObject> staticObject_;
};

}  // namespace engine
