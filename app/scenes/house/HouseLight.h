#pragma once
// The lamps' light on the house's rooms, baked once into their meshes: a lamp lights its own room,
// and another only through a doorway between the two; walls and floors stop it otherwise. The
// lamps are baked white at their own strength, so the look's lamp colour (and a faltering lamp)
// tints the light when it is drawn. It reads the layout alone, so it runs on any thread.

#include <vector>

#include "app/scenes/house/HouseLayout.h"
#include "engine/render/Bounds.h"
#include "engine/render/LightBake.h"
#include "engine/render/Mesh.h"

namespace app::scenes {

class HouseLight {
 public:
  explicit HouseLight(const HouseLayout& layout);

  // Bakes the light that falls on room `room`'s mesh, placed in the house by `model`.
  void BakeRoom(int room, engine::Mesh& mesh, const engine::Mat4& model) const;
  // Where a lamp's light shines from, in house space.
  static engine::Vec3 LightPosition(const HouseLayout::Lamp& lamp);
  // How bright a lamp is baked: its kind's strength times its own.
  static float Intensity(const HouseLayout::Lamp& lamp);
  // The space a room holds, in house space: its floor plan, from just under its floor to its ceiling.
  static engine::Bounds RoomSpace(const HouseLayout& layout, int room);
  // What joins a portal's two rooms, in house space: its doorway's hole, or for a stair the well
  // in the floor above the flight.
  static HouseLayout::Box Opening(const HouseLayout& layout, const HouseLayout::Portal& portal);

 private:
  const HouseLayout& layout_;
  std::vector<engine::BakedLight> lights_;  // one per lamp of the layout
};

}  // namespace app::scenes
