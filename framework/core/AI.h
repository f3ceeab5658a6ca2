#pragma once
// Navigation helpers for the game's characters.

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace Pelk {

class AI {
 public:
  // The nearest point of the navigation mesh (first area only) within `radius` of
  // center + randomDirection * radius, or the zero vector when there is none. `root` is unused.
  static engine::Vec3 RandomNavmeshLocation(const engine::SceneObject* root, engine::Vec3 center,
                                            engine::Vec3 randomDirection, float radius);
};

}  // namespace Pelk
