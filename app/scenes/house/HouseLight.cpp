/*
 * Gathers, for one room at a time, the lamps near enough to reach it and the openings each must
 * shine through, then gives the light bake a test of whether a lamp sees a point. The constructor
 * prepares one light per lamp in the layout's order, so one index serves both lists. The test
 * looks at openings alone: furniture blocks nothing, and light does not travel on through a third
 * room.
 */
#include "app/scenes/house/HouseLight.h"

#include <algorithm>
#include <limits>

#include "engine/render/Bounds.h"

namespace app::scenes {
namespace {

using engine::Vec3;

// Whether the segment from `from` to `to` passes through the box.
bool SegmentCrosses(Vec3 from, Vec3 to, const HouseLayout::Box& box) {
  // Keeps the stretch of the segment that lies between the box's planes on all three axes, as
  // fractions of its length. Along x from 0 to 4, a box spanning 1 to 2 gives 0.25 to 0.5; if
  // another axis gives 0.6 to 0.9, enter passes leave and the segment misses.
  const Vec3 low = box.centre - box.size * 0.5f, high = box.centre + box.size * 0.5f;
  const Vec3 along = to - from;
  float enter = 0.0f, leave = 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    // A segment that hardly moves along this axis would divide by almost nothing, so it only has
    // to start between the two planes.
    if (std::abs(along[axis]) < 1e-6f) {
      if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
      continue;
    }
    float t0 = (low[axis] - from[axis]) / along[axis], t1 = (high[axis] - from[axis]) / along[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace

Vec3 HouseLight::LightPosition(const HouseLayout::Lamp& lamp) {
  return lamp.pose.position + lamp.pose.rotation * Furniture::Lamp(lamp.kind).light;
}

float HouseLight::Intensity(const HouseLayout::Lamp& lamp) {
  return Furniture::Lamp(lamp.kind).intensity * lamp.intensity;
}

engine::Bounds HouseLight::RoomSpace(const HouseLayout& layout, int room) {
  const PlanRoom& plan = layout.plan.rooms.at(static_cast<std::size_t>(room));
  const PlanStorey& storey = layout.plan.StoreyOf(plan);
  // The plan's second coordinate is the scene's z.
  return engine::Bounds::FromMinMax({plan.min.x, storey.level - layout.plan.floorThickness, plan.min.y},
                                    {plan.max.x, storey.level + storey.height, plan.max.y});
}

HouseLayout::Box HouseLight::Opening(const HouseLayout& layout, const HouseLayout::Portal& portal) {
  for (const HouseLayout::Stair& stair : layout.stairs)
    if (portal.leaves.empty() && stair.foot == portal.a && stair.top == portal.b) {
      // An upper floor at 3.0 that is 0.3 thick gives a box from 2.7 to 3.0.
      const float floor = stair.summit.y, thickness = layout.plan.floorThickness;
      const Vec3 low(stair.min.x, floor - thickness, stair.min.y), high(stair.max.x, floor, stair.max.y);
      return {(low + high) * 0.5f, high - low};
    }
  return portal.opening;
}

// Only a reference is kept, so the layout must outlive this object.
HouseLight::HouseLight(const HouseLayout& layout) : layout_(layout) {
  for (const HouseLayout::Lamp& lamp : layout.lamps)
    lights_.push_back({LightPosition(lamp), Vec3(Intensity(lamp)), Furniture::Lamp(lamp.kind).range});
}

void HouseLight::BakeRoom(int room, engine::Mesh& mesh, const engine::Mat4& model) const {
  // The lamps whose light can get here at all: those of the room, and those of a room through a
  // doorway of this one, within their range of it.
  const engine::Bounds bounds = RoomSpace(layout_, room);
  std::vector<engine::BakedLight> lights;
  std::vector<std::vector<HouseLayout::Box>> ways;  // per light: the openings it comes through; none for its own room
  for (std::size_t i = 0; i < lights_.size(); ++i) {
    const int from = layout_.lamps[i].room;
    if (bounds.SqrDistance(lights_[i].position) >= lights_[i].range * lights_[i].range) continue;
    std::vector<HouseLayout::Box> openings;
    for (const HouseLayout::Portal& portal : layout_.portals)
      if ((portal.a == room && portal.b == from) || (portal.b == room && portal.a == from))
        openings.push_back(Opening(layout_, portal));
    if (from != room && openings.empty()) continue;
    lights.push_back(lights_[i]);
    // An empty list means the lamp's own room, so a lamp elsewhere without openings must be
    // dropped above, or it would shine through the walls.
    ways.push_back(from == room ? std::vector<HouseLayout::Box>{} : openings);
  }
  engine::LightBake::Bake(mesh, model, lights, [&](std::size_t light, Vec3 point) {
    const std::vector<HouseLayout::Box>& openings = ways[light];
    return openings.empty() || std::any_of(openings.begin(), openings.end(), [&](const HouseLayout::Box& opening) {
             return SegmentCrosses(lights[light].position, point, opening);
           });
  });
}

}  // namespace app::scenes
