/*
 * A box given by its full edge lengths, scaled per axis.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
 public:
  Vec3 size{1.0f};

 protected:
  Shape MakeShape(Vec3 scale) const override;
};

}  // namespace engine
