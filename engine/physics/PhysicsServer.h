#pragma once
// The physics server: owns the Bullet world, keeps it in step with the components, and runs the
// fixed steps of frame step 4, then delivers the contact and trigger events they produced.
//
// Components register while enabled and are built lazily (at the next step or query), so
// fields set right after AddComponent count. Disabling or destroying removes them at once.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Server.h"
#include "engine/physics/ContactTracker.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;

namespace engine {

class Collider;
class RigidBody;

class PhysicsServer final : public Server {
 public:
  PhysicsServer();
  ~PhysicsServer() override;
  Stage stage() const override { return Stage::Physics; }
  PhysicsServer(const PhysicsServer&) = delete;
  PhysicsServer& operator=(const PhysicsServer&) = delete;

  // The server of the running engine, or nullptr when it has none.
  static PhysicsServer* current();

  void Simulate() override;
  void ResetSceneSettings() override;
  // One fixed step now, then its events.
  void Step();
  // Builds what was enabled or changed since the last step.
  void Flush();

  btBroadphaseInterface& broadphase() { return *broadphase_; }

 private:
  friend class Collider;
  friend class RigidBody;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void TriggerChanged(Collider& collider);
  void MarkDirty(Collider& collider);
  void MarkDirty(RigidBody& body);
  template <class T>
  static void Unlist(std::vector<T*>& list, T& item);

  void Advance();
  void SyncBeforeStep();
  void SyncBody(RigidBody& body);
  void SyncAfterStep();
  void DeliverEvents();

  RigidBody* BodyFor(const Collider& collider) const;
  void Attach(Collider& collider, RigidBody* body);
  void BuildStatic(Collider& collider);
  void PlaceStatic(Collider& collider);
  void RemoveStatic(Collider& collider);
  void RebuildBody(RigidBody& body);
  void RemoveFromWorld(RigidBody& body);
  void UpdateBodyParts(RigidBody& body);

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::vector<Collider*> colliders_;
  std::vector<RigidBody*> bodies_;
  std::vector<Collider*> dirtyColliders_;
  std::vector<RigidBody*> dirtyBodies_;
  ContactTracker contacts_;
  double unsimulated_ = 0.0;  // game seconds not yet covered by fixed steps
  std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
