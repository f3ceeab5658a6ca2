#pragma once
// Questions to the physics world: ray casts and overlap spheres, filtered by layer mask and by
// whether triggers count. They see what the last step placed, plus colliders enabled since.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;

// Whether a query sees trigger colliders.
enum class QueryTriggers : std::uint8_t { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};  // of the surface hit, facing the ray
  float distance = 0.0f;
  Collider* collider = nullptr;  // valid until the end of the frame; keep a Ref to hold it longer
};

// Per-scene settings: a scene sets `current` when it is built, and the physics server puts it back
// to these defaults (current = {}) at every scene switch.
struct PhysicsSettings {
  bool queriesSeeTriggers = true;  // for queries that say QueryTriggers::UseGlobal
  Vec3 gravity{0.0f, -9.81f, 0.0f};

  static PhysicsSettings current;
};

inline PhysicsSettings PhysicsSettings::current{};

class Physics {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  // Fixed steps taken so far: code that pushes a body once a step tells by it whether the step
  // has come since its last push (a frame may have none).
  static std::uint64_t steps() { return steps_; }

  // The nearest collider on a layer of the mask that the ray enters within maxDistance. A ray does
  // not hit a collider it starts inside.
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                           float maxDistance = std::numeric_limits<float>::infinity(),
                                           std::uint32_t layerMask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::UseGlobal);
  // The colliders on a layer of the mask that touch or lie inside the sphere (valid until the end
  // of the frame).
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
  // The same into a caller's list, which is cleared first: for code that asks every frame.
  static void OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found,
                            std::uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);

 private:
  friend class PhysicsServer;
  static inline std::uint64_t steps_ = 0;
};

}  // namespace engine
