#pragma once
// The house laid out from its plan, in metres of the scene, before any scene object exists: the
// solid boxes that stop bodies and shape the navigation, the visible shell of every room, the
// stairs, the pieces of furniture and the places to hide in them, the door leaves, the lamps and
// the points. Laying out checks what only geometry shows (rooms that overlap, a doorway between
// rooms that share no wall, a piece that reaches out of its room, a stair the navigation cannot
// walk, too few points) and fails as reading does. It works on its inputs alone, so it runs on
// any thread.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/house/Furniture.h"
#include "app/scenes/house/HousePlan.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape.h"

namespace app::scenes {

struct HouseLayout {
  // A box in the frame of whatever holds it.
  struct Box {
    engine::Vec3 centre{0.0f};
    engine::Vec3 size{0.0f};
  };

  // What the navigation makes of a body.
  static constexpr int kNoNavigation = -1;

  // Solid boxes that become one scene object with a collider each.
  struct Body {
    std::string name;
    int room = 0;
    engine::Pose pose;
    std::vector<Box> boxes;
    int navigation = kNoNavigation;  // NavMesh::kWalkable, NavMesh::kNotWalkable or kNoNavigation
  };

  // A visible box of a room's shell (walls, floor, ceiling, trims, door frames, steps), in house
  // space, turned about its centre.
  struct Panel {
    int room = 0;
    Box box;
    std::string_view material;
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  struct Piece {
    int room = 0;
    const FurnitureDesign* design = nullptr;
    engine::Pose pose;
  };

  struct Leaf {
    std::string name;
    int room = 0;  // the first of the two rooms of its doorway
    engine::Pose pose;
    engine::Vec3 size{0.0f};  // across the opening, up, through the wall
    bool big = false;         // a leaf of a double door
    float knob = 1.0f;        // the side of its frame its knob is on, along its own x: away from the hinge
  };

  // A doorway or a stair as the way from one room into another: open while any of its leaves is
  // open, or always when it has none.
  struct Portal {
    int a = 0, b = 0;
    std::vector<int> leaves;  // in `leaves`
    Box opening;              // the hole through the wall, in house space
  };

  struct Lamp {
    int room = 0;
    LampKind kind = LampKind::Pendant;
    engine::Pose pose;  // where its design stands: the floor, a surface, or the ceiling above it
    bool flicker = false;
    float intensity = 1.0f;
  };

  struct Point {
    int room = 0;
    engine::Pose pose;
  };

  // A flight from a room's floor to the floor of a room above, the upper floor open over it.
  struct Stair {
    std::string name;
    int foot = 0, top = 0;                    // rooms
    engine::Vec3 bottom{0.0f}, summit{0.0f};  // the middle of its first and last edge, on the floors
    float width = 1.0f;
    engine::Vec2 min{0.0f}, max{0.0f};  // what it covers seen from above: the well in the floor above
  };

  // Where the player may hide: inside a wardrobe, under a bed.
  struct HidingPlace {
    int room = 0;
    int body = 0;         // the piece's, in `bodies`
    std::string piece;    // as the plan names it, else its design
    engine::Pose inside;  // his eye within it, looking out toward `out`
    engine::Pose out;     // on the floor beside it, where he steps out, facing away from it
  };

  HousePlan plan;
  std::vector<Body> bodies;
  std::vector<Panel> panels;
  std::vector<Piece> pieces;
  std::vector<Leaf> leaves;
  std::vector<Portal> portals;
  std::vector<Lamp> lamps;
  std::vector<Stair> stairs;
  std::vector<HidingPlace> hidingPlaces;
  std::vector<Point> spawnPoints, bookPoints, itemPoints;

  // Throws HousePlanError.
  static HouseLayout Of(HousePlan plan);
  // Reads, checks and lays out a plan file. Throws HousePlanError, also for a file it cannot read.
  static HouseLayout Load(const std::filesystem::path& path);
  // The plan of the game, assets/house/house.json, loaded once per process and shared by every
  // thread. Throws HousePlanError (each call, while the plan is bad).
  static std::shared_ptr<const HouseLayout> Shipped();
  static std::filesystem::path ShippedPath();
};

}  // namespace app::scenes
