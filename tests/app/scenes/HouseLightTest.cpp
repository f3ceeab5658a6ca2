#include <gtest/gtest.h>

#include <memory>

#include "app/Game.h"
#include "app/scenes/house/HouseLight.h"
#include "app/scenes/house/RoomLight.h"
#include "engine/core/Objects.h"
#include "engine/render/RenderStats.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using app::scenes::HouseLayout;
using app::scenes::HouseLight;
using engine::Vec3;

// Room A, lit by a pendant in its middle, and room B beside it with no lamp, a doorway between them
// in the middle of their shared wall (x = 4, z 1.55..2.45, 2.1 high).
HouseLayout TwoRooms() {
  return HouseLayout::Of(app::scenes::HousePlan::Read(R"({
    "structure": {"wall": 0.14, "floor": 0.3, "doorHeight": 2.1},
    "storeys": [{"name": "ground floor", "height": 2.8}],
    "navigation": {"cellSize": 0.1, "agentRadius": 0.3, "agentHeight": 1.7, "agentClimb": 0.3},
    "looks": {
      "story": {"ambient": [0.1, 0.1, 0.1], "lamp": [1, 0.8, 0.5], "fog": [0, 0, 0], "fogStart": 2, "fogEnd": 10},
      "free": {"ambient": [0.1, 0.1, 0.1], "lamp": [0.6, 0.8, 1], "fog": [0, 0, 0], "fogStart": 2, "fogEnd": 10}
    },
    "skins": [],
    "rooms": [
      {"name": "A", "area": [0, 0, 4, 4], "floor": "Floorboards", "walls": "Wallpaper", "ceiling": "Plaster",
       "lamps": [{"kind": "pendant", "at": [2, 2]}],
       "books": [{"at": [1, 3.5]}, {"at": [3.5, 0.5]}, {"at": [1, 0.5]}, {"at": [3.5, 3.5]}],
       "items": [{"at": [0.5, 0.5]}]},
      {"name": "B", "area": [4, 0, 8, 4], "floor": "Floorboards", "walls": "Wallpaper", "ceiling": "Plaster",
       "books": [{"at": [5, 1]}, {"at": [6, 1]}, {"at": [7, 1]}],
       "items": [{"at": [5, 3]}, {"at": [6, 3]}]}
    ],
    "doorways": [{"between": ["A", "B"], "at": 2, "width": 0.9, "door": "single"}],
    "spawnPoints": [{"room": "A", "at": [1, 1]}, {"room": "B", "at": [7, 3]}, {"room": "B", "at": [5, 2]}]
  })",
                                                      "two-rooms.json"));
}

// The red of the light baked on one vertex of `room`'s floor at `point`, facing up.
float BakedRedAt(const HouseLight& light, int room, Vec3 point) {
  engine::Mesh floor;
  floor.vertices.push_back({point, {0, 1, 0}});
  light.BakeRoom(room, floor, engine::Mat4(1.0f));
  return floor.vertices[0].color.r;
}

// A lamp lights its own room, and the next only where the light comes through the doorway.
TEST(HouseLightTest, ALampLightsTheNextRoomOnlyThroughTheDoorway) {
  const HouseLayout layout = TwoRooms();
  const HouseLight light(layout);
  struct Case {
    const char* where;
    int room;
    Vec3 point;  // on the floor, facing up
    bool lit;
  };
  const Case cases[] = {
      {"under the lamp", 0, {2, 0, 2}, true},
      {"in its room's corner", 0, {0.3f, 0, 0.3f}, true},
      {"next door, in line with the doorway", 1, {4.6f, 0, 2}, true},
      {"next door, behind the wall", 1, {4.6f, 0, 0.4f}, false},
      {"next door, out of the lamp's reach", 1, {7.8f, 0, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const float red = BakedRedAt(light, c.room, c.point);
    EXPECT_EQ(red > 0.0f, c.lit) << red;
  }
}

// A landing over a hall, a stair between them up the hall's east wall: the well over the stair
// (x 6.83..7.93, z 1.2..6) is the only way between the floors. The landing's lamp hangs beside it.
HouseLayout HallAndLanding() {
  return HouseLayout::Of(app::scenes::HousePlan::Read(R"({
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
       "books": [{"at": [1, 1]}, {"at": [1, 7]}, {"at": [4, 7]}], "items": [{"at": [2, 2]}]},
      {"name": "Landing", "storey": 1, "area": [0, 0, 8, 8], "floor": "Floorboards", "walls": "Wallpaper",
       "ceiling": "Plaster", "lamps": [{"kind": "pendant", "at": [6.2, 4]}],
       "books": [{"at": [1, 1]}, {"at": [4, 7]}, {"at": [1, 7]}, {"at": [4, 1]}], "items": [{"at": [2, 2]}, {"at": [2, 6]}]}
    ],
    "doorways": [],
    "stairs": [{"name": "stair", "foot": {"room": "Hall", "at": [7.38, 1.2]}, "top": {"room": "Landing", "at": [7.38, 6]},
                "width": 1.1, "direction": 0}],
    "spawnPoints": [{"room": "Hall", "at": [3, 1]}, {"room": "Landing", "at": [3, 1]}, {"room": "Hall", "at": [1, 4]}]
  })",
                                                      "hall-and-landing.json"));
}

// The lamp upstairs lights the hall below only through the stair's well.
TEST(HouseLightTest, ALampUpstairsLightsTheHallOnlyThroughTheWell) {
  const HouseLayout layout = HallAndLanding();
  const HouseLight light(layout);
  const struct {
    const char* where;
    Vec3 point;  // on the hall's floor, facing up
    bool lit;
  } cases[] = {
      {"under the well", {7.9f, 0, 4}, true},
      {"under the landing's floor", {5, 0, 4}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const float red = BakedRedAt(light, 0, c.point);
    EXPECT_EQ(red > 0.0f, c.lit) << red;
  }
}

class RoomLightTest : public testsupport::EngineFixture {};

// A room's baked light burns in the look's colour, as bright as its lamps burn now against how
// they were baked.
TEST_F(RoomLightTest, ARoomsLightFollowsHowBrightItsLampsBurn) {
  engine::SceneObject& room = engine::CreateObject("Room");
  auto& surfaces = room.AddComponent<engine::MeshRenderer>();
  auto& steady = engine::CreateObject("Steady").AddComponent<engine::Light>();
  auto& faltering = engine::CreateObject("Faltering").AddComponent<engine::Light>();
  steady.intensity = 1.0f;
  faltering.intensity = 2.0f;
  auto& light = room.AddComponent<app::scenes::RoomLight>();
  light.color = {1.0f, 0.5f, 0.25f};
  light.surfaces = {surfaces};
  light.lamps = {steady, faltering};
  light.bakedIntensities = {1.0f, 2.0f};
  Frames(1);
  EXPECT_EQ(surfaces.bakedLightTint, Vec3(1.0f, 0.5f, 0.25f));
  faltering.intensity = 0.5f;  // a dip: the room burns at half
  Frames(1);
  EXPECT_EQ(surfaces.bakedLightTint, Vec3(0.5f, 0.25f, 0.125f));
}

// Whatever the house needs compiled is compiled at the switch, while the loader still shows: the
// first frame in the house and those after it compile nothing.
TEST(SceneWarmUpTest, TheFramesAfterTheSwitchCompileNothing) {
  testsupport::TempFolder folder;
  app::CommandLine options;
  options.headless = true;
  options.dataDir = folder.path();
  auto game = app::MakeGame(options);
  game->scenes().SwitchTo(1);
  const engine::RenderCounts warmed = engine::RenderStats::totals;
  EXPECT_GT(warmed.programs, 0);
  auto& eye = *engine::FindByName("Main Camera");
  for (const Vec3 at : {Vec3(6.5f, 1.6f, 1.2f), Vec3(13.0f, 1.6f, 2.5f), Vec3(10.0f, 1.6f, 11.2f)}) {
    eye.transform().position(at);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
      eye.transform().localEulerAngles({10.0f, yaw, 0.0f});
      game->Step();
    }
  }
  EXPECT_EQ((engine::RenderStats::totals - warmed).programs, 0);
}

}  // namespace
