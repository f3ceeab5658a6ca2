#pragma once
// Turns the contact points Bullet keeps after each step into begin events. A pair of colliders
// begins touching when they meet after a step in which they did not touch; it stops when Bullet
// drops their last contact point, so resting and sliding contacts do not flicker.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class btDispatcher;

namespace engine {

class Collider;

class ContactTracker {
 public:
  struct Begin {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};            // from b toward a
    Vec3 relativeVelocity{0.0f};  // a's velocity minus b's, before the step
  };

  // Reads the touching pairs after a step and queues the new ones.
  void Update(btDispatcher& dispatcher);
  // Drops what is known about a collider that leaves physics.
  void Forget(const Collider& collider);
  // The begins queued since the last call.
  std::vector<Begin> TakeBegins();

 private:
  struct Touch {
    std::uint64_t a = 0;  // collider serials, a < b
    std::uint64_t b = 0;
    bool trigger = false;
    auto operator<=>(const Touch&) const = default;
  };
  struct Point {
    Touch key;
    Collider* a = nullptr;
    Collider* b = nullptr;
    float distance = 0.0f;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // from b toward a
  };

  static Vec3 StepVelocity(const Collider& collider);

  std::vector<Touch> touching_;  // sorted
  std::vector<Touch> next_;
  std::vector<Point> points_;
  std::vector<Begin> begins_;
};

}  // namespace engine
