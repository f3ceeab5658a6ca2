#pragma once
// A body moved by physics: it carries the colliders on its own object as one shape (colliders on
// child objects stay static and never touch it). A dynamic body is pushed by gravity, forces and
// contacts; setting its transform from code teleports it at the next step. A kinematic body
// follows its transform (or MovePosition), pushes dynamic bodies and reports contacts, and is
// never pushed itself.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;

// Axes along or about which physics may not move a body (world axes).
enum class RigidBodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidBodyConstraints operator|(RigidBodyConstraints a, RigidBodyConstraints b) {
  return static_cast<RigidBodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidBodyConstraints operator&(RigidBodyConstraints a, RigidBodyConstraints b) {
  return static_cast<RigidBodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool Has(RigidBodyConstraints set, RigidBodyConstraints flags) { return (set & flags) == flags; }

enum class ForceMode : std::uint8_t {
  Force,           // newtons, spread over the next step (mass matters)
  Acceleration,    // metres per second squared over the next step (mass ignored)
  Impulse,         // newton-seconds, at once at the next step
  VelocityChange,  // metres per second, at once at the next step
};

class RigidBody final : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  float mass = 1.0f;  // kilograms
  float drag = 0.0f;  // the speed shrinks by a factor of e^-drag each second
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  RigidBodyConstraints constraints = RigidBodyConstraints::None;

  Vec3 velocity() const;
  void velocity(Vec3 value);
  Vec3 angularVelocity() const;  // radians per second
  void angularVelocity(Vec3 value);
  // Accumulates until the next physics step, which applies it once.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // Moves the body there at the next step: a kinematic body travels (and pushes), a dynamic one
  // is placed.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  const std::vector<Collider*>& colliders() const { return colliders_; }

 private:
  friend class PhysicsServer;
  friend class ContactTracker;
  void Join() final;
  void Leave() final;

  bool registered_ = false;
  bool dirty_ = false;
  bool inWorld_ = false;
  bool appliedKinematic_ = false;
  bool triggerOnly_ = false;  // every collider is a trigger: the body passes through things
  float appliedMass_ = 0.0f;
  std::size_t slot_ = 0;
  std::uint64_t syncedChange_ = 0;
  Vec3 pendingForce_{0.0f};
  Vec3 pendingVelocityChange_{0.0f};
  Vec3 idleVelocity_{0.0f};  // held while the body is not built yet
  Vec3 idleAngularVelocity_{0.0f};
  Vec3 stepVelocity_{0.0f};  // at the start of the last step, for contact reports
  std::optional<Vec3> movePosition_;
  std::optional<Quat> moveRotation_;
  std::vector<Collider*> colliders_;  // on its object, in the order of the compound's children
  std::unique_ptr<btCompoundShape> shape_;
  std::unique_ptr<btRigidBody> body_;
};

}  // namespace engine
