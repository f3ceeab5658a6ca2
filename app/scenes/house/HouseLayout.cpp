/*
 * Turns a house plan into flat lists of what stands in the house: panels to draw, solid bodies,
 * furniture, doors, stairs, lamps and the points play needs, in world metres. Loading reads the
 * plan's text and hands it to a one-use worker, which checks the plan as it goes and stops at the
 * first error, naming the entry at fault. Stairs and doorways are settled first, because floors,
 * ceilings and walls are cut around them. Furniture follows room by room, before the lamps and
 * points that may stand on it or must keep clear of it. The shipped house is laid once and shared
 * by its callers.
 */
#include "app/scenes/house/HouseLayout.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include "app/scenes/house/StairFlight.h"
#include "engine/core/Assets.h"
#include "engine/navigation/NavMesh.h"
#include "game/gameplay/BigDoor.h"

namespace app::scenes {
namespace {

using engine::Pose;
using engine::Vec2;
using engine::Vec3;
using Box = HouseLayout::Box;

// Slack for comparing lengths in metres, so that rooms, stairs and openings that merely touch do
// not count as overlapping through rounding.
constexpr float kEpsilon = 1e-3f;
constexpr float kFar = 1000.0f;       // beyond any house
constexpr float kSlopeMargin = 1.0f;  // degrees a stair keeps below the navigation's steepest
constexpr float kDadoTop = 0.9f;
constexpr float kFrame = 0.08f;        // width of a door frame's jambs and head
constexpr float kPointMargin = 0.3f;   // a floor point keeps this far from walls and solid furniture
constexpr float kStairLanding = 0.8f;  // of floor before a stair's foot and beyond its top
constexpr float kHideReach = 1.2f;     // a hiding place's way out lies this near the piece

// Rounds to hundredths for the error messages: 0.756 becomes "0.76", and 0.5 stays "0.5".
std::string Decimal(float value) {
  std::ostringstream text;
  text << std::round(value * 100.0f) / 100.0f;
  return text.str();
}

// Plan positions are seen from above, so the y of a Vec2 becomes the world's z here; the height is
// passed apart.
Pose OnFloor(Vec2 at, float face, float height) {
  return {Vec3(at.x, height, at.y), engine::EulerToQuat({0.0f, face, 0.0f})};
}

// A rectangle of floor seen from above.
struct Area {
  Vec2 min{0.0f}, max{0.0f};

  // Two areas that share only an edge, or overlap by less than kEpsilon, do not overlap, so pieces
  // may stand side by side.
  bool Overlaps(const Area& other) const {
    return min.x < other.max.x - kEpsilon && other.min.x < max.x - kEpsilon && min.y < other.max.y - kEpsilon &&
           other.min.y < max.y - kEpsilon;
  }
  Area Grown(float by) const { return {min - Vec2(by), max + Vec2(by)}; }
  bool Holds(Vec2 p) const { return p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y; }
};

// What is left of `area` with `holes` cut out of it, as rectangles.
std::vector<Area> CutOut(const Area& area, const std::vector<Area>& holes) {
  // Each hole is cut from whatever the holes before it left, so overlapping holes do no harm. A 4
  // x 4 area with a hole from (1, 1) to (2, 3) leaves a south strip 4 x 1, a north strip 4 x 1, a
  // west piece 1 x 2 and an east piece 2 x 2: 14 square metres of the 16.
  std::vector<Area> pieces{area};
  for (const Area& hole : holes) {
    std::vector<Area> next;
    for (const Area& piece : pieces) {
      if (!piece.Overlaps(hole)) {
        next.push_back(piece);
        continue;
      }
      // The hole is clipped to this piece first; otherwise the strips around it would reach beyond
      // the piece.
      const Vec2 low = glm::max(piece.min, hole.min), high = glm::min(piece.max, hole.max);
      const auto keep = [&](Area a) {
        // Drops strips without real width, as when the hole reaches the piece's own edge.
        if (a.max.x - a.min.x > kEpsilon && a.max.y - a.min.y > kEpsilon) next.push_back(a);
      };
      keep({piece.min, {piece.max.x, low.y}});         // south of the hole
      keep({{piece.min.x, high.y}, piece.max});        // north
      keep({{piece.min.x, low.y}, {low.x, high.y}});   // west
      keep({{high.x, low.y}, {piece.max.x, high.y}});  // east
    }
    pieces = std::move(next);
  }
  return pieces;
}

// The four sides of a room: the axis its wall runs along, where it stands, which way the room
// lies from it.
enum class Side { South, North, West, East };
constexpr Side kSides[] = {Side::South, Side::North, Side::West, Side::East};

bool RunsAlongX(Side side) { return side == Side::South || side == Side::North; }

Side Opposite(Side side) {
  switch (side) {
    case Side::South: return Side::North;
    case Side::North: return Side::South;
    case Side::West: return Side::East;
    case Side::East: return Side::West;
  }
  return side;
}

// A wall's line and extent: along x at z = line (south, north) or along z at x = line.
struct Edge {
  float line = 0.0f;
  float from = 0.0f, to = 0.0f;
  float inward = 1.0f;  // +1: the room lies toward growing z (or x) from the line
};

// The four edges are the room's rectangle itself, which is the middle line of its walls:
// neighbours share the line, and each builds its own half of the wall inward from it.
Edge EdgeOf(const PlanRoom& room, Side side) {
  switch (side) {
    case Side::South: return {room.min.y, room.min.x, room.max.x, 1.0f};
    case Side::North: return {room.max.y, room.min.x, room.max.x, -1.0f};
    case Side::West: return {room.min.x, room.min.y, room.max.y, 1.0f};
    case Side::East: return {room.max.x, room.min.y, room.max.y, -1.0f};
  }
  return {};
}

// A box along a side: `from..to` along the wall, `y0..y1` up, `depth` into the room from `offset`
// off the wall's line.
Box AlongSide(Side side, const Edge& edge, float from, float to, float y0, float y1, float offset, float depth) {
  // Inward carries the sign, so one formula serves all four sides. On a north wall at z = 5,
  // offset 0 and depth 0.1 put the box's middle at 5 - 0.05 = 4.95, inside the room.
  const float across = edge.line + edge.inward * (offset + depth * 0.5f);
  const float middle = (from + to) * 0.5f, length = to - from;
  if (RunsAlongX(side)) return {{middle, (y0 + y1) * 0.5f, across}, {length, y1 - y0, depth}};
  return {{across, (y0 + y1) * 0.5f, middle}, {depth, y1 - y0, length}};
}

// A doorway's stretch in world coordinates along the wall's axis, not measured from the wall's
// start.
struct Opening {
  float from, to;
};

// A doorway as the stairs see it: the stretch of wall it opens in each of its rooms.
struct Cut {
  int room = 0;
  Area opening;  // the gap in the wall, as thick as the wall
  std::size_t doorway = 0;
};

// A stair as laid out, before its steps are drawn.
struct Flight {
  // The plan pointer refers into the stairs of the layout's own plan, so that list must not change
  // while flights are in use.
  StairFlight flight;
  int foot = 0, top = 0;
  const PlanStair* plan = nullptr;

  Area covers() const { return {flight.min(), flight.max()}; }
};

// Good for a single run: Run moves the finished layout out, and the members' indices and pointers
// mean nothing afterwards.
class Layer {
 public:
  explicit Layer(HousePlan plan) { out_.plan = std::move(plan); }

  // The order matters. Doorways add one portal each, in plan order, and CheckDoubleDoorsApart
  // pairs portals with doorways by index, so it must run before LayStair appends the stairs'
  // portals. LayRoom needs flights_ and openings_ complete to cut its floors and walls. Spawn
  // points come after the rooms because CheckFloorPoint tests them against the furniture laid
  // there.
  HouseLayout Run() {
    CheckRooms();
    for (const PlanStair& stair : plan().stairs) PlaceStair(stair);
    for (std::size_t i = 0; i < plan().doorways.size(); ++i) PlaceDoorway(i);
    CheckDoubleDoorsApart();
    for (const Flight& flight : flights_) CheckStairDoorways(flight);
    for (std::size_t r = 0; r < plan().rooms.size(); ++r) LayRoom(static_cast<int>(r));
    for (const Flight& flight : flights_) LayStair(flight);
    for (const PlanWall& wall : plan().walls) LayFreeWall(wall);
    for (const PlanSpawn& spawn : plan().spawnPoints) {
      const int room = RoomIndex(spawn.room, spawn.entry, "room");
      CheckFloorPoint(room, spawn.at, spawn.entry);
      out_.spawnPoints.push_back({room, OnFloor(spawn.at, spawn.face, Level(room))});
    }
    CheckCount("spawn points", static_cast<int>(out_.spawnPoints.size()), HousePlan::kMinSpawnPoints);
    CheckCount("book points", static_cast<int>(out_.bookPoints.size()), HousePlan::kMinBookPoints);
    CheckCount("item points", static_cast<int>(out_.itemPoints.size()), HousePlan::kMinItemPoints);
    return std::move(out_);
  }

 private:
  const HousePlan& plan() const { return out_.plan; }
  // Each room builds half the wall's thickness on its own side of the shared line, so two
  // neighbours together make a whole wall.
  float Half() const { return plan().wallThickness * 0.5f; }
  const PlanRoom& Room(int index) const { return plan().rooms.at(static_cast<std::size_t>(index)); }
  float Level(int room) const { return plan().StoreyOf(Room(room)).level; }
  float Height(int room) const { return plan().StoreyOf(Room(room)).height; }

  // Names are matched exactly and the first match wins. Fail must not return, since no index
  // follows it.
  int RoomIndex(std::string_view name, std::string_view entry, std::string_view field) const {
    for (std::size_t i = 0; i < plan().rooms.size(); ++i)
      if (plan().rooms[i].name == name) return static_cast<int>(i);
    plan().Fail(entry, std::string(field) + " names no room of the house: '" + std::string(name) + "'");
  }

  // Compares each pair of rooms on a storey once. The overlap must exceed kEpsilon both ways, so
  // neighbours sharing a wall line pass, and rooms above one another are not compared.
  void CheckRooms() const {
    const auto& rooms = plan().rooms;
    for (std::size_t i = 0; i < rooms.size(); ++i)
      for (std::size_t j = 0; j < i; ++j) {
        if (rooms[i].storey != rooms[j].storey) continue;
        const Vec2 low = glm::max(rooms[i].min, rooms[j].min), high = glm::min(rooms[i].max, rooms[j].max);
        if (high.x - low.x > kEpsilon && high.y - low.y > kEpsilon)
          plan().Fail(rooms[i].entry, "overlaps " + rooms[j].entry + " '" + rooms[j].name + "'");
      }
  }

  void CheckCount(std::string_view what, int count, int least) const {
    if (count < least)
      plan().Fail("", "too few " + std::string(what) + ": " + std::to_string(count) + ", the house needs at least " +
                          std::to_string(least));
  }

  // Using a leaf of a double door opens every leaf within BigDoor::kNearby of the point aimed at,
  // so two double doors closer than that would open together.
  void CheckDoubleDoorsApart() const {
    // The box around a turned leaf, along the world's axes: the extents of its three half sides,
    // each rotated and made positive, are added up.
    const auto bounds = [&](int leaf) {
      const HouseLayout::Leaf& l = out_.leaves[static_cast<std::size_t>(leaf)];
      const Vec3 half = l.size * 0.5f;
      const Vec3 extent = glm::abs(l.pose.rotation * Vec3(half.x, 0.0f, 0.0f)) +
                          glm::abs(l.pose.rotation * Vec3(0.0f, half.y, 0.0f)) +
                          glm::abs(l.pose.rotation * Vec3(0.0f, 0.0f, half.z));
      return std::pair{l.pose.position - extent, l.pose.position + extent};
    };
    const auto& portals = out_.portals;
    // The same index serves portals and doorways; this holds only while no stair has added its
    // portal.
    for (std::size_t i = 0; i < portals.size(); ++i)
      for (std::size_t j = 0; j < i; ++j) {
        if (plan().doorways[i].door != DoorKind::Double || plan().doorways[j].door != DoorKind::Double) continue;
        float nearest = std::numeric_limits<float>::max();
        for (const int a : portals[i].leaves)
          for (const int b : portals[j].leaves) {
            const auto [lowA, highA] = bounds(a);
            const auto [lowB, highB] = bounds(b);
            // On each axis the gap between two boxes is negative where they overlap, and is raised
            // to zero. Gaps of 3 along x and 4 along z make a distance of 5; boxes that touch or
            // overlap give 0.
            nearest = std::min(nearest, glm::length(glm::max(Vec3(0.0f), glm::max(lowA - highB, lowB - highA))));
          }
        if (nearest <= BigDoor::kNearby)
          plan().Fail(plan().doorways[i].entry, "its double door is " + Decimal(nearest) + " m from the double door of " +
                                                    plan().doorways[j].entry + "; double doors keep " +
                                                    Decimal(BigDoor::kNearby) + " m apart, or using one opens both");
      }
  }

  // Whether `area` lies within the room's walls.
  bool Holds(const PlanRoom& room, const Area& area) const {
    return Inside(room, area.min, 0.0f) && Inside(room, area.max, 0.0f);
  }

  // Checks a stair against its rooms and the navigation, before anything is laid.
  void PlaceStair(const PlanStair& stair) {
    const int foot = RoomIndex(stair.footRoom, stair.entry, "foot");
    const int top = RoomIndex(stair.topRoom, stair.entry, "top");
    // Storeys are counted by index, so a stair climbs exactly one; the rise below is then the
    // difference of the two floor levels.
    if (Room(top).storey != Room(foot).storey + 1)
      plan().Fail(stair.entry, "top must be a room of the storey above the foot's");
    const float yaw = glm::radians(stair.direction);
    // Rounding clears the tiny errors of sine and cosine at quarter turns: 90 degrees gives along
    // (1, 0) and across (0, -1) exactly.
    const Vec2 along(std::round(std::sin(yaw)), std::round(std::cos(yaw))), across(along.y, -along.x);
    const Vec2 way = stair.top - stair.foot;
    // The part of foot-to-top that follows the direction. It is negative when the top lies behind
    // the foot, and the next test rejects that as well as any drift sideways.
    const float run = glm::dot(way, along);
    if (run < kEpsilon || std::abs(glm::dot(way, across)) > kEpsilon)
      plan().Fail(stair.entry, "top must lie straight ahead of the foot, the way of its direction");
    const StairFlight flight(stair.foot, stair.direction, run, Level(top) - Level(foot), stair.width, Level(foot));

    const engine::NavBakeSettings& bake = plan().navigation;
    // The margin keeps the ramp off the very limit: with a steepest slope of 45 degrees, a ramp
    // above 44 is refused.
    if (flight.steepest() > bake.maxSlope - kSlopeMargin)
      plan().Fail(stair.entry, "is too steep for the navigation: its ramp rises at " + Decimal(flight.steepest()) +
                                   " degrees, and its agents climb at most " + Decimal(bake.maxSlope - kSlopeMargin));
    // Three cells of mesh left between its sides, wherever the bake's grid falls.
    const float narrowest = 2.0f * bake.agentRadius + 3.0f * bake.cellSize;
    // With an agent radius of 0.3 and cells of 0.1, the least width is 0.6 + 0.3 = 0.9 m.
    if (stair.width < narrowest - kEpsilon)
      plan().Fail(stair.entry, "is too narrow for the navigation: " + Decimal(stair.width) +
                                   " m, and its agents need " + Decimal(narrowest));
    const Area covers{flight.min(), flight.max()};
    const Vec2 side = across * (stair.width * 0.5f);
    // A strip as wide as the stair between two points on its middle line. Taking min and max of
    // both ends makes it a proper area whichever way the stair runs.
    const auto span = [&](Vec2 a, Vec2 b) { return Area{glm::min(a - side, b + side), glm::max(a - side, b + side)}; };
    // The footprint is tested in both rooms, since it takes floor from the lower one and opens the
    // floor of the upper one. The landings are tested apart, each only in the room where it lies.
    if (!Holds(Room(foot), covers) || !Holds(Room(foot), span(stair.foot - along * kStairLanding, stair.foot)))
      plan().Fail(stair.entry, "must stand inside the room '" + stair.footRoom + "', with " + Decimal(kStairLanding) +
                                   " m of its floor before the foot");
    if (!Holds(Room(top), covers) || !Holds(Room(top), span(stair.top, stair.top + along * kStairLanding)))
      plan().Fail(stair.entry, "must come up inside the room '" + stair.topRoom + "', with " + Decimal(kStairLanding) +
                                   " m of its floor beyond the top");
    // Only stairs with the same foot room or the same top room are compared here, against those
    // placed before, so each such pair is met once.
    for (const Flight& other : flights_)
      if ((other.foot == foot || other.top == top) && other.covers().Overlaps(covers))
        plan().Fail(stair.entry, "runs into " + other.plan->entry);
    flights_.push_back({flight, foot, top, &stair});
  }

  // A stair must not stand in a doorway of its room below, nor open the floor before one above.
  void CheckStairDoorways(const Flight& flight) const {
    // An opening reaches only half a wall's thickness into its room, where a stair can hardly
    // stand. Growing it by 5 cm catches a stair set right against the doorway.
    for (const Cut& cut : cuts_)
      if ((cut.room == flight.foot || cut.room == flight.top) && cut.opening.Grown(0.05f).Overlaps(flight.covers()))
        plan().Fail(flight.plan->entry, "blocks " + plan().doorways[cut.doorway].entry);
  }

  void LayStair(const Flight& laid) {
    const StairFlight& flight = laid.flight;
    const Vec2 foot = laid.plan->foot, middle = foot + flight.along() * (flight.run() * 0.5f);
    // The probe points lie 3 cm beyond the stair's sides: for a stair 1 m wide, 0.53 m from its
    // middle line. A point that falls outside the room's walls marks that side as closed.
    const Vec2 side = flight.across() * (flight.width() * 0.5f + 0.03f);
    // A side runs along a wall where a step past it leaves the room.
    const auto open = [&](int room, Vec2 past) { return Inside(Room(room), past, 0.0f); };
    flight.Lay(out_, laid.foot, {open(laid.foot, middle - side), open(laid.foot, middle + side)});
    // The well begins at the lower room's ceiling height. Its third flag asks whether there is
    // still floor behind the foot's end, which the lower flight does not need.
    flight.LayWell(
        out_, laid.top, Level(laid.foot) + Height(laid.foot),
        {open(laid.top, middle - side), open(laid.top, middle + side), open(laid.top, foot - flight.along() * 0.03f)});
    // A stair links its two rooms just as a doorway does, but has no leaves.
    out_.portals.push_back({laid.foot, laid.top, {}});
    out_.stairs.push_back({laid.plan->name, laid.foot, laid.top, flight.Bottom(), flight.Top(), flight.width(),
                           flight.min(), flight.max()});
  }

  // Finds the wall two rooms share and cuts the doorway into both.
  void PlaceDoorway(std::size_t index) {
    const PlanDoorway& doorway = plan().doorways[index];
    const int a = RoomIndex(doorway.between[0], doorway.entry, "between");
    const int b = RoomIndex(doorway.between[1], doorway.entry, "between");
    if (a == b) plan().Fail(doorway.entry, "between must name two different rooms");
    if (Room(a).storey != Room(b).storey) plan().Fail(doorway.entry, "between must name two rooms of one storey");
    std::optional<Side> shared;
    Edge edge;
    // A wall is shared where a side of one room lies on the same line as the opposite side of the
    // other and their extents overlap. If one runs 0..4 and the other 2..6, the shared stretch is
    // 2..4. Rooms of a storey do not overlap, as CheckRooms has made sure, so at most one side can
    // match.
    for (const Side side : kSides) {
      const Edge mine = EdgeOf(plan().rooms[static_cast<std::size_t>(a)], side);
      const Edge theirs = EdgeOf(plan().rooms[static_cast<std::size_t>(b)], Opposite(side));
      if (std::abs(mine.line - theirs.line) > kEpsilon) continue;
      const float from = std::max(mine.from, theirs.from), to = std::min(mine.to, theirs.to);
      if (to - from <= kEpsilon) continue;
      shared = side;
      edge = {mine.line, from, to, mine.inward};
    }
    if (!shared)
      plan().Fail(doorway.entry, "'" + doorway.between[0] + "' and '" + doorway.between[1] + "' share no wall");
    // Leaves room at each end for the half wall that meets it there and for the door frame. With
    // walls 0.2 m thick that is 0.18, so on a shared stretch 2..4 the opening must stay within
    // 2.18..3.82.
    const float margin = Half() + kFrame;
    const Opening opening{doorway.at - doorway.width * 0.5f, doorway.at + doorway.width * 0.5f};
    if (opening.from < edge.from + margin || opening.to > edge.to - margin)
      plan().Fail(doorway.entry, "at must keep the opening within the wall the rooms share, " + Decimal(edge.from) +
                                     ".." + Decimal(edge.to) + ", clear of its ends");
    const Side side = *shared;
    // The opening goes into both rooms' lists under their opposite sides, because each room later
    // builds its own half of the wall and must leave the same gap.
    for (const auto& [room, wall] : {std::pair{a, side}, std::pair{b, Opposite(side)}}) {
      std::vector<Opening>& cut = openings_[{room, wall}];
      // Two openings need at least two frame widths, 0.16 m, of wall between them, so that their
      // jambs do not meet.
      for (const Opening& taken : cut)
        if (opening.from < taken.to + 2 * kFrame && taken.from < opening.to + 2 * kFrame)
          plan().Fail(doorway.entry, "runs into another doorway of the same wall");
      cut.push_back(opening);
      // Only the x and z of this box are used; the heights 0 and 1 are fillers. It is this room's
      // half of the gap.
      const Box gap = AlongSide(wall, EdgeOf(Room(room), wall), opening.from, opening.to, 0.0f, 1.0f, 0.0f, Half());
      const Vec2 middle(gap.centre.x, gap.centre.z), half = Vec2(gap.size.x, gap.size.z) * 0.5f;
      cuts_.push_back({room, {middle - half, middle + half}, index});
    }
    LayDoorway(doorway, a, b, side, edge.line, opening);
  }

  // Laid once for both rooms and filed under the first one the plan names. The line is the middle
  // of the whole wall, so everything here is centred in its thickness. Frame and threshold are
  // panels only; no solid body is laid for them.
  void LayDoorway(const PlanDoorway& doorway, int room, int other, Side side, float line, Opening opening) {
    const float t = plan().wallThickness, h = plan().doorHeight, level = Level(room);
    const bool alongX = RunsAlongX(side);
    const auto at = [&](float along, float y) {
      return alongX ? Vec3(along, level + y, line) : Vec3(line, level + y, along);
    };
    const auto size = [&](float along, float up, float through) {
      return alongX ? Vec3(along, up, through) : Vec3(through, up, along);
    };
    // The frame covers the wall's cut ends and the gap between the two rooms' papers, standing a
    // little into the opening so that no face of it lies in the plane of a cut end.
    const float frameDepth = t + 0.03f, reveal = 0.015f, width = kFrame + reveal;
    // Each jamb reaches from 8 cm outside the opening's edge to 1.5 cm inside it, and rises as
    // high as the top of the head piece laid next.
    for (const float edgeAt :
         {opening.from - kFrame * 0.5f + reveal * 0.5f, opening.to + kFrame * 0.5f - reveal * 0.5f})
      Panel(room, {at(edgeAt, (h + kFrame) * 0.5f), size(width, h + kFrame, frameDepth)}, "Trim");
    Panel(room,
          {at(doorway.at, h - reveal + width * 0.5f), size(opening.to - opening.from + 2 * kFrame, width, frameDepth)},
          "Trim");
    Panel(room, {at(doorway.at, 0.006f), size(opening.to - opening.from, 0.012f, t)}, "Trim");
    // Open doorways get a portal too, so this comes before the early return. The reference stays
    // valid because nothing more is added to the portals within this method.
    HouseLayout::Portal& portal = out_.portals.emplace_back(
        HouseLayout::Portal{room, other, {}, {at(doorway.at, h * 0.5f), size(opening.to - opening.from, h, t)}});
    if (doorway.door == DoorKind::Open) return;

    // Leaves fill the opening less a hair at the jambs; they face along the wall's normal.
    const float yaw = alongX ? 0.0f : 90.0f;
    // A double door 1.6 m wide gets two leaves of 0.79 m, centred 0.4 and 1.2 m from the opening's
    // start.
    const float span = opening.to - opening.from;
    const int count = doorway.door == DoorKind::Double ? 2 : 1;
    const float leafWidth = span / static_cast<float>(count) - 0.01f;
    const std::string& a = doorway.between[0];
    const std::string& b = doorway.between[1];
    for (int i = 0; i < count; ++i) {
      const float along = opening.from + (static_cast<float>(i) + 0.5f) * span / static_cast<float>(count);
      HouseLayout::Leaf leaf;
      leaf.name = count == 1 ? "Door " + a + " - " + b : "Door " + a + " - " + b + (i == 0 ? " (left)" : " (right)");
      leaf.room = room;
      leaf.pose = {at(along, (h - 0.01f) * 0.5f), engine::EulerToQuat({0.0f, yaw, 0.0f})};
      leaf.size = {leafWidth, h - 0.01f, t};
      leaf.big = count == 2;
      // The two leaves of a double door meet at their knobs, in the middle of the opening.
      const Vec3 across = leaf.pose.rotation * Vec3(1.0f, 0.0f, 0.0f);
      // Compares the way from the leaf to the opening's middle with the leaf's own x axis after
      // turning, rather than counting on i, so the sign is right for walls along either axis. The
      // level is taken off because at() adds it again.
      if (leaf.big && glm::dot(at(doorway.at, leaf.pose.position.y - level) - leaf.pose.position, across) < 0.0f)
        leaf.knob = -1.0f;
      // The index is taken before the leaf is added, so it is the leaf's place in the list.
      portal.leaves.push_back(static_cast<int>(out_.leaves.size()));
      out_.leaves.push_back(std::move(leaf));
    }
  }

  void Panel(int room, Box box, std::string_view material) { out_.panels.push_back({room, box, material}); }

  void LayRoom(int index) {
    const PlanRoom& room = plan().rooms[static_cast<std::size_t>(index)];
    // H is the ceiling's height in the world, not above the floor, while the heights passed to the
    // wall helper below are measured from the floor.
    const float level = Level(index), H = level + Height(index), t = Half();
    // The floor is open over a stair that comes up into the room, the ceiling over one that goes up.
    std::vector<Area> wells, shafts;
    for (const Flight& flight : flights_) {
      if (flight.top == index) wells.push_back(flight.covers());
      if (flight.foot == index) shafts.push_back(flight.covers());
    }
    // Upper floors use the plan's thickness, the ground floor a fixed 0.2 m. Either way the slab
    // hangs below the level, so the surface walked on stays at the level itself.
    const float slab = room.storey == 0 ? 0.2f : plan().floorThickness;
    HouseLayout::Body floor{"Floor", index, Pose{}, {}, engine::NavMesh::kWalkable};
    // The drawn sheet and the solid slab are cut alike and both have their top at the floor level,
    // so what is seen and what is stood on agree. The ceiling does the same upward from H.
    for (const Area& piece : CutOut({room.min, room.max}, wells)) {
      const Vec2 size = piece.max - piece.min, middle = (piece.min + piece.max) * 0.5f;
      Panel(index, {{middle.x, level - 0.01f, middle.y}, {size.x, 0.02f, size.y}}, room.floor);
      floor.boxes.push_back({{middle.x, level - slab * 0.5f, middle.y}, {size.x, slab, size.y}});
    }
    out_.bodies.push_back(std::move(floor));
    HouseLayout::Body ceiling{"Ceiling", index, Pose{}, {}, HouseLayout::kNoNavigation};
    for (const Area& piece : CutOut({room.min, room.max}, shafts)) {
      const Vec2 size = piece.max - piece.min, middle = (piece.min + piece.max) * 0.5f;
      Panel(index, {{middle.x, H + 0.01f, middle.y}, {size.x, 0.02f, size.y}}, room.ceiling);
      ceiling.boxes.push_back({{middle.x, H + 0.1f, middle.y}, {size.x, 0.2f, size.y}});
    }
    out_.bodies.push_back(std::move(ceiling));

    HouseLayout::Body walls{"Walls", index, Pose{}, {}, engine::NavMesh::kNotWalkable};
    for (const Side side : kSides) {
      const Edge edge = EdgeOf(room, side);
      // A side without doorways yields an empty list here. The copy is sorted because the plan may
      // name doorways in any order, and the walk along the wall below needs them from start to
      // end.
      std::vector<Opening> cuts = openings_[{index, side}];
      std::sort(cuts.begin(), cuts.end(), [](const Opening& x, const Opening& y) { return x.from < y.from; });
      float from = edge.from;
      // Builds one stretch of wall from y0 above the floor up to the ceiling; empty stretches are
      // skipped. Dado and trim start at the wall's face, t from the line, and differ in depth so
      // that the rail and skirting stand out before the dado.
      const auto wall = [&](float a, float b, float y0) {
        if (b - a < kEpsilon) return;
        const Box core = AlongSide(side, edge, a, b, level + y0, H, 0.0f, t);
        walls.boxes.push_back(core);
        Panel(index, core, room.walls);
        if (room.dado && y0 < kDadoTop)
          Panel(index, AlongSide(side, edge, a, b, level, level + kDadoTop, t, 0.015f), *room.dado);
        // Skirting and dado rail belong only to stretches that stand on the floor, not to the
        // piece above a door.
        if (y0 < kEpsilon) {
          Panel(index, AlongSide(side, edge, a, b, level, level + 0.14f, t, 0.03f), "Trim");
          if (room.dado)
            Panel(index, AlongSide(side, edge, a, b, level + kDadoTop - 0.02f, level + kDadoTop + 0.04f, t, 0.035f),
                  "Trim");
        }
      };
      // For a wall 0..5 with an opening 2..3, this lays 0..2 from the floor, 2..3 above the door,
      // and the call after the loop lays 3..5.
      for (const Opening& cut : cuts) {
        wall(from, cut.from, 0.0f);
        wall(cut.from, cut.to, plan().doorHeight);
        from = cut.to;
      }
      wall(from, edge.to, 0.0f);
    }
    out_.bodies.push_back(std::move(walls));

    // LayPiece adds exactly one entry per piece of furniture, in plan order, and lamps add none.
    // So Place can find the room's piece i at firstPiece_ + i, provided all the furniture is laid
    // before the lamps and points.
    firstPiece_ = out_.pieces.size();
    for (const PlanPiece& piece : room.furniture) LayPiece(index, piece);
    for (const PlanLamp& lamp : room.lamps) LayLamp(index, lamp);
    for (const PlanPlace& place : room.books) out_.bookPoints.push_back({index, Place(index, place)});
    for (const PlanPlace& place : room.items) out_.itemPoints.push_back({index, Place(index, place)});
  }

  void LayFreeWall(const PlanWall& wall) {
    const int index = RoomIndex(wall.room, wall.entry, "room");
    const PlanRoom& room = plan().rooms[static_cast<std::size_t>(index)];
    const Vec2 low = glm::min(wall.from, wall.to), high = glm::max(wall.from, wall.to);
    // Half the thickness goes across the wall's run only: a wall whose ends have the same z is
    // thick along z, any other along x.
    const Vec2 half = wall.from.y == wall.to.y ? Vec2(0.0f, wall.thickness * 0.5f) : Vec2(wall.thickness * 0.5f, 0.0f);
    if (!Inside(room, low - half, 0.0f) || !Inside(room, high + half, 0.0f))
      plan().Fail(wall.entry, "must stand inside the room '" + room.name + "'");
    const Vec2 size = high - low + 2.0f * half, middle = (low + high) * 0.5f;
    const float level = Level(index), height = Height(index);
    const Box core{{middle.x, level + height * 0.5f, middle.y}, {size.x, height, size.y}};
    Panel(index, core, room.walls);
    // The skirting goes all round the wall, standing 3 cm out on every side.
    Panel(index, {{middle.x, level + 0.07f, middle.y}, {size.x + 0.06f, 0.14f, size.y + 0.06f}}, "Trim");
    // The number is the count of bodies so far, which grows with every wall, so no two free walls
    // share a name.
    out_.bodies.push_back(
        {"Wall " + std::to_string(out_.bodies.size()), index, Pose{}, {core}, engine::NavMesh::kNotWalkable});
  }

  // Whether a floor position lies within the room's walls, `margin` clear of them.
  bool Inside(const PlanRoom& room, Vec2 p, float margin) const {
    // Measured from the room's edge line, hence the half wall; a centimetre of slack lets things
    // stand flush against it. With walls 0.2 m thick and a margin of 0.3, a point must be 0.39 m
    // from the line.
    const float inset = Half() + margin - 0.01f;
    return p.x >= room.min.x + inset && p.x <= room.max.x - inset && p.y >= room.min.y + inset &&
           p.y <= room.max.y - inset;
  }

  void LayPiece(int index, const PlanPiece& plan) {
    const PlanRoom& room = this->plan().rooms[static_cast<std::size_t>(index)];
    const FurnitureDesign* design = Furniture::Find(plan.piece);
    // Compares with the earlier pieces only and stops at the piece itself. Names must be unique
    // within a room because Place looks furniture up by them; unnamed pieces may repeat.
    for (const PlanPiece& other : room.furniture) {
      if (&other == &plan) break;
      if (!plan.name.empty() && other.name == plan.name)
        this->plan().Fail(plan.entry, "name '" + plan.name + "' is taken by another piece of the room");
    }
    const Pose pose = OnFloor(plan.at, plan.face, Level(index));
    const Vec2 low = design->FootprintMin(), high = design->FootprintMax();
    // Starts inside out, so that the first corner sets both ends. The four turned corners then
    // grow it to the piece's bounds along the world's axes.
    Area covers{Vec2(kFar), Vec2(-kFar)};
    for (const Vec2 corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
      const Vec3 world = pose.ToWorld(Vec3(corner.x, 0.0f, corner.y));
      if (!Inside(room, {world.x, world.z}, 0.0f))
        this->plan().Fail(plan.entry, "the " + design->name + " reaches out of the room '" + room.name + "'");
      covers = {glm::min(covers.min, Vec2(world.x, world.z)), glm::max(covers.max, Vec2(world.x, world.z))};
    }
    if (const Flight* flight = StairIn(index, covers))
      this->plan().Fail(plan.entry, "the " + design->name + " stands in the way of " + flight->plan->entry);
    // Added even when no part is solid, so that the numbering Place relies on has no gaps; the
    // body below is added only when it has boxes.
    out_.pieces.push_back({index, design, pose});
    HouseLayout::Body body{
        plan.name.empty() ? design->name : plan.name, index, pose, {}, engine::NavMesh::kNotWalkable};
    for (const FurniturePart& part : design->parts)
      if (part.solid) body.boxes.push_back({part.centre, part.size});
    if (!body.boxes.empty()) out_.bodies.push_back(std::move(body));
    // Must directly follow the body, which the hiding place refers to as the last one laid.
    if (plan.hideOut) LayHidingPlace(index, plan, *design, pose, covers);
  }

  void LayLamp(int index, const PlanLamp& lamp) {
    // A pendant hangs over whatever stands below it.
    const bool hangs = lamp.kind == LampKind::Pendant;
    // A lamp may stand on the floor or on a named piece. For a pendant only the spot in the plan
    // matters: the furniture test is waived, and its height is then replaced by the ceiling's.
    HouseLayout::Lamp laid{index, lamp.kind, Place(index, lamp.place, !hangs), lamp.flicker, lamp.intensity};
    if (lamp.kind == LampKind::Pendant) laid.pose.position.y = Level(index) + Height(index);
    const FurnitureDesign& body = Furniture::Lamp(lamp.kind).body;
    HouseLayout::Body solid{body.name, index, laid.pose, {}, engine::NavMesh::kNotWalkable};
    for (const FurniturePart& part : body.parts)
      if (part.solid) solid.boxes.push_back({part.centre, part.size});
    if (!solid.boxes.empty()) out_.bodies.push_back(std::move(solid));
    out_.lamps.push_back(laid);
  }

  void LayHidingPlace(int index, const PlanPiece& plan, const FurnitureDesign& design, const Pose& pose,
                      const Area& covers) {
    const std::string entry = plan.entry + ".hide";
    if (!design.hideEye) this->plan().Fail(entry, "no one can hide in a " + design.name);
    const Vec2 out = *plan.hideOut;
    // The point of the piece's bounds closest to the way out. If the way out lay within the
    // bounds, the distance would be 0, and the floor check below would be what tests it against
    // the solid parts.
    const Vec2 nearest = glm::clamp(out, covers.min, covers.max);
    if (glm::distance(out, nearest) > kHideReach)
      this->plan().Fail(entry, "out must lie within " + Decimal(kHideReach) + " m of the " + design.name);
    CheckFloorPoint(index, out, entry);
    const Vec3 eye = pose.ToWorld(*design.hideEye);
    const Vec2 way = out - Vec2(eye.x, eye.z);
    // The heading from the eye to the way out, 0 along z and growing toward x: a way out straight
    // along +x gives 90 degrees. Both poses share it, so the player looks toward where he steps
    // out and goes on facing away from the piece.
    const float face = glm::degrees(std::atan2(way.x, way.y));
    out_.hidingPlaces.push_back({index,
                                 static_cast<int>(out_.bodies.size()) - 1,
                                 plan.name.empty() ? design.name : plan.name,
                                 {eye, engine::EulerToQuat({0.0f, face, 0.0f})},
                                 OnFloor(out, face, Level(index))});
  }

  // The stair of the room (coming up into it or going up from it) that `area` runs into.
  const Flight* StairIn(int room, const Area& area) const {
    for (const Flight& flight : flights_)
      if ((flight.foot == room || flight.top == room) && flight.covers().Overlaps(area)) return &flight;
    return nullptr;
  }

  // A floor point clear of the walls and the stairs and, unless told otherwise, of the solid parts
  // of the room's furniture.
  void CheckFloorPoint(int index, Vec2 at, std::string_view entry, bool clearOfFurniture = true) const {
    const PlanRoom& room = plan().rooms[static_cast<std::size_t>(index)];
    if (!Inside(room, at, kPointMargin))
      plan().Fail(
          entry, "at must lie inside the room '" + room.name + "', " + Decimal(kPointMargin) + " m clear of its walls");
    // Widens the point to a square 0.6 m across before testing it against the stairs, so it keeps
    // the same distance from them as from walls.
    if (const Flight* flight = StairIn(index, Area{at, at}.Grown(kPointMargin)))
      plan().Fail(entry, "at lies in the way of " + flight->plan->entry);
    if (!clearOfFurniture) return;
    for (const HouseLayout::Piece& piece : out_.pieces) {
      if (piece.room != index) continue;
      // In the piece's own frame its parts lie along the axes however the piece is turned, so a
      // plain comparison of x and z is enough. The height plays no part.
      const Vec3 local = piece.pose.ToLocal(Vec3(at.x, 0.0f, at.y));
      for (const FurniturePart& part : piece.design->parts) {
        // How far the point lies outside the part on each axis, negative when within it. For a
        // part 1 m wide, a point 0.7 m from its middle has a gap of 0.2; it is refused only if the
        // other axis is also under 0.3.
        const Vec2 gap =
            glm::abs(Vec2(local.x - part.centre.x, local.z - part.centre.z)) - Vec2(part.size.x, part.size.z) * 0.5f;
        if (part.solid && gap.x < kPointMargin && gap.y < kPointMargin)
          plan().Fail(entry, "at lies in the way of the " + piece.design->name);
      }
    }
  }

  // Where a place of the room stands; its pieces are laid already.
  Pose Place(int index, const PlanPlace& place, bool clearOfFurniture = true) {
    const PlanRoom& room = plan().rooms[static_cast<std::size_t>(index)];
    // Without a piece to stand on, the place is a floor point in world coordinates. With one, its
    // position counts from the middle of the chosen surface, and the furniture test does not
    // apply.
    if (place.on.empty()) {
      CheckFloorPoint(index, place.at, place.entry, clearOfFurniture);
      return OnFloor(place.at, 0.0f, Level(index));
    }
    for (std::size_t i = 0; i < room.furniture.size(); ++i) {
      if (room.furniture[i].name != place.on) continue;
      const HouseLayout::Piece* piece = &out_.pieces[firstPiece_ + i];
      const auto& surfaces = piece->design->surfaces;
      if (place.level >= static_cast<int>(surfaces.size()))
        plan().Fail(place.entry, "level must be 0.." + std::to_string(static_cast<int>(surfaces.size()) - 1) +
                                     " for a " + piece->design->name);
      const FurnitureSurface& surface = surfaces[static_cast<std::size_t>(place.level)];
      // A surface 0.8 by 0.4 m takes positions up to 0.4 either way across and 0.2 either way
      // deep.
      if (std::abs(place.at.x) > surface.size.x * 0.5f + kEpsilon ||
          std::abs(place.at.y) > surface.size.y * 0.5f + kEpsilon)
        plan().Fail(place.entry, "at must stay within " + Decimal(surface.size.x * 0.5f) + " across and " +
                                     Decimal(surface.size.y * 0.5f) + " deep of the surface's middle");
      // The offset is added in the piece's frame before going to the world, so the place moves and
      // turns with the furniture it stands on.
      return {piece->pose.ToWorld(surface.centre + Vec3(place.at.x, 0.0f, place.at.y)), piece->pose.rotation};
    }
    plan().Fail(place.entry, "on names no piece of the room '" + room.name + "': '" + place.on + "'");
  }

  HouseLayout out_;
  std::size_t firstPiece_ = 0;  // of the room being laid, in out_.pieces
  // By room and side; every doorway appears twice, once for each room. LayRoom cuts its walls from
  // these.
  std::map<std::pair<int, Side>, std::vector<Opening>> openings_;
  // The same openings as areas of floor, used to keep stairs out of doorways.
  std::vector<Cut> cuts_;
  std::vector<Flight> flights_;
};

}  // namespace

HouseLayout HouseLayout::Of(HousePlan plan) { return Layer(std::move(plan)).Run(); }

std::filesystem::path HouseLayout::ShippedPath() { return engine::Assets::folder() / "house" / "house.json"; }

// Reads the whole file before parsing, in binary so that its bytes arrive unchanged. A file that
// cannot be opened throws the same error type as the plan reader uses.
HouseLayout HouseLayout::Load(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw HousePlanError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return Of(HousePlan::Read(text.str(), path.string()));
}

// The lock is held while loading, so callers arriving together wait for one load and then share
// its result, which is const. If loading throws, nothing is kept and the next call tries again.
// Later changes to the file are not seen once a load has succeeded.
std::shared_ptr<const HouseLayout> HouseLayout::Shipped() {
  static std::mutex mutex;
  static std::shared_ptr<const HouseLayout> shipped;
  std::lock_guard lock(mutex);
  if (!shipped) shipped = std::make_shared<const HouseLayout>(Load(ShippedPath()));
  return shipped;
}

}  // namespace app::scenes
