#pragma once
// Marks its object's colliders as level geometry for the navigation bake: floors are walked on,
// walls and furniture block. Triggers and the colliders of rigid bodies are left out, so doors
// and moving things never shape the mesh.

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavigationStatic final : public Component {
 public:
  int area = NavMesh::kWalkable;  // 0..15, or NavMesh::kNotWalkable
};

}  // namespace engine
