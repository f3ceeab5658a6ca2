/*
 * Checks stairs between two storeys at three levels: where the layout puts the flight and the
 * opening over it, which stairs the plan's checks refuse, and whether agents can really walk what
 * those checks accept. The first two work on the layout alone. The third builds the house as a
 * scene, bakes its navigation and asks for a path from one floor to the other, so that the limits
 * in the checks and the behaviour of the bake are held to each other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/scenes/house/HouseBuilder.h"
#include "app/scenes/house/HouseLayout.h"
#include "app/scenes/house/StairFlight.h"
#include "engine/core/Assets.h"
#include "engine/navigation/NavMesh.h"
#include "support/SimulationFixture.h"

namespace {

using app::scenes::HouseLayout;
using app::scenes::HousePlan;
using app::scenes::HousePlanError;
using engine::Json;
using engine::Vec3;

// A hall with a stair up its east wall to the landing above, a bedroom beside the landing, and
// just enough points on both floors.
Json TwoStoreyPlan() {
  // The stair runs along z from 1.2 to 6, a run of 4.8 m, and direction 0 points that way. It is
  // 1.1 m wide around x 7.38, so it covers x 6.83..7.93 and stops half a wall's thickness short of
  // the hall's edge at 8. The books, items and spawn points number 7, 3 and 3, the least the house
  // accepts, so an edit that drops one is refused for that instead.
  return Json::parse(R"({
    "structure": {"wall": 0.14, "floor": 0.3, "doorHeight": 2.1},
    "storeys": [{"name": "ground floor", "height": 2.8}, {"name": "first floor", "height": 2.6}],
    "navigation": {"cellSize": 0.1, "agentRadius": 0.3, "agentHeight": 1.7, "agentClimb": 0.3},
    "looks": {
      "story": {"ambient": [0.1, 0.1, 0.1], "lamp": [1, 0.8, 0.5], "fog": [0, 0, 0], "fogStart": 2, "fogEnd": 10},
      "free": {"ambient": [0.1, 0.1, 0.1], "lamp": [0.6, 0.8, 1], "fog": [0, 0, 0], "fogStart": 2, "fogEnd": 10}
    },
    "skins": [],
    "rooms": [
      {"name": "Hall", "area": [0, 0, 8, 8], "floor": "Floorboards", "walls": "Wallpaper", "ceiling": "Plaster",
       "lamps": [{"kind": "pendant", "at": [3, 4]}],
       "books": [{"at": [1, 1]}, {"at": [1, 7]}, {"at": [4, 7]}], "items": [{"at": [2, 2]}]},
      {"name": "Landing", "storey": 1, "area": [0, 0, 8, 8], "floor": "Floorboards", "walls": "Wallpaper",
       "ceiling": "Plaster", "lamps": [{"kind": "pendant", "at": [3, 4]}],
       "books": [{"at": [1, 1]}, {"at": [4, 7]}], "items": [{"at": [2, 2]}]},
      {"name": "Bedroom", "storey": 1, "area": [8, 0, 12, 8], "floor": "Floorboards", "walls": "Wallpaper",
       "ceiling": "Plaster", "furniture": [{"piece": "bed", "name": "bed", "at": [10, 6.88], "face": 180,
                                            "hide": {"out": [11.3, 5.5]}}],
       "books": [{"at": [9, 1]}, {"at": [11, 1]}], "items": [{"at": [9, 3]}]}
    ],
    "doorways": [{"between": ["Landing", "Bedroom"], "at": 7, "width": 0.9, "door": "single"}],
    "stairs": [{"name": "stair", "foot": {"room": "Hall", "at": [7.38, 1.2]}, "top": {"room": "Landing", "at": [7.38, 6]},
                "width": 1.1, "direction": 0}],
    "spawnPoints": [{"room": "Hall", "at": [3, 1]}, {"room": "Landing", "at": [3, 1]}, {"room": "Bedroom", "at": [10, 3]}]
  })");
}

HouseLayout Lay(const Json& plan) { return HouseLayout::Of(HousePlan::Read(plan.dump(), "test.json")); }

TEST(HouseStairsTest, AStairRisesFromTheFloorBelowToTheFloorAboveWhichIsOpenOverIt) {
  const HouseLayout layout = Lay(TwoStoreyPlan());
  // The stair is indexed next, so the test must stop here if there is none.
  ASSERT_EQ(layout.stairs.size(), 1u);
  const HouseLayout::Stair& stair = layout.stairs[0];
  EXPECT_EQ(stair.bottom, Vec3(7.38f, 0.0f, 1.2f));
  EXPECT_NEAR(stair.summit.y, 3.1f, 1e-5f) << "the ground floor's 2.8 m and the floor's 0.3 m";
  EXPECT_NEAR(stair.summit.z, 6.0f, 1e-5f);
  // The landing's points and lamps stand on its floor, its pendant under its ceiling.
  EXPECT_NEAR(layout.bookPoints[3].pose.position.y, 3.1f, 1e-5f);
  // The landing's floor is at 3.1 and its storey is 2.6 high, so its ceiling is at 5.7. Lamps
  // follow the order of the rooms, which makes index 1 the landing's.
  EXPECT_NEAR(layout.lamps[1].pose.position.y, 5.7f, 1e-5f);
  // Nothing of the landing's floor lies over the flight, and nothing of the hall's ceiling.
  const Vec3 overFlight{7.38f, 0.0f, 3.6f};
  // Only the landing's floor and the hall's ceiling are examined, as these are the two layers the
  // flight has to pass through. The test point lies halfway along the run, and its height plays no
  // part: boxes are compared in x and z alone.
  for (const HouseLayout::Body& body : layout.bodies) {
    if (!(body.name == "Floor" && body.room == 1) && !(body.name == "Ceiling" && body.room == 0)) continue;
    for (const HouseLayout::Box& box : body.boxes) {
      EXPECT_FALSE(std::abs(overFlight.x - box.centre.x) < box.size.x * 0.5f &&
                   std::abs(overFlight.z - box.centre.z) < box.size.z * 0.5f)
          << body.name << " of room " << body.room;
    }
  }
  // The bed is a place to hide, looked out of toward where he steps out.
  ASSERT_EQ(layout.hidingPlaces.size(), 1u);
  const HouseLayout::HidingPlace& hide = layout.hidingPlaces[0];
  EXPECT_EQ(hide.piece, "bed");
  EXPECT_EQ(layout.bodies.at(static_cast<std::size_t>(hide.body)).name, "bed");
  EXPECT_LT(hide.inside.position.y, 3.1f + 0.2f) << "under the bed";
  // The plan gives "out" as x and z; the height comes from the bedroom's storey.
  EXPECT_EQ(hide.out.position, Vec3(11.3f, 3.1f, 5.5f));
  const Vec3 looks = hide.inside.rotation * engine::kForward;
  // Both vectors have length one, so above 0.9 means he looks within about 26 degrees of the way
  // out.
  EXPECT_GT(glm::dot(looks, glm::normalize(hide.out.position - hide.inside.position)), 0.9f);
}

TEST(HouseStairsTest, AStairTheNavigationCannotWalkIsOneMessageNamingTheFileAndTheStair) {
  struct Case {
    const char* what;
    std::function<void(Json&)> edit;
    std::string message;
  };
  // The return type has to be spelled out: without it the lambda would return a copy, and the
  // edits would be lost.
  const auto stair = [](Json& p) -> Json& { return p["stairs"][0]; };
  // In the steep case the run shrinks to 3.7 - 1.2 = 2.5 m for a rise of 3.1. A straight line from
  // foot to top would rise at about 51 degrees, yet the message says 62.34, so the check measures
  // the ramp at its steepest and not the average. The floor cases leave 0.6 m before the foot and
  // 0.5 m beyond the top, both under the required 0.8.
  const Case cases[] = {
      {"too steep", [&](Json& p) { stair(p)["top"]["at"][1] = 3.7; },
       "test.json: stairs[0]: is too steep for the navigation: its ramp rises at 62.34 degrees, and its agents climb "
       "at most 44"},
      {"too narrow", [&](Json& p) { stair(p)["width"] = 0.8; },
       "test.json: stairs[0]: is too narrow for the navigation: 0.8 m, and its agents need 0.9"},
      {"to its own storey", [&](Json& p) { stair(p)["top"]["room"] = "Hall"; },
       "test.json: stairs[0]: top must be a room of the storey above the foot's"},
      {"a top off its way", [&](Json& p) { stair(p)["direction"] = 90; },
       "test.json: stairs[0]: top must lie straight ahead of the foot, the way of its direction"},
      {"a slanting way", [&](Json& p) { stair(p)["direction"] = 45; },
       "test.json: stairs[0]: direction must be 0, 90, 180 or 270"},
      {"no floor before its foot", [&](Json& p) { stair(p)["foot"]["at"][1] = 0.6; },
       "test.json: stairs[0]: must stand inside the room 'Hall', with 0.8 m of its floor before the foot"},
      {"no floor beyond its top", [&](Json& p) { stair(p)["top"]["at"][1] = 7.5; },
       "test.json: stairs[0]: must come up inside the room 'Landing', with 0.8 m of its floor beyond the top"},
      {"in a doorway",
       [](Json& p) {
         // The kitchen lies under the bedroom, which is no overlap because they are on different
         // storeys. It gives the hall a neighbour across the wall the stair runs along.
         p["rooms"].push_back(Json::parse(
             R"({"name": "Kitchen", "area": [8, 0, 12, 8], "floor": "FloorTiles", "walls": "Distemper", "ceiling": "Plaster"})"));
         // The opening spans z 2.55..3.45, inside the flight's 1.2..6. It is doorways[1], after
         // the one upstairs.
         p["doorways"].push_back(
             Json::parse(R"({"between": ["Hall", "Kitchen"], "at": 3, "width": 0.9, "door": "single"})"));
       },
       "test.json: stairs[0]: blocks doorways[1]"},
      {"a piece over the well",
       [](Json& p) { p["rooms"][1]["furniture"] = Json::parse(R"([{"piece": "table", "at": [6.5, 4]}])"); },
       "test.json: rooms[1].furniture[0]: the table stands in the way of stairs[0]"},
      {"a point over the well",
       [](Json& p) {
         // On the landing, inside the well's x 6.83..7.93 and z 1.2..6, where there is no floor to
         // lie on.
         p["rooms"][1]["books"][0]["at"] = Json::array({7.0, 3.0});
       },
       "test.json: rooms[1].books[0]: at lies in the way of stairs[0]"},
      {"a pendant over the flight",
       [](Json& p) {
         p["rooms"][0]["lamps"][0]["at"] = Json::array({7.3, 4.0});
       },
       "test.json: rooms[0].lamps[0]: at lies in the way of stairs[0]"},
      {"a doorway between storeys", [](Json& p) { p["doorways"][0]["between"][0] = "Hall"; },
       "test.json: doorways[0]: between must name two rooms of one storey"},
      {"a hiding place's way out far off",
       [](Json& p) {
         // Still inside the bedroom, but almost 5 m from the middle of the bed, so distance is
         // what gets it refused.
         p["rooms"][2]["furniture"][0]["hide"]["out"] = Json::array({9.0, 2.0});
       },
       "test.json: rooms[2].furniture[0].hide: out must lie within 1.2 m of the bed"},
  };
  for (const Case& c : cases) {
    Json plan = TwoStoreyPlan();
    c.edit(plan);
    try {
      Lay(plan);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const HousePlanError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << c.what;
    }
  }
}

// The plan's limits are the bake's: a stair the check lets through is walked from floor to floor,
// and one just past them, which the check refuses, has no way up when laid out under looser
// settings and baked under the plan's own.
class HouseStairsBakeTest : public testsupport::SimulationFixture {
 protected:
  // Whether the bake of `plan`, under `bake` settings, walks the stair from floor to floor.
  bool WalksUp(const Json& plan, const engine::NavBakeSettings& bake) {
    auto layout = std::make_shared<HouseLayout>(Lay(plan));
    // Replaced after Lay has run its checks, so the plan can be checked under one set of limits
    // and baked under another.
    layout->plan.navigation = bake;
    // The lambda holds its own share of the layout, so it stays valid whenever the scene is built.
    LoadScene([layout] {
      const app::scenes::HouseModel model(layout);
      app::scenes::HouseBuilder::Build(model, layout->plan.story);
    });
    Frames(1);
    const HouseLayout::Stair& stair = layout->stairs.at(0);
    // The height is dropped after normalizing, so this is shorter than one. For the plan's stair
    // it is about 0.84 long, which puts the two points about 0.5 m from the ends of the flight
    // rather than 0.6, within the 0.8 m of floor the plan demands there.
    const Vec3 along = glm::normalize(stair.summit - stair.bottom) * Vec3(1.0f, 0.0f, 1.0f);
    const Vec3 below = stair.bottom - along * 0.6f, above = stair.summit + along * 0.6f;
    const std::vector<Vec3> path = engine::NavMesh::CalculatePath(below, above);
    // Both ends of the path are compared with the points asked for, so a path that stops short at
    // the foot of the stair doesn't count as walking it.
    return !path.empty() && glm::distance(path.front(), below) < 0.1f && glm::distance(path.back(), above) < 0.1f;
  }
};

// The run of the test plan's stair whose ramp rises at `degrees` where it is steepest.
float RunAt(float degrees) {
  // The answer must lie between these bounds, in metres. A longer run makes a gentler ramp, which
  // is what lets the search halve the interval.
  float low = 1.0f, high = 20.0f;
  // Forty halvings of 19 m go well below what a float can tell apart, so the two ends have all but
  // met.
  for (int i = 0; i < 40; ++i) {
    const float run = (low + high) * 0.5f;
    (app::scenes::StairFlight({0.0f, 0.0f}, 0.0f, run, 3.1f, 1.1f, 0.0f).steepest() > degrees ? low : high) = run;
  }
  // The upper end is the side found not to be steeper than asked, so RunAt(43.9f) stays under the
  // plan's limit of 44.
  return high;
}

// Only a refusal of the plan counts as false; other exceptions go on to the test.
bool Accepted(const Json& plan) {
  try {
    Lay(plan);
    return true;
  } catch (const HousePlanError&) {
    return false;
  }
}

TEST_F(HouseStairsBakeTest, WhatThePlanLetsThroughTheBakeWalksAndJustPastItsLimitsItDoesNot) {
  const Json plan = TwoStoreyPlan();
  // Read from the untouched plan, before the loosening below, because these are the limits each
  // bake must use.
  const engine::NavBakeSettings settings = HousePlan::Read(plan.dump(), "test.json").navigation;
  struct Case {
    const char* what;
    float run, width;
    bool walked;
  };
  for (const Case c : {Case{"the plan's stair", 4.8f, 1.1f, true},
                       Case{"at the plan's steepest, 44 degrees", RunAt(43.9f), 1.1f, true},
                       Case{"at the plan's narrowest", 4.8f, 0.9f, true},
                       Case{"at its steepest and narrowest", RunAt(43.9f), 0.9f, true},
                       Case{"steeper than the bake climbs, 45.2 degrees", RunAt(45.2f), 1.1f, false},
                       Case{"narrower than its agents", 4.8f, 0.7f, false}})
    for (const double x : {5.0, 5.04}) {  // two places of the bake's grid
      // Copied anew on each pass, since the limits are loosened further down and the next case
      // must meet the plan's own again.
      Json edited = plan;
      // In the middle of the hall, open on both sides.
      edited["stairs"][0]["foot"]["at"] = Json::array({x, 1.2});
      // Foot and top share the same x, which keeps the top straight ahead. A run of 4.8 ends at z
      // 6, as in the plan.
      edited["stairs"][0]["top"]["at"] = Json::array({x, 1.2 + c.run});
      edited["stairs"][0]["width"] = c.width;
      // Has to come before the limits are loosened, or the last two cases would be accepted.
      EXPECT_EQ(Accepted(edited), c.walked) << c.what << " at x " << x;
      // Laid out under looser settings, so that the plan's check lets every case through.
      edited["navigation"]["maxSlope"] = 60.0;
      // Half the plan's radius, so that the 0.7 m stair passes the width check. If it were
      // refused, Lay inside WalksUp would throw and the bake would never be tried.
      edited["navigation"]["agentRadius"] = 0.15;
      EXPECT_EQ(WalksUp(edited, settings), c.walked) << c.what << " at x " << x;
    }
}

}  // namespace
