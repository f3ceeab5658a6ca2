#pragma once
// One leaf of a double door. Using a leaf opens every leaf near the point the player aimed at.

#include "engine/core/Math.h"
#include "game/gameplay/Door.h"

class BigDoor : public Door {
 public:
  // Opens this leaf, then every BigDoor whose collider lies within kNearby of `hitPoint`.
  void OpenNearbyDoor(engine::Vec3 hitPoint);

  static constexpr float kNearby = 5.0f;
};
