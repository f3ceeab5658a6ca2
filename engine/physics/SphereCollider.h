/*
 * Holds a sphere's unscaled radius and makes the scaled shape from it.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

 protected:
  Shape MakeShape(Vec3 scale) const override;
};

}  // namespace engine
