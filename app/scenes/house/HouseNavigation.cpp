/*
 * Turns the boxes of the house layout into the triangles the navigation bake takes, with one area
 * number per triangle, and pairs them with the plan's bake settings. HouseNavLevel keeps the
 * layout and builds that geometry afresh on each call.
 */
#include "app/scenes/house/HouseNavigation.h"

#include <cstdint>
#include <utility>

#include "engine/physics/Shape.h"

namespace app::scenes {

HouseNavigationInput HouseNavigation(const HouseLayout& layout) {
  HouseNavigationInput input;
  input.settings = layout.plan.navigation;
  engine::NavGeometry& geometry = input.geometry;
  for (const HouseLayout::Body& body : layout.bodies) {
    if (body.navigation == HouseLayout::kNoNavigation) continue;
    for (const HouseLayout::Box& box : body.boxes) {
      const engine::Pose pose{body.pose.ToWorld(box.centre), body.pose.rotation};
      engine::Shape::Box(box.size * 0.5f).AppendSurface(pose, geometry.triangles);
      // Growing the list fills only the new slots, so this box's triangles take this body's area
      // and those of earlier boxes keep theirs.
      geometry.areas.resize(geometry.triangles.size() / 3, static_cast<std::uint8_t>(body.navigation));
    }
  }
  return input;
}

}  // namespace app::scenes

namespace app::scenes {

HouseNavLevel::HouseNavLevel(std::shared_ptr<const HouseLayout> layout) : layout_(std::move(layout)) {
  settings = layout_->plan.navigation;
}

engine::NavGeometry HouseNavLevel::Geometry() const { return HouseNavigation(*layout_).geometry; }

std::shared_ptr<const HouseNavLevel> HouseNavLevel::Shipped() {
  static const auto shipped = std::make_shared<const HouseNavLevel>(HouseLayout::Shipped());
  return shipped;
}

}  // namespace app::scenes
