/*
 * Lays out a grid of square rooms from axis-aligned boxes, with a doorway wherever two rooms meet.
 * BuildTestHouse walks the grid and places a floor and walls for each room, Wall cuts a wall into
 * the pieces its doorway needs, and MakeBox creates each piece as an object with a collider. Doors
 * are also gathered in the house's list, so a caller can reach them afterwards.
 */
#include "support/TestHouse.h"

#include "engine/core/Objects.h"
#include "engine/navigation/NavigationStatic.h"
#include "engine/physics/BoxCollider.h"

namespace testsupport {
namespace {

using engine::Vec3;
using H = TestHouse;

// A wall along X (alongX) or Z through `middle`, `length` long, with a doorway gap when asked.
void Wall(TestHouse& house, const std::string& name, Vec3 middle, bool alongX, float length, bool doorway,
          bool withDoor) {
  // `middle` lies at floor level, so each piece is raised by half its height to stand on it;
  // `offset` slides it along the wall.
  const auto segment = [&](const std::string& part, float offset, float span) {
    const Vec3 along = alongX ? Vec3(1.0f, 0.0f, 0.0f) : Vec3(0.0f, 0.0f, 1.0f);
    const Vec3 size =
        alongX ? Vec3(span, H::kWallHeight, H::kWallThickness) : Vec3(H::kWallThickness, H::kWallHeight, span);
    return &MakeBox(name + part, middle + along * offset + Vec3(0.0f, H::kWallHeight * 0.5f, 0.0f), size);
  };
  if (!doorway) {
    segment("", 0.0f, length);
    return;
  }
  // The two pieces share what the gap leaves. A 6 m wall with a 1 m gap gives sides of 2.5 and
  // offsets of 1.75, so they cover 0.5 to 3 on either side of the middle.
  const float side = (length - H::kDoorwayWidth) * 0.5f;
  const float offset = (H::kDoorwayWidth + side) * 0.5f;
  segment(" A", -offset, side);
  segment(" B", offset, side);
  if (!withDoor) return;
  const Vec3 size = alongX ? Vec3(H::kDoorwayWidth, H::kWallHeight, H::kWallThickness)
                           : Vec3(H::kWallThickness, H::kWallHeight, H::kDoorwayWidth);
  // Fills the gap exactly, but without NavigationStatic, unlike a piece of fixed wall.
  engine::SceneObject& door = MakeBox(name + " Door", middle + Vec3(0.0f, H::kWallHeight * 0.5f, 0.0f), size, false);
  door.tag = "Door";
  house.doors.push_back(&door);
}

}  // namespace

engine::SceneObject& MakeBox(std::string name, Vec3 center, Vec3 size, bool navigationStatic) {
  engine::SceneObject& box = engine::CreateObject(std::move(name));
  box.transform().position(center);
  box.AddComponent<engine::BoxCollider>().size = size;
  if (navigationStatic) box.AddComponent<engine::NavigationStatic>();
  return box;
}

TestHouse BuildTestHouse(int columns, int rows, bool withDoors) {
  TestHouse house;
  house.columns = columns;
  house.rows = rows;
  const float half = H::kRoomSize * 0.5f;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      const std::string room = "Room " + std::to_string(c) + "," + std::to_string(r);
      const Vec3 center = house.RoomCenter(c, r);
      // Half of the 0.2 thickness is taken off the height, so the floor's top is level with the
      // room's center, where the walls begin.
      MakeBox(room + " Floor", center - Vec3(0.0f, 0.1f, 0.0f), {H::kRoomSize, 0.2f, H::kRoomSize});
      // Each room owns its east and north walls; the west and south edges of the grid close it.
      Wall(house, room + " East", center + Vec3(half, 0.0f, 0.0f), false, H::kRoomSize, c + 1 < columns, withDoors);
      // The last row has no neighbour to the north, so its wall is solid: with 3 rows, r = 0 and 1
      // get doorways and r = 2 does not.
      Wall(house, room + " North", center + Vec3(0.0f, 0.0f, half), true, H::kRoomSize, r + 1 < rows, withDoors);
      if (c == 0) Wall(house, room + " West", center - Vec3(half, 0.0f, 0.0f), false, H::kRoomSize, false, false);
      if (r == 0) Wall(house, room + " South", center - Vec3(0.0f, 0.0f, half), true, H::kRoomSize, false, false);
    }
  return house;
}

}  // namespace testsupport
