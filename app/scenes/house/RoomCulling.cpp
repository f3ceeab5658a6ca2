/*
 * Each late update finds the rooms that can be reached from the camera through open portals and
 * switches renderers and lights to match. SeenFrom fills outward over the portals and changes
 * nothing; OnLateUpdate compares its answer with shown_ and writes only to rooms whose state
 * changed.
 */
#include "app/scenes/house/RoomCulling.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace app::scenes {

std::vector<bool> RoomCulling::SeenFrom(engine::Vec3 eye) const {
  std::vector<bool> seen(rooms.size(), false);
  std::vector<int> frontier;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    // In a doorway the eye stands on the line between two rooms: it is in both.
    const Room& room = rooms[i];
    // min.y and max.y hold z here. The top is left out, so an eye at the height where two storeys
    // meet belongs to the upper one alone.
    if (eye.x >= room.min.x && eye.x <= room.max.x && eye.z >= room.min.y && eye.z <= room.max.y &&
        eye.y >= room.bottom && eye.y < room.top) {
      seen[i] = true;
      frontier.push_back(static_cast<int>(i));
    }
  }
  if (frontier.empty()) return std::vector<bool>(rooms.size(), true);
  const auto open = [](const Portal& portal) {
    return portal.doors.empty() || std::any_of(portal.doors.begin(), portal.doors.end(),
                                               [](const auto& door) { return door != nullptr && door->isOpenning; });
  };
  while (!frontier.empty()) {
    const int at = frontier.back();
    frontier.pop_back();
    for (const Portal& portal : portals) {
      if ((portal.a != at && portal.b != at) || !open(portal)) continue;
      const int next = portal.a == at ? portal.b : portal.a;
      if (seen[static_cast<std::size_t>(next)]) continue;
      // Marked before it is pushed, so no room is queued twice and a ring of rooms still ends.
      seen[static_cast<std::size_t>(next)] = true;
      frontier.push_back(next);
    }
  }
  return seen;
}

void RoomCulling::OnLateUpdate() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vec3 eye = camera->transform().position();
  const std::vector<bool> seen = SeenFrom(eye);
  // New entries count as shown, so a room out of sight on the first pass differs and is switched
  // off.
  shown_.resize(rooms.size(), true);
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    if (seen[i] == shown_[i]) continue;
    shown_[i] = seen[i];
    for (const auto& renderer : rooms[i].renderers)
      if (renderer) renderer->enabled(seen[i]);
    for (const auto& light : rooms[i].lights)
      if (light) light->enabled(seen[i]);
  }
}

}  // namespace app::scenes
