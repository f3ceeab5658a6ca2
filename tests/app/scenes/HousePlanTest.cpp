/*
 * Holds the plan reader and the layout to two outcomes: a sound plan lands where its numbers say,
 * and a broken one is refused with a HousePlanError whose text is pinned. The tests start from one
 * small valid plan, edit its JSON, write it back to text and send it through reading and layout
 * together, so a refusal may come from either stage. The last test feeds raw text and an absent
 * path instead, for refusals that come before there is a plan to check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/scenes/house/HouseLayout.h"
#include "engine/core/Assets.h"
#include "support/TempFolder.h"

namespace {

using app::scenes::HouseLayout;
using app::scenes::HousePlan;
using app::scenes::HousePlanError;
using engine::Json;

// Two rooms side by side with a door between them, a table in the first, and just enough points.
Json SmallPlan() {
  // The points add up to exactly the least the house accepts: 4 + 3 books, 1 + 2 items and 3 spawn
  // points. Taking one away is therefore enough to be refused, and the cases below that erase one
  // rely on it, so a point added here would break them.
  return Json::parse(R"({
    "structure": {"wall": 0.14, "floor": 0.3, "doorHeight": 2.1},
    "storeys": [{"name": "ground floor", "height": 2.8}],
    "navigation": {"cellSize": 0.1, "agentRadius": 0.3, "agentHeight": 1.7, "agentClimb": 0.3},
    "looks": {
      "story": {"ambient": [0.1, 0.1, 0.1], "lamp": [1, 0.8, 0.5], "fog": [0, 0, 0], "fogStart": 2, "fogEnd": 10},
      "free": {"ambient": [0.1, 0.1, 0.1], "lamp": [0.6, 0.8, 1], "fog": [0, 0, 0], "fogStart": 2, "fogEnd": 10}
    },
    "skins": [{"story": "Wallpaper", "free": "ColdPaper"}],
    "rooms": [
      {"name": "A", "area": [0, 0, 4, 4], "floor": "Floorboards", "walls": "Wallpaper", "ceiling": "Plaster",
       "furniture": [{"piece": "table", "name": "table", "at": [2, 2]}],
       "lamps": [{"kind": "pendant", "at": [2, 2]}],
       "books": [{"on": "table"}, {"on": "table", "at": [0.5, 0]}, {"at": [1, 3.5]}, {"at": [3.5, 0.5]}],
       "items": [{"at": [0.5, 0.5]}]},
      {"name": "B", "area": [4, 0, 8, 4], "floor": "Floorboards", "walls": "Wallpaper", "ceiling": "Plaster",
       "books": [{"at": [5, 1]}, {"at": [6, 1]}, {"at": [7, 1]}],
       "items": [{"at": [5, 3]}, {"at": [6, 3]}]}
    ],
    "doorways": [{"between": ["A", "B"], "at": 2, "width": 0.9, "door": "single"}],
    "spawnPoints": [{"room": "A", "at": [1, 1]}, {"room": "B", "at": [7, 3], "face": 270}, {"room": "B", "at": [5, 2]}]
  })");
}

// Goes through text rather than handing over the Json, so the reader's checks run as well as the
// layout's. The name given here is what the expected messages begin with.
HouseLayout Lay(const std::string& text) { return HouseLayout::Of(HousePlan::Read(text, "test.json")); }

TEST(HousePlanTest, ASmallPlanLaysOut) {
  const HouseLayout layout = Lay(SmallPlan().dump());
  EXPECT_EQ(layout.plan.rooms.size(), 2u);
  EXPECT_EQ(layout.spawnPoints.size(), 3u);
  EXPECT_EQ(layout.bookPoints.size(), 7u);
  EXPECT_EQ(layout.itemPoints.size(), 3u);
  // ASSERT rather than EXPECT, because the next lines index the first leaf and must not run on an
  // empty list.
  ASSERT_EQ(layout.leaves.size(), 1u);
  // The rooms meet at x = 4, and the doorway's "at" of 2 is measured along that wall, here along
  // z.
  EXPECT_NEAR(layout.leaves[0].pose.position.x, 4.0f, 1e-4f);
  EXPECT_NEAR(layout.leaves[0].pose.position.z, 2.0f, 1e-4f);
  // A book on the table lies on its top, 0.76 m up.
  EXPECT_NEAR(layout.bookPoints[0].pose.position.y, 0.76f, 1e-4f);
  // With "on", a point's "at" is an offset from the piece: the table stands at x 2, and 2 + 0.5
  // gives 2.5. Book points keep the plan's order, so index 1 is the room's second book.
  EXPECT_NEAR(layout.bookPoints[1].pose.position.x, 2.5f, 1e-4f);
}

TEST(HousePlanTest, ABadPlanIsOneMessageNamingTheFileAndTheEntry) {
  struct Case {
    const char* what;
    std::function<void(Json&)> edit;
    // Compared as a prefix, so a case may leave out the tail of a long message.
    std::string message;
  };
  // Each edit should break one rule and leave the rest of the plan valid, or another check may
  // answer first. The misspelt entry, for example, is added beside a correct width, and the
  // opening moved to 3.6 reaches 3.6 + 0.45 = 4.05, just past the wall's end at 4.
  const Case cases[] = {
      {"a missing part", [](Json& p) { p.erase("rooms"); }, "test.json: rooms is missing"},
      {"a misspelt entry", [](Json& p) { p["doorways"][0]["widht"] = 1; },
       "test.json: doorways[0]: unknown entry 'widht'"},
      {"a door too wide", [](Json& p) { p["doorways"][0]["width"] = 3; },
       "test.json: doorways[0]: width must be 0.6..2.5"},
      {"a number that is text", [](Json& p) { p["storeys"][0]["height"] = "tall"; },
       "test.json: storeys[0]: height must be a number"},
      {"a room on no storey", [](Json& p) { p["rooms"][1]["storey"] = 1; }, "test.json: rooms[1]: storey must be 0..0"},
      {"a point of three numbers",
       [](Json& p) {
         p["spawnPoints"][0]["at"] = Json::array({1, 1, 1});
       },
       "test.json: spawnPoints[0]: at must be a list of 2 numbers"},
      {"an unknown door", [](Json& p) { p["doorways"][0]["door"] = "revolving"; },
       "test.json: doorways[0]: door must be single, double or open"},
      {"an unknown material", [](Json& p) { p["rooms"][1]["floor"] = "Marble"; },
       "test.json: rooms[1]: floor names no material of the house: 'Marble'"},
      {"an unknown piece", [](Json& p) { p["rooms"][0]["furniture"][0]["piece"] = "throne"; },
       "test.json: rooms[0].furniture[0]: piece names no piece of the furniture catalogue: 'throne'"},
      {"two rooms of one name", [](Json& p) { p["rooms"][1]["name"] = "A"; },
       "test.json: rooms[1]: name is taken by another room: 'A'"},
      {"rooms that overlap", [](Json& p) { p["rooms"][1]["area"][0] = 3.5; },
       "test.json: rooms[1]: overlaps rooms[0] 'A'"},
      {"a room turned inside out",
       [](Json& p) {
         // West is 8 and east is 4, so the corners come in the wrong order along x.
         p["rooms"][1]["area"] = Json::array({8, 0, 4, 4});
       },
       "test.json: rooms[1]: area must run from its south-west corner"},
      {"a doorway to no room", [](Json& p) { p["doorways"][0]["between"][1] = "C"; },
       "test.json: doorways[0]: between names no room of the house: 'C'"},
      {"a doorway between rooms apart",
       [](Json& p) {
         // Room A ends at x 4 and B now begins at 5, which leaves a metre between them.
         p["rooms"][1]["area"] = Json::array({5, 0, 9, 4});
         // The books move along with the room, from 5, 6 and 7 to 6, 7 and 8, so that none is left
         // on its new west edge.
         for (auto& point : p["rooms"][1]["books"]) point["at"][0] = point["at"][0].get<double>() + 1;
       },
       "test.json: doorways[0]: 'A' and 'B' share no wall"},
      {"an opening past the wall's end", [](Json& p) { p["doorways"][0]["at"] = 3.6; },
       "test.json: doorways[0]: at must keep the opening within the wall the rooms share, 0..4"},
      {"two doorways in one place",
       [](Json& p) {
         // The openings span 1.55..2.45 and 2.45..3.35, so two that merely meet are refused too.
         // The rooms are named in the opposite order to show that the wall is recognised from
         // either side.
         p["doorways"].push_back(Json::parse(R"({"between": ["B", "A"], "at": 2.9, "width": 0.9, "door": "open"})"));
       },
       "test.json: doorways[1]: runs into another doorway of the same wall"},
      {"a piece through the wall",
       [](Json& p) {
         p["rooms"][0]["furniture"][0]["at"] = Json::array({0.5, 2});
       },
       "test.json: rooms[0].furniture[0]: the table reaches out of the room 'A'"},
      {"a point in the wall",
       [](Json& p) {
         // B's area begins at x 4, so 4.1 is inside it by number; the point is still refused for
         // being too close to the edge.
         p["rooms"][1]["books"][0]["at"] = Json::array({4.1, 1});
       },
       "test.json: rooms[1].books[0]: at must lie inside the room 'B'"},
      {"a point under the table",
       [](Json& p) {
         // This book has no "on", so its "at" is a place on the floor, half a metre from the
         // table's middle.
         p["rooms"][0]["books"][2]["at"] = Json::array({2.5, 2});
       },
       "test.json: rooms[0].books[2]: at lies in the way of the table"},
      {"a point on no piece", [](Json& p) { p["rooms"][0]["books"][0]["on"] = "desk"; },
       "test.json: rooms[0].books[0]: on names no piece of the room 'A': 'desk'"},
      {"a shelf the piece lacks", [](Json& p) { p["rooms"][0]["books"][0]["level"] = 2; },
       "test.json: rooms[0].books[0]: level must be 0..0 for a table"},
      {"a point off the table's edge",
       [](Json& p) {
         // An offset from the table's middle, beyond the 0.75 allowed, though 2 + 1.2 would still
         // be inside the room.
         p["rooms"][0]["books"][1]["at"] = Json::array({1.2, 0});
       },
       "test.json: rooms[0].books[1]: at must stay within 0.75 across"},
      {"a lamp that floats", [](Json& p) { p["rooms"][0]["lamps"][0]["kind"] = "table"; },
       "test.json: rooms[0].lamps[0]: must stand on a piece of furniture: give 'on'"},
      {"a hiding place in a table",
       [](Json& p) {
         p["rooms"][0]["furniture"][0]["hide"] = {{"out", {2.0, 3.2}}};
       },
       "test.json: rooms[0].furniture[0].hide: no one can hide in a table"},
      {"a slanting wall", [](Json& p) { p["walls"] = Json::parse(R"([{"room": "A", "from": [1, 1], "to": [2, 2]}])"); },
       "test.json: walls[0]: must run along x or along z"},
      {"too few spawn points", [](Json& p) { p["spawnPoints"].erase(2); },
       "test.json: too few spawn points: 2, the house needs at least 3"},
      {"too few book points", [](Json& p) { p["rooms"][1]["books"].erase(0); },
       "test.json: too few book points: 6, the house needs at least 7"},
      {"too few item points", [](Json& p) { p["rooms"][1]["items"].erase(0); },
       "test.json: too few item points: 2, the house needs at least 3"},
  };
  for (const Case& c : cases) {
    // A fresh plan for each case, so that edits don't pile up.
    Json plan = SmallPlan();
    c.edit(plan);
    try {
      Lay(plan.dump());
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const HousePlanError& e) {
      // A message shorter than the expected one fails as well, since substr then returns all of
      // it. An exception of another type isn't caught here and fails the test.
      EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << c.what;
    }
  }
}

TEST(HousePlanTest, DoubleDoorsStandFartherApartThanUsingOneOpens) {
  // A room north of both, with a double door into each along the one line z = 4: the leaves
  // come within `gap` of each other. The single door between A and B is nearer than either.
  const auto plan = [](float gap) {
    Json p = SmallPlan();
    p["rooms"].push_back(Json::parse(
        R"({"name": "C", "area": [0, 4, 8, 8], "floor": "Floorboards", "walls": "Wallpaper", "ceiling": "Plaster"})"));
    // With doors 1 m wide, the facing jambs are b - a - 1 apart, and the leaves 0.01 more. For a
    // gap of 5.1, b is 7.09: the jambs stand at 1.5 and 6.59, 5.09 apart, and the leaves 5.1.
    const float a = 1.0f, b = a + 1.0f - 0.01f + gap;  // the leaves stand a hair in from the jambs
    p["doorways"].push_back({{"between", {"A", "C"}}, {"at", a}, {"width", 1.0}, {"door", "double"}});
    p["doorways"].push_back({{"between", {"B", "C"}}, {"at", b}, {"width", 1.0}, {"door", "double"}});
    return p.dump();
  };
  // One leaf for the single door and two for each double door.
  EXPECT_EQ(Lay(plan(5.1f)).leaves.size(), 5u);
  try {
    Lay(plan(4.9f));
    ADD_FAILURE() << "two double doors 4.9 m apart were accepted";
  } catch (const HousePlanError& e) {
    EXPECT_EQ(std::string(e.what()), "test.json: doorways[2]: its double door is 4.9 m from the double door of "
                                     "doorways[1]; double doors keep 5 m apart, or using one opens both");
  }
}

TEST(HousePlanTest, TextThatIsNoPlanIsRefusedBeforeItIsBuilt) {
  const auto message = [](const std::string& text) {
    try {
      Lay(text);
    } catch (const HousePlanError& e) {
      return std::string(e.what());
    }
    return std::string("accepted");
  };
  // The first 34 characters end inside the parser's own wording, so the test pins the place,
  // rooms[0], and not the rest of the parser's text.
  EXPECT_EQ(message("{\"rooms\": [").substr(0, 34), "test.json: rooms[0]: parse error a");
  // The number overflows while the text is being parsed, so this is reported before anyone objects
  // that a plan has no entry "storey".
  EXPECT_EQ(message(R"({"storey": {"height": 1e999}})"), "test.json: storey.height: number overflow parsing '1e999'");
  EXPECT_EQ(message("[]"), "test.json: must be an object");
  // Deep enough to exhaust a recursive reader's stack, and nested inside a string it is only text.
  EXPECT_EQ(message(std::string(100000, '[') + std::string(100000, ']')), "test.json: nested deeper than 16 levels");
  // The string isn't closed, so this is still no valid JSON. What matters is that the brackets
  // inside it aren't counted as nesting.
  EXPECT_NE(message(R"({"x": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})"), "test.json: nested deeper than 16 levels");

  testsupport::TempFolder folder;
  try {
    // Nothing creates this file in the fresh folder. Load puts the full path in its message, where
    // Read uses the name it is given.
    HouseLayout::Load(folder.path() / "missing.json");
    ADD_FAILURE() << "a missing file was read";
  } catch (const HousePlanError& e) {
    EXPECT_EQ(std::string(e.what()), (folder.path() / "missing.json").string() + ": cannot be read");
  }
}

}  // namespace
