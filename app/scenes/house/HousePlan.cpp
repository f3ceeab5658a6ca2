/*
 * Turns the JSON text of a house plan into a HousePlan, or throws a HousePlanError that names the
 * file, the entry and the problem. HousePlan::Read limits the nesting, parses the text and walks
 * it through Entry, which pairs each value with its path and checks type and range as it is read.
 * One reader per kind of entry builds the plan's parts. The order matters: the storeys bound the
 * door height and the rooms' storey numbers, and the wall thickness is the default for walls.
 * Rooms named by doorways, walls, stairs and spawn points stay plain text here and are not looked
 * up.
 */
#include "app/scenes/house/HousePlan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "app/scenes/house/Furniture.h"
#include "app/scenes/house/HouseMaterials.h"
#include "engine/core/Assets.h"
#include "engine/core/StdCompat.h"

namespace app::scenes {
namespace {

using engine::Json;
using engine::Vec2;
using engine::Vec3;

// The conversion adds no terminator, so the string is cut at the end pointer it returns.
std::string Decimal(float value) {
  char text[32];
  return std::string(text, engine::stdx::to_chars(text, text + sizeof text, value).ptr);
}

// One value of the plan's JSON and where it sits, for messages: a member reads "owner: key
// problem", an element "owner[i]: problem".
class Entry {
 public:
  // Holds references to the plan and the JSON value, so both must outlive the entry. It does not
  // refer to its parent entry, which may be a temporary.
  Entry(const HousePlan& plan, const Json& json, std::string owner, std::string key)
      : plan_(plan), json_(json), owner_(std::move(owner)), key_(std::move(key)) {}

  // Owner "rooms[2]" with key "area" gives "rooms[2].area". The root has neither part, so its
  // members are named by their key alone.
  std::string path() const {
    if (key_.empty()) return owner_;
    return owner_.empty() ? key_ : owner_ + "." + key_;
  }

  // Does not return, which lets the readers use a value straight after its check and lets
  // operator[] end without a return.
  [[noreturn]] void Fail(std::string_view problem) const {
    if (key_.empty()) plan_.Fail(owner_, problem);
    plan_.Fail(owner_, key_ + " " + std::string(problem));
  }

  // A member written as null counts as found, so the type check of whoever reads it refuses it
  // instead of taking the default.
  std::optional<Entry> Find(std::string_view key) const {
    RequireObject();
    const auto found = json_.find(key);
    if (found == json_.end()) return std::nullopt;
    return Entry(plan_, *found, path(), std::string(key));
  }
  Entry operator[](std::string_view key) const {
    if (auto found = Find(key)) return *found;
    // There is no value to point at, so this entry borrows the parent's JSON just to carry the
    // missing key into the message.
    Entry(plan_, json_, path(), std::string(key)).Fail("is missing");
  }
  // Refuses members other than `known`, so a misspelt name is not silently ignored.
  void Only(std::initializer_list<std::string_view> known) const {
    RequireObject();
    for (const auto& [key, value] : json_.items())
      if (std::find(known.begin(), known.end(), key) == known.end()) plan_.Fail(path(), "unknown entry '" + key + "'");
  }

  std::vector<Entry> Items() const {
    if (!json_.is_array()) Fail("must be a list");
    std::vector<Entry> items;
    // An element carries its index in the owner and has no key, so its own members read as
    // "rooms[2].furniture[0].at".
    for (std::size_t i = 0; i < json_.size(); ++i)
      items.emplace_back(plan_, json_[i], path() + "[" + std::to_string(i) + "]", "");
    return items;
  }

  float Number(float min, float max) const {
    if (!json_.is_number()) Fail("must be a number");
    const double value = json_.get<double>();
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(value >= min && value <= max)) Fail("must be " + Decimal(min) + ".." + Decimal(max));
    return static_cast<float>(value);
  }
  int Whole(int min, int max) const {
    // A number written as 2.0 is refused as well, since JSON keeps it as a floating-point value.
    if (!json_.is_number_integer()) Fail("must be a whole number");
    // Read at 64 bits and checked before it is narrowed, so a huge number fails instead of
    // wrapping into the range.
    const auto value = json_.get<std::int64_t>();
    if (value < min || value > max) Fail("must be " + std::to_string(min) + ".." + std::to_string(max));
    return static_cast<int>(value);
  }
  bool Flag() const {
    if (!json_.is_boolean()) Fail("must be true or false");
    return json_.get<bool>();
  }
  // One of a few names, as the value it stands for.
  template <class E>
  E OneOf(std::initializer_list<std::pair<std::string_view, E>> choices) const {
    const std::string name = Text();
    std::string names;
    for (auto it = choices.begin(); it != choices.end(); ++it) {
      if (it->first == name) return it->second;
      // Collects the names passed over, for the message if none matches: three choices read
      // "pendant, standard or table".
      names += (it == choices.begin() ? "" : std::next(it) == choices.end() ? " or " : ", ") + std::string(it->first);
    }
    Fail("must be " + names);
  }
  std::string Text() const {
    // An empty string is refused like a wrong type, so the names kept in the plan are never empty.
    if (!json_.is_string() || json_.get<std::string>().empty()) Fail("must be a name");
    return json_.get<std::string>();
  }
  // A fixed list of numbers, each within min..max.
  template <int N>
  glm::vec<N, float> Numbers(float min, float max) const {
    // The length is checked first, so the loop below cannot index past the list.
    if (!json_.is_array() || json_.size() != N) Fail("must be a list of " + std::to_string(N) + " numbers");
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i)
      out[i] = Entry(plan_, json_[static_cast<std::size_t>(i)], path(), key_).Number(min, max);
    return out;
  }

 private:
  void RequireObject() const {
    if (!json_.is_object()) Fail("must be an object");
  }

  const HousePlan& plan_;
  const Json& json_;
  std::string owner_, key_;
};

// Beyond any real house; keeps the numbers far from what floats lose.
constexpr float kFar = 1000.0f;

// The angle is optional and defaults to 0; turns either way are accepted.
float Face(const Entry& entry) {
  const auto face = entry.Find("face");
  return face ? face->Number(-360.0f, 360.0f) : 0.0f;
}

// Checking the name here means that HouseMaterials::Get, which throws for an unknown name, can
// later be called with it.
std::string Material(const Entry& entry) {
  std::string name = entry.Text();
  if (!HouseMaterials::Known(name)) entry.Fail("names no material of the house: '" + name + "'");
  return name;
}

// With 'on', the position is an optional small offset; without it, 'at' is required and uses the
// wide range of the plan's coordinates. Unknown members are not refused here: the callers do that
// first, because a lamp allows more of them than a point.
PlanPlace ReadPlace(const Entry& entry, bool onFloor) {
  PlanPlace place;
  place.entry = entry.path();
  if (const auto on = entry.Find("on")) {
    place.on = on->Text();
    if (const auto level = entry.Find("level")) place.level = level->Whole(0, 16);
    if (const auto at = entry.Find("at")) place.at = at->Numbers<2>(-5.0f, 5.0f);
  } else {
    if (!onFloor) entry.Fail("must stand on a piece of furniture: give 'on'");
    place.at = entry["at"].Numbers<2>(-kFar, kFar);
  }
  return place;
}

PlanLamp ReadLamp(const Entry& entry) {
  entry.Only({"kind", "at", "on", "level", "flicker", "intensity"});
  PlanLamp lamp;
  lamp.kind = entry["kind"].OneOf<LampKind>(
      {{"pendant", LampKind::Pendant}, {"standard", LampKind::Standard}, {"table", LampKind::Table}});
  // Only half of the rule: the flag passed to ReadPlace below makes it fail for a table lamp that
  // lacks 'on'.
  if (lamp.kind != LampKind::Table && entry.Find("on")) entry.Fail("only a table lamp stands on furniture");
  lamp.place = ReadPlace(entry, lamp.kind != LampKind::Table);
  if (const auto flicker = entry.Find("flicker")) lamp.flicker = flicker->Flag();
  if (const auto intensity = entry.Find("intensity")) lamp.intensity = intensity->Number(0.0f, 4.0f);
  return lamp;
}

PlanPiece ReadPiece(const Entry& entry) {
  entry.Only({"piece", "name", "at", "face", "hide"});
  PlanPiece piece;
  piece.entry = entry.path();
  const Entry design = entry["piece"];
  piece.piece = design.Text();
  // Looked up only to prove that the design exists; the piece keeps the name, not the design.
  if (!Furniture::Find(piece.piece)) design.Fail("names no piece of the furniture catalogue: '" + piece.piece + "'");
  if (const auto name = entry.Find("name")) piece.name = name->Text();
  piece.at = entry["at"].Numbers<2>(-kFar, kFar);
  piece.face = Face(entry);
  // The place to step out is set only when 'hide' is given, and then 'out' is required.
  if (const auto hide = entry.Find("hide")) {
    hide->Only({"out"});
    piece.hideOut = (*hide)["out"].Numbers<2>(-kFar, kFar);
  }
  return piece;
}

PlanRoom ReadRoom(const Entry& entry, int storeys) {
  entry.Only({"name", "storey", "area", "floor", "walls", "dado", "ceiling", "furniture", "lamps", "books", "items"});
  PlanRoom room;
  room.entry = entry.path();
  room.name = entry["name"].Text();
  // Storeys count from 0, so a plan with two accepts 0 and 1. Read has already refused a plan
  // without storeys, which keeps this range from being empty.
  if (const auto storey = entry.Find("storey")) room.storey = storey->Whole(0, storeys - 1);
  const Entry area = entry["area"];
  const engine::Vec4 corners = area.Numbers<4>(-kFar, kFar);
  room.min = {corners.x, corners.y};
  room.max = {corners.z, corners.w};
  // Swapped corners fail here as well: [4, 0, 0, 3] gives a width of -4. The area [0, 0, 4, 3]
  // passes as 4 by 3 metres.
  if (room.max.x - room.min.x < 1.0f || room.max.y - room.min.y < 1.0f)
    area.Fail("must run from its south-west corner to its north-east corner, at least 1 m each way");
  room.floor = Material(entry["floor"]);
  room.walls = Material(entry["walls"]);
  room.ceiling = Material(entry["ceiling"]);
  if (const auto dado = entry.Find("dado")) room.dado = Material(*dado);
  // Reads an optional list with the given reader, whose return type decides the type of the items.
  // A missing key gives an empty list.
  const auto list = [&](std::string_view key, auto read) {
    using Item = decltype(read(entry));
    std::vector<Item> items;
    if (const auto found = entry.Find(key))
      for (const Entry& item : found->Items()) items.push_back(read(item));
    return items;
  };
  room.furniture = list("furniture", ReadPiece);
  room.lamps = list("lamps", ReadLamp);
  // Books and items share this form, and may lie on the floor or on a piece of furniture.
  const auto point = [](const Entry& item) {
    item.Only({"at", "on", "level"});
    return ReadPlace(item, true);
  };
  room.books = list("books", point);
  room.items = list("items", point);
  return room;
}

PlanDoorway ReadDoorway(const Entry& entry) {
  entry.Only({"between", "at", "width", "door"});
  PlanDoorway doorway;
  doorway.entry = entry.path();
  const Entry between = entry["between"];
  const std::vector<Entry> rooms = between.Items();
  // Must come before the two elements are used below. Whether the rooms exist, or differ, is not
  // checked here.
  if (rooms.size() != 2) between.Fail("must name two rooms");
  doorway.between = {rooms[0].Text(), rooms[1].Text()};
  doorway.at = entry["at"].Number(-kFar, kFar);
  doorway.width = entry["width"].Number(0.6f, 2.5f);
  doorway.door = entry["door"].OneOf<DoorKind>(
      {{"single", DoorKind::Single}, {"double", DoorKind::Double}, {"open", DoorKind::Open}});
  return doorway;
}

PlanWall ReadWall(const Entry& entry, float thickness) {
  entry.Only({"room", "from", "to", "thickness"});
  PlanWall wall;
  wall.entry = entry.path();
  wall.room = entry["room"].Text();
  wall.from = entry["from"].Numbers<2>(-kFar, kFar);
  wall.to = entry["to"].Numbers<2>(-kFar, kFar);
  // Exactly one of the two must hold. From (1, 2) to (5, 2) runs along x and passes; a slanting
  // wall satisfies neither and a wall of no length satisfies both, so one comparison refuses the
  // two cases.
  const bool alongX = wall.from.y == wall.to.y, alongZ = wall.from.x == wall.to.x;
  if (alongX == alongZ) entry.Fail("must run along x or along z, and be longer than nothing");
  const auto given = entry.Find("thickness");
  wall.thickness = given ? given->Number(0.05f, 1.5f) : thickness;
  return wall;
}

PlanStair ReadStair(const Entry& entry) {
  entry.Only({"name", "foot", "top", "width", "direction"});
  PlanStair stair;
  stair.entry = entry.path();
  stair.name = entry["name"].Text();
  // Both ends have the same form, so one reader fills the room and position of either.
  const auto end = [](const Entry& end, std::string& room, Vec2& at) {
    end.Only({"room", "at"});
    room = end["room"].Text();
    at = end["at"].Numbers<2>(-kFar, kFar);
  };
  end(entry["foot"], stair.footRoom, stair.foot);
  end(entry["top"], stair.topRoom, stair.top);
  stair.width = entry["width"].Number(0.7f, 2.5f);
  const Entry direction = entry["direction"];
  stair.direction = direction.Number(0.0f, 270.0f);
  // Within the range above, only the four quarter turns leave no remainder: 135 leaves 45 and is
  // refused.
  if (std::fmod(stair.direction, 90.0f) != 0.0f) direction.Fail("must be 0, 90, 180 or 270");
  return stair;
}

PlanSpawn ReadSpawn(const Entry& entry) {
  entry.Only({"room", "at", "face"});
  PlanSpawn spawn;
  spawn.entry = entry.path();
  spawn.room = entry["room"].Text();
  spawn.at = entry["at"].Numbers<2>(-kFar, kFar);
  spawn.face = Face(entry);
  return spawn;
}

PlanLook ReadLook(const Entry& entry) {
  entry.Only({"ambient", "lamp", "fog", "fogStart", "fogEnd"});
  PlanLook look;
  look.ambient = entry["ambient"].Numbers<3>(0.0f, 1.0f);
  look.lamp = entry["lamp"].Numbers<3>(0.0f, 1.0f);
  look.fog = entry["fog"].Numbers<3>(0.0f, 1.0f);
  look.fogStart = entry["fogStart"].Number(0.0f, 100.0f);
  const Entry end = entry["fogEnd"];
  look.fogEnd = end.Number(0.0f, 100.0f);
  // Equal values are refused too, so the fog's span is always longer than nothing.
  if (look.fogEnd <= look.fogStart) end.Fail("must lie beyond fogStart");
  return look;
}

// The nesting of a JSON text, counted before it is parsed: a deep file is refused, never built.
bool NestsDeeperThan(std::string_view text, int limit) {
  // Brackets inside strings do not count, and an escaped quote does not end a string. With a limit
  // of 2, the text "[[[" is refused at its third bracket. Whether brackets match is left to the
  // parser.
  int depth = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

// Builds messages such as "house.json: rooms[2]: area is missing". An empty entry stands for the
// file as a whole, and its part is left out.
void HousePlan::Fail(std::string_view entry, std::string_view problem) const {
  std::string message = file + ": ";
  if (!entry.empty()) message += std::string(entry) + ": ";
  throw HousePlanError(message + std::string(problem));
}

// A storey begins at the underside of its floor. With levels 0 and 3.0 and floors 0.2 thick, a
// height of 2.9 belongs to storey 1 and 2.5 to storey 0. Levels rise, so the last match is the
// highest; anything below the ground floor also gives 0.
int HousePlan::StoreyAt(float y) const {
  int storey = 0;
  for (std::size_t i = 1; i < storeys.size(); ++i)
    if (y >= storeys[i].level - floorThickness) storey = static_cast<int>(i);
  return storey;
}

// The pointer leads into `rooms`, so it holds only until that list changes.
const PlanRoom* HousePlan::FindRoom(std::string_view name) const {
  for (const PlanRoom& room : rooms)
    if (room.name == name) return &room;
  return nullptr;
}

const std::string* HousePlan::FreeSkin(std::string_view storyMaterial) const {
  for (const PlanSkin& skin : skins)
    if (skin.story == storyMaterial) return &skin.free;
  return nullptr;
}

HousePlan HousePlan::Read(std::string_view text, std::string file) {
  HousePlan plan;
  // Set before anything can fail, since every message starts with it.
  plan.file = std::move(file);
  // Done before parsing, so deep nesting never reaches the parser.
  if (NestsDeeperThan(text, kMaxDepth)) plan.Fail("", "nested deeper than " + std::to_string(kMaxDepth) + " levels");
  Json json;
  try {
    json = engine::Assets::ParseJson(text);
  } catch (const std::invalid_argument& e) {
    // Turns the parser's error into a HousePlanError, so bad syntax is reported like a bad entry.
    plan.Fail("", e.what());
  }
  const Entry root(plan, json, "", "");
  root.Only(
      {"structure", "storeys", "navigation", "looks", "skins", "rooms", "doorways", "walls", "stairs", "spawnPoints"});

  const Entry structure = root["structure"];
  structure.Only({"wall", "floor", "doorHeight"});
  plan.wallThickness = structure["wall"].Number(0.05f, 0.5f);
  plan.floorThickness = structure["floor"].Number(0.1f, 1.0f);
  const Entry storeys = root["storeys"];
  // Each level is the one below plus its height and one floor: heights of 2.8 and 2.6 with floors
  // of 0.2 put the storeys at 0 and 3.0. `lowest` starts at the greatest height allowed, so the
  // first storey can only lower it.
  float level = 0.0f, lowest = 5.0f;
  for (const Entry& entry : storeys.Items()) {
    entry.Only({"name", "height"});
    PlanStorey storey{entry["name"].Text(), entry["height"].Number(2.2f, 5.0f), level, entry.path()};
    level += storey.height + plan.floorThickness;
    lowest = std::min(lowest, storey.height);
    plan.storeys.push_back(std::move(storey));
  }
  if (plan.storeys.empty()) storeys.Fail("must list at least the ground floor");
  // Read only now because the lowest storey limits it: 2.6 allows doors up to 2.5. Storeys are at
  // least 2.2 high, so the limit stays above 1.8.
  plan.doorHeight = structure["doorHeight"].Number(1.8f, lowest - 0.1f);

  const Entry navigation = root["navigation"];
  navigation.Only({"cellSize", "agentRadius", "agentHeight", "agentClimb", "maxSlope"});
  plan.navigation.cellSize = navigation["cellSize"].Number(0.05f, 0.5f);
  plan.navigation.agentRadius = navigation["agentRadius"].Number(0.1f, 1.0f);
  // Capped by the door height, so the agent is never taller than a doorway.
  plan.navigation.agentHeight = navigation["agentHeight"].Number(1.0f, plan.doorHeight);
  plan.navigation.agentClimb = navigation["agentClimb"].Number(0.0f, 0.5f);
  if (const auto slope = navigation.Find("maxSlope")) plan.navigation.maxSlope = slope->Number(10.0f, 60.0f);

  const Entry looks = root["looks"];
  looks.Only({"story", "free"});
  plan.story = ReadLook(looks["story"]);
  plan.free = ReadLook(looks["free"]);

  for (const Entry& entry : root["skins"].Items()) {
    entry.Only({"story", "free"});
    PlanSkin skin{Material(entry["story"]), Material(entry["free"])};
    // FreeSkin returns the first match, so a second skin for the same story material would never
    // be used.
    if (plan.FreeSkin(skin.story)) entry["story"].Fail("has a free look already: '" + skin.story + "'");
    plan.skins.push_back(std::move(skin));
  }
  for (const Entry& entry : root["rooms"].Items()) {
    PlanRoom room = ReadRoom(entry, static_cast<int>(plan.storeys.size()));
    // Other entries refer to rooms by name and FindRoom stops at the first match, so a repeated
    // name would hide the later room.
    if (plan.FindRoom(room.name)) entry["name"].Fail("is taken by another room: '" + room.name + "'");
    plan.rooms.push_back(std::move(room));
  }
  for (const Entry& entry : root["doorways"].Items()) plan.doorways.push_back(ReadDoorway(entry));
  // Walls and stairs may be left out; the other lists must be present, though only the storeys are
  // required here to be non-empty.
  if (const auto walls = root.Find("walls"))
    for (const Entry& entry : walls->Items()) plan.walls.push_back(ReadWall(entry, plan.wallThickness));
  if (const auto stairs = root.Find("stairs"))
    for (const Entry& entry : stairs->Items()) plan.stairs.push_back(ReadStair(entry));
  for (const Entry& entry : root["spawnPoints"].Items()) plan.spawnPoints.push_back(ReadSpawn(entry));
  return plan;
}

}  // namespace app::scenes
