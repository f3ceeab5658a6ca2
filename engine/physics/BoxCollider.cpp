/*
 * Halves the scaled size; the absolute value keeps extents positive under mirrored scales.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

Shape BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(glm::abs(size * scale) * 0.5f); }

}  // namespace engine
