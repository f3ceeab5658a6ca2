#pragma once
// The house as the navigation bake sees it, from its layout alone: the walkable floors and the
// blocking walls and furniture as triangles with their areas, and the bake settings of the plan.
// Doors are left out, so paths cross doorways. A pure function of the layout, so it runs on any
// thread; the scene's navigation-static colliders give the same triangles.

#include <memory>

#include "app/scenes/house/HouseLayout.h"
#include "engine/navigation/NavLevel.h"
#include "engine/navigation/NavMeshSettings.h"

namespace app::scenes {

struct HouseNavigationInput {
  engine::NavGeometry geometry;
  engine::NavBakeSettings settings;
};

HouseNavigationInput HouseNavigation(const HouseLayout& layout);

// The shipped house as the game scene's level data: the navigation server bakes it on the
// loader's worker, once per process, and every reload of the scene reuses that mesh.
class HouseNavLevel : public engine::NavLevel {
 public:
  explicit HouseNavLevel(std::shared_ptr<const HouseLayout> layout);
  engine::NavGeometry Geometry() const override;

  static std::shared_ptr<const HouseNavLevel> Shipped();

 private:
  std::shared_ptr<const HouseLayout> layout_;
};

}  // namespace app::scenes
