/*
 * Reduces Bullet's contact points to one entry per collider pair and compares the pairs with those
 * of the step before. Update collects the points, sorts them so that a pair's points lie together
 * with the deepest first, then queues a begin for a pair that is new and near enough. Begins pile
 * up over several steps until TakeBegins empties the queue.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/physics/BulletBridge.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

// Nearer than this counts as touching; resting and pushing contacts settle at about zero.
constexpr float kTouchDistance = 0.002f;

}  // namespace

Vec3 ContactTracker::StepVelocity(const Collider& collider) {
  const RigidBody* body = collider.attachedRigidBody();
  return body ? body->stepVelocity_ : Vec3(0.0f);
}

void ContactTracker::Update(btDispatcher& dispatcher) {
  points_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      const btManifoldPoint& contact = manifold.getContactPoint(i);
      Collider* a = ColliderAt(*manifold.getBody0(), contact.m_index0);
      Collider* b = ColliderAt(*manifold.getBody1(), contact.m_index1);
      if (!a || !b || a == b) continue;
      Vec3 normal = ToEngine(contact.m_normalWorldOnB);
      // Ordering by serial gives a pair the same key whichever way round Bullet reports it.
      if (a->serial_ > b->serial_) {
        std::swap(a, b);
        normal = -normal;
      }
      const Vec3 point = ToEngine(contact.getPositionWorldOnA() + contact.getPositionWorldOnB()) * 0.5f;
      // The trigger flag is part of the key, so a pair whose flag switches counts as new.
      points_.push_back(
          {Touch{a->serial_, b->serial_, a->isTrigger_ || b->isTrigger_}, a, b, contact.getDistance(), point, normal});
    }
  }
  std::sort(points_.begin(), points_.end(),
            [](const Point& x, const Point& y) { return x.key != y.key ? x.key < y.key : x.distance < y.distance; });

  next_.clear();
  for (std::size_t i = 0; i < points_.size();) {
    const Point& deepest = points_[i];
    while (i < points_.size() && points_[i].key == deepest.key) ++i;
    const bool was = std::binary_search(touching_.begin(), touching_.end(), deepest.key);
    const bool meets = deepest.distance <= kTouchDistance;
    // A known pair stays while it has a contact point; a new one must come within the limit. At
    // 0.01 apart, the first is kept and the second ignored.
    if (was || meets) next_.push_back(deepest.key);
    if (!was && meets)
      begins_.push_back({deepest.a, deepest.b, deepest.key.trigger, deepest.point, deepest.normal,
                         StepVelocity(*deepest.a) - StepVelocity(*deepest.b)});
  }
  // The groups were walked in key order, so the list stays sorted for the binary search.
  std::swap(touching_, next_);
}

void ContactTracker::Forget(const Collider& collider) {
  std::erase_if(touching_, [&](const Touch& t) { return t.a == collider.serial_ || t.b == collider.serial_; });
}

std::vector<ContactTracker::Begin> ContactTracker::TakeBegins() { return std::exchange(begins_, {}); }

}  // namespace engine
