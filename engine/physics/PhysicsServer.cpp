/*
 * Mirrors engine colliders and rigid bodies into a Bullet world and brings the results back.
 * Registering or changing a component only marks it dirty; Flush later builds the Bullet objects,
 * either as a static object per collider or as one compound per body. Each fixed step flushes,
 * pushes transforms and settings into Bullet, steps, writes dynamic poses back and collects
 * contacts. Events go out only after the stepping is done, because their hooks may remove the very
 * components involved. The colliders own the Bullet shapes that bodies and static objects point
 * to, so much of the ordering here exists to detach a shape before it is freed.
 */
#include "engine/physics/PhysicsServer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

// Set by the constructor and cleared only by the server it points to, so destroying an older
// server leaves a newer one in place.
PhysicsServer* currentServer = nullptr;

// Bullet treats zero mass as immovable, so a dynamic body gets at least this much.
constexpr float kMinMass = 1e-4f;
// Bullet keeps a box's corners rounded by its margin; thin boxes need a thinner one.
constexpr float kBoxMargin = 0.04f;
// Keeps a flat box from having zero thickness, and with it a zero margin.
constexpr float kMinHalfExtent = 1e-3f;

// Which pairs Bullet looks at: any pair with a dynamic body; a kinematic body with a trigger;
// never static with static, nor a body with the static colliders of its own child objects.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    const auto& a = *static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    const BodyKind kindA = KindOf(a);
    const BodyKind kindB = KindOf(b);
    if (kindA == BodyKind::Static && kindB == BodyKind::Static) return false;
    // Tested before the dynamic rule, which would otherwise accept a dynamic body with its own
    // child's collider. Both orders are tried because Bullet may hand over the pair either way
    // round.
    if (OwnChild(a, b) || OwnChild(b, a)) return false;
    if (kindA == BodyKind::Dynamic || kindB == BodyKind::Dynamic) return true;
    // Neither is dynamic here and at least one is kinematic, so the pair matters only if a trigger
    // is involved.
    return PassesThrough(a) || PassesThrough(b);
  }

 private:
  static bool OwnChild(const btCollisionObject& body, const btCollisionObject& other) {
    if (KindOf(body) == BodyKind::Static || KindOf(other) != BodyKind::Static) return false;
    // The cast relies on RebuildBody storing the RigidBody as user pointer; static objects store
    // their Collider there, which is why the kinds are checked first.
    const auto& rigidBody = *static_cast<const RigidBody*>(body.getUserPointer());
    const Collider* collider = ColliderOf(*other.getCollisionShape());
    return collider && collider->transform().IsChildOf(rigidBody.transform());
  }
};

std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape, Collider& owner) {
  std::unique_ptr<btCollisionShape> made;
  switch (shape.kind) {
    case Shape::Kind::Box: {
      const Vec3 h = glm::max(shape.halfExtents, Vec3(kMinHalfExtent));
      auto box = std::make_unique<btBoxShape>(ToBullet(h));
      // The margin is at most half the thinnest half extent: for (1, 0.02, 1) it is 0.01 instead
      // of 0.04.
      box->setMargin(std::min(kBoxMargin, 0.5f * std::min(h.x, std::min(h.y, h.z))));
      made = std::move(box);
      break;
    }
    case Shape::Kind::Sphere: made = std::make_unique<btSphereShape>(shape.radius); break;
    // Bullet wants the full length between the cap centres, without the caps.
    case Shape::Kind::Capsule: made = std::make_unique<btCapsuleShape>(shape.radius, 2.0f * shape.halfHeight); break;
  }
  made->setUserPointer(&owner);
  return made;
}

Pose TransformPose(const Transform& transform) { return {transform.position(), transform.rotation()}; }

// Gives 0 for a frozen axis and 1 for a free one, to be multiplied in: freezing only Y gives (1,
// 0, 1), which turns a velocity of (3, -2, 0) into (3, 0, 0).
Vec3 AxisFactor(RigidBodyConstraints constraints, RigidBodyConstraints x, RigidBodyConstraints y,
                RigidBodyConstraints z) {
  return {Has(constraints, x) ? 0.0f : 1.0f, Has(constraints, y) ? 0.0f : 1.0f, Has(constraints, z) ? 0.0f : 1.0f};
}

}  // namespace

// The world keeps raw pointers to the four objects made before it. They are declared before it in
// the class, so they are also destroyed after it.
PhysicsServer::PhysicsServer()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      filter_(std::make_unique<PairFilter>()) {
  // Bullet asks the filter when a pair begins to overlap, not at each step. An object whose kind
  // or trigger state changes must therefore leave the world and be added again.
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  // Static geometry updates its bounds when it moves, not every step.
  world_->setForceUpdateAllAabbs(false);
  currentServer = this;
}

// Components may outlive the server, so each is cut loose and marked unregistered, which turns a
// later Remove into a no-op. Bodies go first because their compounds point to shapes the colliders
// own.
PhysicsServer::~PhysicsServer() {
  for (RigidBody* body : bodies_) {
    RemoveFromWorld(*body);
    body->body_.reset();
    body->shape_.reset();
    body->colliders_.clear();
    body->registered_ = body->dirty_ = false;
  }
  for (Collider* collider : colliders_) {
    RemoveStatic(*collider);
    collider->staticObject_.reset();
    collider->bulletShape_.reset();
    collider->body_ = nullptr;
    collider->registered_ = collider->dirty_ = false;
  }
  if (currentServer == this) currentServer = nullptr;
}

PhysicsServer* PhysicsServer::current() { return currentServer; }

void PhysicsServer::Simulate() {
  unsimulated_ += Time::delta();
  // The small tolerance keeps rounding in the sum from pushing a due step into the next frame; the
  // remainder may then be slightly below zero.
  while (unsimulated_ + 1e-7 >= Time::kFixedDelta) {
    unsimulated_ -= Time::kFixedDelta;
    Advance();
  }
  DeliverEvents();
}

void PhysicsServer::ResetSceneSettings() { PhysicsSettings::current = {}; }

// Leaves unsimulated_ alone, so this step comes on top of those that frame time pays for.
void PhysicsServer::Step() {
  Advance();
  DeliverEvents();
}

void PhysicsServer::Advance() {
  Flush();
  SyncBeforeStep();
  // With zero substeps Bullet takes exactly one step of the given length and uses no time
  // accumulator of its own.
  world_->stepSimulation(Time::kFixedDelta, 0, Time::kFixedDelta);
  ++Physics::steps_;
  SyncAfterStep();
  // Read after every step, not once per frame, so a touch that lasts a single step is still
  // noticed when a frame runs several.
  contacts_.Update(*dispatcher_);
}

// Registration --------------------------------------------------------------------------------

template <class T>
void PhysicsServer::Unlist(std::vector<T*>& list, T& item) {
  // Removes in constant time by moving the last item into the gap, so the list order is not kept:
  // taking B out of [A, B, C, D] gives [A, D, C], with D now in slot 1. The slot has to be
  // corrected or D's own removal would hit the wrong entry.
  const std::size_t slot = item.slot_;
  list[slot] = list.back();
  list[slot]->slot_ = slot;
  list.pop_back();
}

void PhysicsServer::Add(Collider& collider) {
  collider.registered_ = true;
  // Serials count up and are not reused, unlike addresses, so the contact tracker cannot mistake a
  // new collider for a removed one.
  collider.serial_ = nextSerial_++;
  collider.slot_ = colliders_.size();
  colliders_.push_back(&collider);
  MarkDirty(collider);
}

void PhysicsServer::Remove(Collider& collider) {
  if (!collider.registered_) return;
  contacts_.Forget(collider);
  if (collider.dirty_) std::erase(dirtyColliders_, &collider);
  collider.dirty_ = false;
  // Rebuilds the body without this collider while its Bullet shape still exists. Freeing the shape
  // first would leave the compound with a dangling child.
  Attach(collider, nullptr);
  RemoveStatic(collider);
  collider.staticObject_.reset();
  collider.bulletShape_.reset();
  Unlist(colliders_, collider);
  collider.registered_ = false;
}

void PhysicsServer::Add(RigidBody& body) {
  body.registered_ = true;
  body.slot_ = bodies_.size();
  bodies_.push_back(&body);
  MarkDirty(body);
  // Colliders already on the object stop being static.
  for (Collider* collider : body.sceneObject().GetComponents<Collider>())
    if (collider->registered_) MarkDirty(*collider);
}

// Cuts the colliders loose directly instead of through Attach, which would rebuild the dying body
// once per collider. The Bullet body is freed before the compound it points to.
void PhysicsServer::Remove(RigidBody& body) {
  if (!body.registered_) return;
  RemoveFromWorld(body);
  for (Collider* collider : body.colliders_) {
    collider->body_ = nullptr;
    collider->child_ = -1;
    MarkDirty(*collider);  // static from now on
  }
  body.colliders_.clear();
  body.body_.reset();
  body.shape_.reset();
  if (body.dirty_) std::erase(dirtyBodies_, &body);
  body.dirty_ = false;
  Unlist(bodies_, body);
  body.registered_ = false;
}

void PhysicsServer::MarkDirty(Collider& collider) {
  // The flag keeps an item in the dirty list at most once, however many changes come before the
  // next flush.
  if (collider.dirty_) return;
  collider.dirty_ = true;
  dirtyColliders_.push_back(&collider);
}

void PhysicsServer::MarkDirty(RigidBody& body) {
  if (body.dirty_) return;
  body.dirty_ = true;
  dirtyBodies_.push_back(&body);
}

void PhysicsServer::TriggerChanged(Collider& collider) {
  if (collider.dirty_) return;  // built with the new setting soon
  // Whether a body passes through things depends on its colliders taken together, so one changed
  // trigger rebuilds the whole body.
  if (collider.body_) {
    RebuildBody(*collider.body_);
    return;
  }
  // Adding it again lets the pair filter judge its pairs anew, so a body already inside a new
  // trigger meets it at the next step.
  RemoveStatic(collider);
  BuildStatic(collider);
}

// Colliders are handled first, since placing one may mark its body dirty. The body list is taken
// only afterwards, so a body that gained three colliders is rebuilt once in the second loop, with
// all three attached.
void PhysicsServer::Flush() {
  if (dirtyColliders_.empty() && dirtyBodies_.empty()) return;
  const std::vector<Collider*> colliders = std::exchange(dirtyColliders_, {});
  for (Collider* collider : colliders) {
    collider->dirty_ = false;
    RigidBody* body = BodyFor(*collider);
    Attach(*collider, body);
    if (body)
      MarkDirty(*body);
    else
      BuildStatic(*collider);
  }
  const std::vector<RigidBody*> bodies = std::exchange(dirtyBodies_, {});
  for (RigidBody* body : bodies) {
    body->dirty_ = false;
    RebuildBody(*body);
  }
}

// Looks only at the collider's own object. A body that is not registered does not count, and the
// collider then stays static.
RigidBody* PhysicsServer::BodyFor(const Collider& collider) const {
  for (RigidBody* body : collider.sceneObject().GetComponents<RigidBody>())
    if (body->registered_) return body;
  return nullptr;
}

// Moves a collider between static and body ownership, or between bodies. The new body is not
// rebuilt here; the caller must see to that, as Flush does by marking it dirty.
void PhysicsServer::Attach(Collider& collider, RigidBody* body) {
  if (collider.body_ == body) return;
  if (RigidBody* old = collider.body_) {
    std::erase(old->colliders_, &collider);
    collider.body_ = nullptr;
    collider.child_ = -1;
    // Done at once because the old compound still points to this collider's shape, which the
    // caller may go on to free or replace.
    RebuildBody(*old);
  } else {
    RemoveStatic(collider);
  }
  collider.body_ = body;
  if (body) body->colliders_.push_back(&collider);
}

// Static colliders ------------------------------------------------------------------------------

void PhysicsServer::BuildStatic(Collider& collider) {
  // Out of the world first, because assigning bulletShape_ below frees the shape the object still
  // points to.
  RemoveStatic(collider);
  const Vec3 scale = collider.transform().lossyScale();
  collider.shape_ = collider.MakeShape(scale);
  collider.appliedScale_ = scale;
  collider.appliedCenter_ = collider.center;
  collider.bulletShape_ = MakeBulletShape(collider.shape_, collider);
  if (!collider.staticObject_) collider.staticObject_ = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *collider.staticObject_;
  object.setCollisionShape(collider.bulletShape_.get());
  object.setUserPointer(&collider);
  object.setUserIndex(static_cast<int>(BodyKind::Static));
  object.setUserIndex2(collider.isTrigger_ ? 1 : 0);
  object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                           (collider.isTrigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  // Bullet refreshes bounds each step only for active objects when the forced update is off.
  // Sleeping keeps static ones out of that loop, so PlaceStatic has to refresh them itself.
  object.setActivationState(ISLAND_SLEEPING);
  collider.pose_ = collider.PoseFromTransform();
  collider.syncedChange_ = collider.transform().changeCount();
  // Set before the object is added, since Bullet computes its broadphase bounds from this
  // transform on adding.
  object.setWorldTransform(ToBullet(collider.pose_));
  world_->addCollisionObject(&object, -1, -1);
}

// The cheap path for a collider that moved but kept its shape and scale. The static object must
// already be built and in the world.
void PhysicsServer::PlaceStatic(Collider& collider) {
  collider.pose_ = collider.PoseFromTransform();
  collider.syncedChange_ = collider.transform().changeCount();
  collider.staticObject_->setWorldTransform(ToBullet(collider.pose_));
  world_->updateSingleAabb(collider.staticObject_.get());
}

void PhysicsServer::RemoveStatic(Collider& collider) {
  // Bullet clears the broadphase handle on removal, so the handle tells whether the object is in
  // the world and a repeated call does nothing.
  if (collider.staticObject_ && collider.staticObject_->getBroadphaseHandle())
    world_->removeCollisionObject(collider.staticObject_.get());
}

// Bodies ----------------------------------------------------------------------------------------

void PhysicsServer::RemoveFromWorld(RigidBody& body) {
  if (body.inWorld_) world_->removeRigidBody(body.body_.get());
  body.inWorld_ = false;
}

// Builds a fresh compound and reapplies mass, flags and sweep settings. An existing btRigidBody is
// kept, so its pose and velocity survive the rebuild. Taking it out of the world and adding it
// again also makes the filter judge its pairs anew.
void PhysicsServer::RebuildBody(RigidBody& body) {
  RemoveFromWorld(body);
  const Vec3 scale = body.transform().lossyScale();
  const bool anySolid =
      std::any_of(body.colliders_.begin(), body.colliders_.end(), [](const Collider* c) { return !c->isTrigger_; });
  // A body without colliders is not trigger-only. With two solid colliders and one trigger the
  // compound gets the two solid ones, and the trigger keeps child_ at -1.
  body.triggerOnly_ = !body.colliders_.empty() && !anySolid;

  // Old child shapes stay alive until the body holds the new compound.
  std::vector<std::unique_ptr<btCollisionShape>> retired;
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.colliders_.size()));
  for (Collider* collider : body.colliders_) {
    collider->child_ = -1;
    collider->appliedScale_ = scale;
    collider->appliedCenter_ = collider->center;
    collider->shape_ = collider->MakeShape(scale);
    if (anySolid && collider->isTrigger_) {
      Log::Warning("the trigger collider on '" + body.name() + "' is left out: its body has solid colliders");
      continue;
    }
    retired.push_back(std::exchange(collider->bulletShape_, MakeBulletShape(collider->shape_, *collider)));
    // The count before adding is the index the new child will get.
    collider->child_ = compound->getNumChildShapes();
    // The offset scales with the object: a center of (0, 1, 0) at scale 2 sits at (0, 2, 0).
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(collider->center * scale)),
                            collider->bulletShape_.get());
  }

  if (!body.body_) {
    // The mass of 1 is provisional; the real mass and inertia are set further down for new and
    // existing bodies alike.
    body.body_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, compound.get()));
    body.body_->setUserPointer(&body);
    body.body_->setWorldTransform(ToBullet(TransformPose(body.transform())));
    // Both transforms start equal, so the first step does not see a jump from the origin as
    // motion.
    body.body_->setInterpolationWorldTransform(body.body_->getWorldTransform());
    body.body_->setLinearVelocity(ToBullet(body.idleVelocity_));
    body.body_->setAngularVelocity(ToBullet(body.idleAngularVelocity_));
    body.syncedChange_ = body.transform().changeCount();
  } else {
    body.body_->setCollisionShape(compound.get());
  }
  // The old compound is freed here, after the body has been given the new one; only then may the
  // retired child shapes go.
  body.shape_ = std::move(compound);
  retired.clear();

  btRigidBody& rigid = *body.body_;
  const bool kinematic = body.isKinematic;
  body.appliedKinematic_ = kinematic;
  body.appliedMass_ = body.mass;
  int flags =
      rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (body.triggerOnly_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (kinematic) {
    rigid.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    const float mass = std::max(body.mass, kMinMass);
    // Used as it stands for a body without colliders, which has no shape to compute inertia from.
    btVector3 inertia(mass, mass, mass);
    // A lone child is asked directly because Bullet estimates a compound's inertia from its
    // bounding box. A sphere of mass 5 and radius 1 gives 0.4 * 5 * 1 = 2 per axis.
    if (body.shape_->getNumChildShapes() == 1)
      body.shape_->getChildShape(0)->calculateLocalInertia(mass, inertia);
    else if (body.shape_->getNumChildShapes() > 1)
      body.shape_->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
  }
  rigid.setCollisionFlags(flags);  // after setMassProps, which marks a massless body static: this one moves
  rigid.updateInertiaTensor();
  rigid.setUserIndex(static_cast<int>(kinematic ? BodyKind::Kinematic : BodyKind::Dynamic));
  rigid.setUserIndex2(body.triggerOnly_ ? 1 : 0);
  // Bodies do not fall asleep, so changed gravity or a support taken away acts on them without
  // anyone having to wake them.
  rigid.forceActivationState(DISABLE_DEACTIVATION);

  // A fast body sweeps a sphere through its motion so it cannot jump through a thin wall.
  rigid.setCcdMotionThreshold(0.0f);
  if (!kinematic && body.shape_->getNumChildShapes() > 0) {
    btVector3 min, max;
    body.shape_->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) * 0.5f;
    const float smallest = std::min(half.x(), std::min(half.y(), half.z()));
    // Half sizes of 0.5, 0.2 and 1 give a threshold of 0.2 per step and a swept radius of 0.1. The
    // zero set above leaves sweeping off for kinematic and shapeless bodies.
    rigid.setCcdMotionThreshold(smallest);
    rigid.setCcdSweptSphereRadius(0.5f * smallest);
  }

  world_->addRigidBody(&rigid, -1, -1);
  body.inWorld_ = true;
  UpdateBodyParts(body);
}

void PhysicsServer::UpdateBodyParts(RigidBody& body) {
  // Places the body's colliders by the same scaled offsets as the compound's children, so poses
  // read by the engine agree with Bullet's.
  const Pose pose = ToEngine(body.body_->getWorldTransform());
  for (Collider* collider : body.colliders_)
    collider->pose_ = pose * Pose{collider->appliedCenter_ * collider->appliedScale_, kIdentity};
}

// Stepping --------------------------------------------------------------------------------------

void PhysicsServer::SyncBeforeStep() {
  // Has to come before SyncBody: this call also overwrites the gravity of active bodies, and
  // SyncBody then restores zero for those with useGravity off.
  world_->setGravity(ToBullet(PhysicsSettings::current.gravity));
  for (Collider* collider : colliders_) {
    if (collider->body_) continue;
    if (collider->transform().changeCount() != collider->syncedChange_) {
      // A new scale needs a new shape; a plain move only needs the object placed again.
      if (collider->transform().lossyScale() != collider->appliedScale_ || collider->ShapeOutdated())
        BuildStatic(*collider);
      else
        PlaceStatic(*collider);
    } else if (collider->ShapeOutdated()) {
      BuildStatic(*collider);
    }
  }
  for (RigidBody* body : bodies_) SyncBody(*body);
}

void PhysicsServer::SyncBody(RigidBody& body) {
  if (!body.body_) return;
  const std::uint64_t change = body.transform().changeCount();
  // SyncAfterStep records the count after physics writes a pose, so a different count means other
  // code changed the transform.
  const bool moved = change != body.syncedChange_;
  bool outdated = body.isKinematic != body.appliedKinematic_ || body.mass != body.appliedMass_;
  // One collider is enough to compare, since RebuildBody gives the same scale to each of them.
  if (moved && !body.colliders_.empty() && body.transform().lossyScale() != body.colliders_.front()->appliedScale_)
    outdated = true;
  for (const Collider* collider : body.colliders_) outdated = outdated || collider->ShapeOutdated();
  if (outdated) RebuildBody(body);

  btRigidBody& rigid = *body.body_;
  const btTransform previous = rigid.getInterpolationWorldTransform();
  if (moved || body.movePosition_ || body.moveRotation_) {
    // An explicit move request wins over the transform, separately for position and rotation. With
    // only MovePosition pending, the rotation comes from the transform if it changed and otherwise
    // from Bullet.
    Pose target = moved ? TransformPose(body.transform()) : ToEngine(rigid.getWorldTransform());
    if (body.movePosition_) target.position = *body.movePosition_;
    if (body.moveRotation_) target.rotation = *body.moveRotation_;
    rigid.setWorldTransform(ToBullet(target));
    // A kinematic body travels there during the step; a dynamic one is placed.
    if (!body.appliedKinematic_) rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    body.movePosition_.reset();
    body.moveRotation_.reset();
  }
  body.syncedChange_ = change;

  if (body.appliedKinematic_) {
    // Bullet's interpolation transform still holds the last step's pose, so the difference is the
    // distance about to be travelled: 0.1 m in a step of 0.02 s would be 5 m/s.
    body.stepVelocity_ = ToEngine(rigid.getWorldTransform().getOrigin() - previous.getOrigin()) / Time::kFixedDelta;
    // Dropped rather than kept, so they do not burst out if the body later turns dynamic.
    body.pendingForce_ = body.pendingVelocityChange_ = Vec3(0.0f);
    return;
  }

  using C = RigidBodyConstraints;
  const Vec3 linear = AxisFactor(body.constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
  const Vec3 angular = AxisFactor(body.constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
  rigid.setLinearFactor(ToBullet(linear));
  rigid.setAngularFactor(ToBullet(angular));
  rigid.setGravity(body.useGravity ? ToBullet(PhysicsSettings::current.gravity) : btVector3(0, 0, 0));
  // Bullet scales speed by (1 - damping)^dt, so this damping gives e^(-drag * dt). A drag of 1
  // becomes about 0.632 and leaves 36.8% of the speed after one second; negative drag counts as
  // zero.
  rigid.setDamping(1.0f - std::exp(-std::max(body.drag, 0.0f)), 1.0f - std::exp(-std::max(body.angularDrag, 0.0f)));
  // The linear factor holds back forces but not speed the body already has, so frozen axes are
  // also zeroed here.
  const Vec3 velocity = (ToEngine(rigid.getLinearVelocity()) + body.pendingVelocityChange_) * linear;
  rigid.setLinearVelocity(ToBullet(velocity));
  rigid.setAngularVelocity(rigid.getAngularVelocity() * ToBullet(angular));
  // Comes after setLinearFactor, which this call applies to the force. Bullet clears forces after
  // the step, so it acts for that step only.
  rigid.applyCentralForce(ToBullet(body.pendingForce_));
  body.pendingForce_ = body.pendingVelocityChange_ = Vec3(0.0f);
  body.stepVelocity_ = velocity;
}

void PhysicsServer::SyncAfterStep() {
  for (RigidBody* body : bodies_) {
    if (!body->body_) continue;
    // A kinematic body is led by its transform, so nothing is written back for it.
    if (!body->appliedKinematic_) {
      const Pose pose = ToEngine(body->body_->getWorldTransform());
      body->transform().SetPositionAndRotation(pose.position, pose.rotation);
      // Without this the next SyncBody would take physics' own write for a teleport.
      body->syncedChange_ = body->transform().changeCount();
    }
    UpdateBodyParts(*body);
  }
}

void PhysicsServer::DeliverEvents() {
  // The queue is emptied before any hook runs, so contacts from a Step called inside a hook go
  // into a fresh list.
  const std::vector<ContactTracker::Begin> begins = contacts_.TakeBegins();
  for (const ContactTracker::Begin& begin : begins) {
    // Checked again before the second hook of a pair, because the first may have disabled or
    // destroyed either collider.
    const auto live = [&] {
      return begin.a.get() && begin.b.get() && begin.a.get()->registered_ && begin.b.get()->registered_;
    };
    if (!live()) continue;
    Collider& a = *begin.a;
    Collider& b = *begin.b;
    if (begin.trigger) {
      Hooks::TriggerEnter(a.sceneObject(), b);
      if (live()) Hooks::TriggerEnter(b.sceneObject(), a);
      continue;
    }
    // Each side gets the contact from its own view. If a falls on b at 3 m/s, a sees normal (0, 1,
    // 0) and velocity (0, -3, 0), and b sees both negated.
    Hooks::ContactBegin(a.sceneObject(), Contact{&b.sceneObject(), &b, b.attachedRigidBody(), begin.point, begin.normal,
                                                 begin.relativeVelocity});
    if (live())
      Hooks::ContactBegin(b.sceneObject(), Contact{&a.sceneObject(), &a, a.attachedRigidBody(), begin.point,
                                                   -begin.normal, -begin.relativeVelocity});
  }
}

}  // namespace engine
