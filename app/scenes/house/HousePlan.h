#pragma once
// The house as its plan file, assets/house/house.json, says it: storeys of rectangular rooms
// (corridors are rooms too) on a metre grid seen from above, x to the east and z to the north;
// doorways between rooms of a storey and stairs between storeys; furniture from the catalogue,
// some of it a place to hide; lamps; the spawn, book and item points; and which materials change
// with the look of the mode. Read checks every entry: a bad plan is one HousePlanError naming the
// file and the entry, never a half-read plan.

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshSettings.h"

namespace app::scenes {

class HousePlanError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where something stands: on the floor at `at` (house metres), or on a surface of a piece of
// furniture of the same room, `at` then being an offset from that surface's middle in the
// piece's own frame (across, deep).
struct PlanPlace {
  std::string on;  // the piece's name; empty for the floor
  int level = 0;   // the piece's surface: 0 its top, then its shelves from the top down
  engine::Vec2 at{0.0f};
  std::string entry;  // where the plan says it, for messages
};

struct PlanPiece {
  std::string piece;  // a design of the furniture catalogue
  std::string name;   // what places refer to it by; may be empty
  engine::Vec2 at{0.0f};
  float face = 0.0f;  // the way its front faces, degrees clockwise from north
  // A hiding place (a wardrobe, the space under a bed): where the player steps out of it.
  std::optional<engine::Vec2> hideOut;
  std::string entry;
};

enum class LampKind { Pendant, Standard, Table };

struct PlanLamp {
  LampKind kind = LampKind::Pendant;
  PlanPlace place;
  bool flicker = false;
  float intensity = 1.0f;  // times the kind's own brightness
};

struct PlanRoom {
  std::string name;
  int storey = 0;                     // in HousePlan::storeys
  engine::Vec2 min{0.0f}, max{0.0f};  // its corners, walls included
  std::string floor, walls, ceiling;
  std::optional<std::string> dado;  // the lower part of its walls; none: the walls' material goes down
  std::vector<PlanPiece> furniture;
  std::vector<PlanLamp> lamps;
  std::vector<PlanPlace> books;
  std::vector<PlanPlace> items;
  std::string entry;
};

enum class DoorKind { Single, Double, Open };

struct PlanDoorway {
  std::array<std::string, 2> between;
  float at = 0.0f;  // the middle of the opening along the wall the two rooms share
  float width = 1.0f;
  DoorKind door = DoorKind::Single;
  std::string entry;
};

// A free-standing wall inside a room (a chimney breast, a partition), along x or z.
struct PlanWall {
  std::string room;
  engine::Vec2 from{0.0f}, to{0.0f};
  float thickness = 0.0f;
  std::string entry;
};

// A storey of the house: its rooms' height from floor to ceiling, and where its floor lies.
struct PlanStorey {
  std::string name;
  float height = 2.8f;
  float level = 0.0f;  // the floor's height above the ground floor's: the storeys below and their floors
  std::string entry;
};

// A straight flight of steps from a room's floor to the floor of a room on the storey above; the
// upper floor is open over the whole flight (its well).
struct PlanStair {
  std::string name;
  std::string footRoom, topRoom;
  engine::Vec2 foot{0.0f}, top{0.0f};  // the middle of the flight's first and last edge
  float width = 1.0f;
  float direction = 0.0f;  // the way up, degrees clockwise from north: 0, 90, 180 or 270
  std::string entry;
};

struct PlanSpawn {
  std::string room;
  engine::Vec2 at{0.0f};
  float face = 0.0f;
  std::string entry;
};

// The light of a look.
struct PlanLook {
  engine::Vec3 ambient{0.1f};
  engine::Vec3 lamp{1.0f};  // the colour of every lamp's light
  engine::Vec3 fog{0.0f};
  float fogStart = 2.0f;
  float fogEnd = 10.0f;
};

// A material of the story and level modes and the one that replaces it in the free modes.
struct PlanSkin {
  std::string story, free;
};

struct HousePlan {
  // The fewest points a house can hold: one safe zone per mode (0, 1, 2), the seven books placed
  // at every start, and one point for each of the three item templates.
  static constexpr int kMinSpawnPoints = 3;
  static constexpr int kMinBookPoints = 7;
  static constexpr int kMinItemPoints = 3;
  // Deeper JSON than this is refused before it is built into values.
  static constexpr int kMaxDepth = 16;

  std::string file;  // as messages name it
  float wallThickness = 0.14f;
  float floorThickness = 0.3f;  // between two storeys
  float doorHeight = 2.1f;
  std::vector<PlanStorey> storeys;  // from the ground floor up
  engine::NavBakeSettings navigation;
  PlanLook story, free;
  std::vector<PlanSkin> skins;
  std::vector<PlanRoom> rooms;
  std::vector<PlanDoorway> doorways;
  std::vector<PlanWall> walls;
  std::vector<PlanStair> stairs;
  std::vector<PlanSpawn> spawnPoints;

  // Reads and checks the entries of a plan's text; `file` names it in messages.
  static HousePlan Read(std::string_view text, std::string file);

  const PlanRoom* FindRoom(std::string_view name) const;
  const PlanStorey& StoreyOf(const PlanRoom& room) const { return storeys.at(static_cast<std::size_t>(room.storey)); }
  // The storey whose rooms hold a height: from just below its floor to just below the next one's.
  int StoreyAt(float y) const;
  // The story material's free counterpart, or nullptr when it keeps its look.
  const std::string* FreeSkin(std::string_view storyMaterial) const;
  // `entry: problem`, prefixed with the file, as a HousePlanError.
  [[noreturn]] void Fail(std::string_view entry, std::string_view problem) const;
};

}  // namespace app::scenes
