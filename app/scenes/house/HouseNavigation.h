#pragma once
// The house as the navigation bake sees it, from its layout alone: the walkable floors and the
// blocking walls and furniture as triangles with their areas, and the bake settings of the plan.
// Doors are left out, so paths cross doorways. A pure function of the layout, so it runs on any
// thread; the scene's navigation-static colliders give the same triangles.

#include "app/scenes/house/HouseLayout.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSettings.h"

namespace app::scenes {

struct HouseNavigationInput {
  engine::NavGeometry geometry;
  engine::NavBakeSettings settings;
};

HouseNavigationInput HouseNavigation(const HouseLayout& layout);

}  // namespace app::scenes
