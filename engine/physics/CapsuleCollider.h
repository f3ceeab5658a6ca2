#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule standing along the object's Y axis.
class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included

 protected:
  Shape MakeShape(Vec3 scale) const override;
};

}  // namespace engine
