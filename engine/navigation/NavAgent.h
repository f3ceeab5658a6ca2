#pragma once
// Walks its object over the navigation mesh toward a destination. Every frame after OnUpdate, on
// game time, it steers along the Detour path with its speed, acceleration and angular speed and
// stops within stoppingDistance of the goal. Moving the transform from code puts the agent where
// the transform went. An agent's object gets a kinematic RigidBody when it has none, so that its
// collider reports contacts as it walks.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

class dtPathCorridor;

namespace engine {

class NavMeshData;

class NavAgent final : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  float speed = 3.5f;           // metres per second
  float acceleration = 8.0f;    // metres per second squared
  float angularSpeed = 120.0f;  // degrees per second
  float radius = 0.5f;          // its size; the bake keeps the mesh NavBakeSettings::agentRadius from walls
  float stoppingDistance = 0.0f;
  float baseOffset = 0.0f;     // height of the object's origin above the mesh
  bool autoBraking = true;     // slows down so as to stop at the goal rather than overshoot
  bool updatePosition = true;  // moves the transform; otherwise only nextPosition() moves
  bool updateRotation = true;  // turns the transform toward the way it walks
  std::uint32_t areaMask = NavMesh::kAllAreas;

  // Heads for the reachable point nearest `target`. False when the agent or the target is off the
  // mesh.
  bool SetDestination(Vec3 target);
  void ResetPath();
  // Puts the agent on the mesh point nearest `position` at once.
  bool Warp(Vec3 position);

  // The point it heads for, or its own place when it has no path.
  Vec3 destination() const;
  bool hasPath() const { return moving_; }
  // Along the path to the goal; 0 without a path.
  float remainingDistance() const { return moving_ ? remaining_ : 0.0f; }
  Vec3 velocity() const { return velocity_; }
  // Where the agent stands (its object's origin), whether or not it moves the transform.
  Vec3 nextPosition() const { return position_ + Vec3(0.0f, baseOffset, 0.0f); }
  bool isOnNavMesh() const { return placed_; }

 protected:
  void OnCreate() override;

 private:
  friend class NavigationServer;
  void Join() final;
  void Leave() final;

  void Advance(float dt, NavMeshData& mesh);
  bool Place(Vec3 feet, NavMeshData& mesh);
  bool Plan(NavMeshData& mesh);
  void Steer(float dt, NavMeshData& mesh);
  void Turn(float dt);
  void Unplace();
  Vec3 Feet() const;

  std::unique_ptr<dtPathCorridor> corridor_;
  bool placed_ = false;
  bool moving_ = false;
  bool warnedOffMesh_ = false;
  std::size_t slot_ = 0;
  Vec3 goal_{0.0f};  // as asked
  Vec3 position_{0.0f};
  Vec3 velocity_{0.0f};
  float remaining_ = 0.0f;
  std::uint64_t writtenChange_ = 0;
};

}  // namespace engine
