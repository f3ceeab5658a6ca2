/*
 * Answers ray casts and sphere overlaps in two stages. Bullet's broadphase proposes collision
 * objects by their bounding boxes, and the two callback classes then test the engine colliders
 * behind each object with the colliders' own geometry. Both queries flush the server first, so a
 * collider enabled a moment ago is already in the broadphase. With no server or with unusable
 * input the result is empty.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsServer.h"

namespace engine {
namespace {

// Rays longer than this are cut: the broadphase needs an end point.
constexpr float kLongestRay = 1.0e5f;

struct Filter {
  std::uint32_t layerMask;
  bool seeTriggers;

  bool Accepts(const Collider& collider) const {
    const int layer = collider.sceneObject().layer;
    // A layer outside 0 to 31 matches no mask, not even kAllLayers, and the range check keeps the
    // shift defined. Mask 0b101 accepts layers 0 and 2.
    if (layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) return false;
    return seeTriggers || !collider.isTrigger();
  }
};

Filter MakeFilter(std::uint32_t layerMask, QueryTriggers triggers) {
  const bool see = triggers == QueryTriggers::Collide ||
                   (triggers == QueryTriggers::UseGlobal && PhysicsSettings::current.queriesSeeTriggers);
  return {layerMask, see};
}

class RayQuery final : public btBroadphaseRayCallback {
 public:
  RayQuery(Vec3 origin, Vec3 direction, float maxDistance, Filter filter)
      : origin_(origin), direction_(direction), maxDistance_(maxDistance), filter_(filter) {
    for (int i = 0; i < 3; ++i) {
      // Bullet's box test reads these inherited fields and the base class does not fill them. The
      // large value stands in for the infinite inverse on an axis the ray does not move along.
      m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    m_lambda_max = maxDistance;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    ForEachCollider(*static_cast<const btCollisionObject*>(proxy->m_clientObject), [&](Collider& collider) {
      if (!filter_.Accepts(collider)) return;
      // The nearest hit so far becomes the limit for the next collider, so the order in which the
      // broadphase offers objects does not matter.
      const float reach = hit ? hit->distance : maxDistance_;
      if (auto found = collider.Raycast(origin_, direction_, reach)) hit = found;
    });
    return true;
  }

  std::optional<RaycastHit> hit;

 private:
  Vec3 origin_;
  Vec3 direction_;
  float maxDistance_;
  Filter filter_;
};

class SphereQuery final : public btBroadphaseAabbCallback {
 public:
  SphereQuery(Vec3 center, float radius, Filter filter, std::vector<Collider*>& found)
      : center_(center), radius_(radius), filter_(filter), found_(found) {}

  bool process(const btBroadphaseProxy* proxy) override {
    ForEachCollider(*static_cast<const btCollisionObject*>(proxy->m_clientObject), [&](Collider& collider) {
      if (!filter_.Accepts(collider)) return;
      const Vec3 gap = collider.ClosestPoint(center_) - center_;
      // Squared lengths avoid a root, and an exact touch counts: with radius 2 a gap of (1, 1, 1)
      // gives 3 <= 4 and is found.
      if (glm::dot(gap, gap) <= radius_ * radius_) found_.push_back(&collider);
    });
    return true;
  }

 private:
  Vec3 center_;
  float radius_;
  Filter filter_;
  std::vector<Collider*>& found_;
};

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                                           QueryTriggers triggers) {
  PhysicsServer* server = PhysicsServer::current();
  const float length = glm::length(direction);
  // The negated comparisons also turn away NaN, which fails every ordered comparison.
  if (!server || !(length > 1e-6f) || !(maxDistance >= 0.0f)) return std::nullopt;
  server->Flush();
  const Vec3 unit = direction / length;
  // The default maxDistance is infinite and would give an infinite end point.
  const float reach = std::min(maxDistance, kLongestRay);
  RayQuery query(origin, unit, reach, MakeFilter(layerMask, triggers));
  server->broadphase().rayTest(ToBullet(origin), ToBullet(origin + unit * reach), query);
  return query.hit;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask,
                                              QueryTriggers triggers) {
  std::vector<Collider*> found;
  OverlapSphere(center, radius, found, layerMask, triggers);
  return found;
}

void Physics::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& found, std::uint32_t layerMask,
                            QueryTriggers triggers) {
  // Cleared before the checks, so a rejected query does not leave the caller with old results.
  found.clear();
  PhysicsServer* server = PhysicsServer::current();
  if (!server || !(radius >= 0.0f)) return;
  server->Flush();
  SphereQuery query(center, radius, MakeFilter(layerMask, triggers), found);
  server->broadphase().aabbTest(ToBullet(center - Vec3(radius)), ToBullet(center + Vec3(radius)), query);
}

}  // namespace engine
