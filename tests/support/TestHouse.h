#pragma once
// A house of square rooms on a grid, made of boxes: a floor slab per room, outer walls, and an
// inner wall between neighbouring rooms with a doorway in its middle, optionally closed by a door
// panel (a static box that is not part of the navigation mesh). Floors and walls are
// navigation-static. Shared by the tests and the benchmarks.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace testsupport {

struct TestHouse {
  static constexpr float kRoomSize = 6.0f;
  static constexpr float kWallHeight = 3.0f;
  static constexpr float kWallThickness = 0.2f;
  static constexpr float kDoorwayWidth = 1.6f;

  int columns = 1;
  int rows = 1;
  std::vector<engine::SceneObject*> doors;

  // The middle of a room's floor (floors are at height 0).
  engine::Vec3 RoomCenter(int column, int row) const {
    return {static_cast<float>(column) * kRoomSize, 0.0f, static_cast<float>(row) * kRoomSize};
  }
};

// Builds the house in the running world, rooms 0..columns-1 along X and 0..rows-1 along Z.
TestHouse BuildTestHouse(int columns, int rows, bool withDoors = false);

// A static box with a BoxCollider; navigation-static unless told otherwise.
engine::SceneObject& MakeBox(std::string name, engine::Vec3 center, engine::Vec3 size, bool navigationStatic = true);

}  // namespace testsupport
