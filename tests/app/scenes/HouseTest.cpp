/*
 * Checks the shipped house first as plain layout data and then as a scene with physics and
 * navigation. The layout tests count rooms, loops, doors and points without building anything. The
 * fixture builds the same layout into a new scene for each of its tests and runs one frame, after
 * which the tests compare colliders with the planned mesh, walk paths between points and stairs,
 * and move a camera to see which rooms are drawn. Free helpers reduce loops, triangles, paths and
 * visibility to values that can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/scenes/house/HouseBuilder.h"
#include "app/scenes/house/HouseNavigation.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationStatic.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/BigDoor.h"
#include "game/gameplay/SpawnPoint.h"
#include "support/SimulationFixture.h"

namespace {

using app::scenes::DoorKind;
using app::scenes::HouseLayout;
using engine::Vec3;

// The independent loops of a storey's doorways: a chased player can circle away on every floor.
int Loops(const HouseLayout& house, int storey) {
  // Union-find over the rooms, each starting as its own root. A portal between two rooms that are
  // already connected closes one independent loop, any other merges two groups. Four rooms in a
  // ring with four portals merge three times and count one loop.
  std::vector<int> root(house.plan.rooms.size());
  for (std::size_t i = 0; i < root.size(); ++i) root[i] = static_cast<int>(i);
  // Only a root is ever linked to another root, so the chain has no cycle and the walk up ends.
  const auto find = [&](int r) {
    while (root[static_cast<std::size_t>(r)] != r) r = root[static_cast<std::size_t>(r)];
    return r;
  };
  int loops = 0;
  for (const auto& portal : house.portals) {
    // Both ends must lie on the asked storey, so a round trip that needs the stairs counts for
    // neither floor.
    if (house.plan.rooms[static_cast<std::size_t>(portal.a)].storey != storey ||
        house.plan.rooms[static_cast<std::size_t>(portal.b)].storey != storey)
      continue;  // a stair
    // A second portal between the same two rooms finds them joined already and counts as a loop.
    const int a = find(portal.a), b = find(portal.b);
    if (a == b)
      ++loops;
    else
      root[static_cast<std::size_t>(a)] = b;
  }
  return loops;
}

TEST(HouseContentTest, TheShippedHouseIsAWholeHouseOnTwoFloors) {
  const HouseLayout& house = *HouseLayout::Shipped();
  const auto& rooms = house.plan.rooms;
  ASSERT_EQ(house.plan.storeys.size(), 2u);
  EXPECT_GE(rooms.size(), 24u);
  float area = 0.0f;
  for (const auto& room : rooms) {
    // Footprints of both storeys add up, so the limit below is for the whole house and not for one
    // floor.
    area += (room.max.x - room.min.x) * (room.max.y - room.min.y);
    EXPECT_FALSE(room.furniture.empty()) << room.name;
  }
  EXPECT_GE(area, 800.0f);
  for (const int storey : {0, 1}) EXPECT_GE(Loops(house, storey), 3) << "storey " << storey;
  ASSERT_EQ(house.stairs.size(), 2u) << "a main stair and a back stair";

  int single = 0, double_ = 0;
  for (const auto& doorway : house.plan.doorways) {
    // A comparison adds 0 or 1, and a doorway of any other kind adds to neither count.
    single += doorway.door == DoorKind::Single;
    double_ += doorway.door == DoorKind::Double;
  }
  EXPECT_GE(single, 8);
  EXPECT_GE(double_, 2);

  // Books, items, spawn points and hiding places on both floors.
  const auto storeyOf = [&](int room) { return rooms.at(static_cast<std::size_t>(room)).storey; };
  // Counts distinct storeys, so with two storeys a result of 2 means that each floor has at least
  // one of the points.
  const auto storeys = [&](const std::vector<HouseLayout::Point>& points) {
    std::set<int> found;
    for (const auto& point : points) found.insert(storeyOf(point.room));
    return found.size();
  };
  ASSERT_GE(house.spawnPoints.size(), 6u);
  EXPECT_GE(house.itemPoints.size(), 8u);
  EXPECT_EQ(storeys(house.spawnPoints), 2u);
  EXPECT_EQ(storeys(house.bookPoints), 2u);
  EXPECT_EQ(storeys(house.itemPoints), 2u);
  std::set<int> hideStoreys;
  for (const auto& place : house.hidingPlaces) hideStoreys.insert(storeyOf(place.room));
  EXPECT_GE(house.hidingPlaces.size(), 8u);
  EXPECT_EQ(hideStoreys.size(), 2u);

  std::set<int> bookRooms;
  int onFloor = 0, raised = 0;
  for (const auto& point : house.bookPoints) {
    bookRooms.insert(point.room);
    // The comparison is exact: a book counts as lying on the floor only if its height equals the
    // storey's level to the last bit, and anything else is raised.
    const float floor = house.plan.StoreyOf(rooms.at(static_cast<std::size_t>(point.room))).level;
    (point.pose.position.y == floor ? onFloor : raised) += 1;
  }
  EXPECT_GE(house.bookPoints.size(), 40u);
  EXPECT_GE(bookRooms.size(), 18u);
  EXPECT_GT(onFloor, 0);
  EXPECT_GT(raised, 0);

  // The two limits together ask for at least one flickering lamp and at least one steady one.
  const auto flickering =
      std::count_if(house.lamps.begin(), house.lamps.end(), [](const auto& l) { return l.flicker; });
  EXPECT_GT(flickering, 0);
  EXPECT_LT(flickering, static_cast<long>(house.lamps.size()));
}

// The shipped house built into a world with physics and navigation, as the game scene builds it.
class HouseTest : public testsupport::SimulationFixture {
 protected:
  HouseTest() {
    // The model is stored in the fixture before the build, because the tests read its layout again
    // later and need it to outlive the load.
    LoadScene([this] {
      model_ = app::scenes::HouseModel::Shipped();
      house_ = app::scenes::HouseBuilder::Build(*model_, model_->layout->plan.story);
    });
    Frames(1);
  }

  std::shared_ptr<const app::scenes::HouseModel> model_;
  app::scenes::House house_;
};

// Each triangle as its area and its corners rounded to the millimetre, in an order of their own.
std::vector<std::tuple<int, std::array<int, 9>>> Canonical(const engine::NavGeometry& geometry) {
  std::vector<std::tuple<int, std::array<int, 9>>> out;
  for (std::size_t t = 0; t < geometry.areas.size(); ++t) {
    std::array<int, 9> corners{};
    // Index i runs through three corners of three coordinates: i / 3 picks the corner and i % 3
    // the axis, so i = 7 is the y of the third corner. A coordinate of 1.2344 m becomes 1234.
    for (int i = 0; i < 9; ++i)
      corners[static_cast<std::size_t>(i)] =
          static_cast<int>(std::lround(geometry.triangles[3 * t + static_cast<std::size_t>(i / 3)][i % 3] * 1000.0f));
    out.emplace_back(geometry.areas[t], corners);
  }
  // Sorting removes the order in which triangles were appended but keeps duplicates. The order of
  // the corners within a triangle still counts, so a flipped triangle does not match.
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(HouseTest, TheNavigationOfThePlanIsTheNavigationOfTheScenesStaticColliders) {
  engine::NavGeometry scene;
  for (const engine::NavigationStatic* marker : engine::FindObjectsOfType<engine::NavigationStatic>()) {
    EXPECT_EQ(marker->GetComponent<Door>(), nullptr) << "doors never shape the mesh";
    for (const engine::Collider* collider : marker->sceneObject().GetComponents<engine::Collider>()) {
      collider->AppendSurface(scene.triangles);
      // Three vertices make a triangle, and resize fills only the new entries. If a collider
      // raises the list from 72 to 108 vertices, areas grows from 24 to 36 and the twelve new ones
      // get this marker's area.
      scene.areas.resize(scene.triangles.size() / 3, static_cast<std::uint8_t>(marker->area));
    }
  }
  const engine::NavGeometry plan = app::scenes::HouseNavigation(*model_->layout).geometry;
  // Two empty meshes would compare equal, so the plan must hold triangles before the comparison
  // means anything.
  ASSERT_FALSE(plan.areas.empty());
  EXPECT_EQ(Canonical(plan), Canonical(scene));
}

TEST_F(HouseTest, EveryBookAndItemPointCanBeReachedFromEverySpawnPoint) {
  ASSERT_TRUE(engine::NavMesh::baked());
  std::vector<engine::Ref<engine::SceneObject>> targets = house_.bookPoints;
  targets.insert(targets.end(), house_.itemPoints.begin(), house_.itemPoints.end());
  for (const auto& target : targets) {
    // The player stands on the mesh within arm's length of the point, which may be on a shelf.
    const Vec3 at = target->transform().position();
    // The search starts at floor height under the point, not at the shelf. It looks wider than the
    // 0.9 m allowed below, so a place somewhat too far off fails with a distance instead of a
    // missing value.
    const auto stand = engine::NavMesh::NearestPoint({at.x, house_.FloorUnder(at), at.z}, 1.5f);
    ASSERT_TRUE(stand.has_value()) << target->name;
    EXPECT_LT(glm::length(Vec3(stand->x - at.x, 0.0f, stand->z - at.z)), 0.9f) << target->name;
    for (const auto& spawn : house_.spawnPoints) {
      const std::vector<Vec3> path = engine::NavMesh::CalculatePath(spawn->transform().position(), *stand);
      // Checked before path.back() is read, which needs a path that is not empty.
      ASSERT_GE(path.size(), 2u) << spawn->name << " to " << target->name;
      EXPECT_LT(glm::distance(path.back(), *stand), 0.05f) << spawn->name << " to " << target->name;
    }
  }
}

TEST_F(HouseTest, EverythingSolidIsOnTheFirstLayerAndTheDoorsAreClosedPanels) {
  for (const engine::Collider* collider : engine::FindObjectsOfType<engine::Collider>()) {
    // Layer 0 is the one that the mask 1u of the ray below selects.
    EXPECT_EQ(collider->sceneObject().layer, 0) << collider->sceneObject().name;
    EXPECT_FALSE(collider->isTrigger()) << collider->sceneObject().name;
  }
  int leaves = 0;
  for (const auto& door : house_.doors) {
    EXPECT_FALSE(door->isOpenning);
    // Only doors with a BigDoor count as leaves; four are what two double doorways of two leaves
    // need.
    leaves += door->GetComponent<BigDoor>() != nullptr;
  }
  EXPECT_GE(leaves, 4);
  for (const auto& spawn : house_.spawnPoints) EXPECT_NE(spawn->GetComponent<SpawnPoint>(), nullptr);
  ASSERT_NE(house_.map, nullptr);
  EXPECT_EQ(Map::instance, house_.map.get());
  EXPECT_EQ(house_.map->spawnPoints.size(), house_.spawnPoints.size());

  // A wall stops the reach: from the hall toward the parlour the ray meets the wall between them.
  const auto hit = engine::Physics::Raycast({12.0f, 1.5f, 2.5f}, {-1.0f, 0.0f, 0.0f}, 5.0f, 1u);
  ASSERT_TRUE(hit.has_value());
  // The ray starts at x = 12 and could go as far as x = 7. It must stop after 2.93 m, at the face
  // 0.07 m on the hall's side of x = 9.
  EXPECT_NEAR(hit->point.x, 9.0f + 0.07f, 0.01f);
}

// Adds up the segments of the path, or returns -1 if there is none or it ends more than 0.3 m from
// the goal. The negative value fails every lower limit the callers set, so an unreachable goal
// cannot pass as a short walk.
float PathLength(Vec3 from, Vec3 to) {
  const std::vector<Vec3> path = engine::NavMesh::CalculatePath(from, to);
  if (path.empty() || glm::distance(path.back(), to) > 0.3f) return -1.0f;
  float length = 0.0f;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

// Story and level, the free mode and the mode against the clock start far apart: on two floors,
// or a long walk from each other.
TEST_F(HouseTest, TheThreeModesStartOnDifferentFloorsOrAtLeast25MetresApartByPath) {
  // Compares the pairs 0-1, 0-2 and 1-2, which needs at least three spawn points.
  for (std::size_t a = 0; a < 3; ++a)
    for (std::size_t b = a + 1; b < 3; ++b) {
      const Vec3 from = house_.spawnPoints[a]->transform().position(), to = house_.spawnPoints[b]->transform().position();
      // Different floors are enough by themselves, so only pairs on one floor are measured.
      if (house_.FloorUnder(from) != house_.FloorUnder(to)) continue;
      EXPECT_GE(PathLength(from, to), 25.0f) << "spawn points " << a << " and " << b;
    }
}

// Both stairs are walked from floor to floor, straight up the flight, and nobody walks under them.
TEST_F(HouseTest, BothStairsAreWalkedFromFloorToFloorAndNeverUnder) {
  ASSERT_EQ(model_->layout->stairs.size(), 2u);
  for (const HouseLayout::Stair& stair : model_->layout->stairs) {
    // Multiplying by (1, 0, 1) drops the rise, which leaves the level direction of the flight.
    const Vec3 along = glm::normalize((stair.summit - stair.bottom) * Vec3(1.0f, 0.0f, 1.0f));
    // Half a metre beyond each end, so that the path has to take in the whole flight.
    const Vec3 below = stair.bottom - along * 0.5f, above = stair.summit + along * 0.5f;
    const float length = PathLength(below, above);
    // No path is shorter than the straight line; the centimetre allows for rounding, and a result
    // of -1 fails here.
    EXPECT_GT(length, glm::distance(below, above) - 0.01f) << stair.name;
    EXPECT_LT(length, glm::distance(below, above) + 1.0f) << stair.name << ": straight up the flight";
    // Three quarters of the way along the flight but still at the lower floor's height: with a run
    // of 4 m, 3 m from the foot. The steps are well overhead there, so a find within 0.3 m would
    // be floor under the stair.
    const Vec3 under = glm::mix(stair.bottom, Vec3(stair.summit.x, stair.bottom.y, stair.summit.z), 0.75f);
    EXPECT_FALSE(engine::NavMesh::NearestPoint(under, 0.3f).has_value()) << stair.name << ": the floor under it";
  }
}

}  // namespace

namespace {

// False means either that the room's surfaces are switched off or that no object of that name was
// found, so the names here must match those in the scene.
bool Drawn(std::string_view room) {
  const engine::Transform* found = engine::FindByName("House")->transform().Find(std::string(room) + "/Surfaces");
  return found && found->sceneObject().GetComponent<engine::Renderer>()->enabled();
}

TEST_F(HouseTest, OnlyTheRoomsSeenThroughOpenDoorwaysAndUpOrDownTheStairsAreDrawnAndLit) {
  engine::SceneObject& eye = engine::CreateObject("Eye");
  eye.AddComponent<engine::Camera>();
  eye.transform().position({12.5f, 1.6f, 1.4f});  // in the hall
  // Visibility is read after a frame has run, here and after each later move of the eye or opening
  // of a door.
  Frames(1);
  EXPECT_TRUE(Drawn("Hall"));
  EXPECT_TRUE(Drawn("Inner hall")) << "through the open archway";
  EXPECT_TRUE(Drawn("Landing")) << "up the main stair";
  EXPECT_TRUE(Drawn("Upper passage")) << "through the landing's archway";
  EXPECT_FALSE(Drawn("Dining room")) << "behind a closed double door";
  EXPECT_FALSE(Drawn("Main bedroom")) << "behind a closed door upstairs";
  EXPECT_FALSE(Drawn("Kitchen"));
  // The lamp is looked up once and read again after the door opens, to show that a room's light
  // goes on and off with its surfaces.
  const engine::Light* diningLamp = engine::FindByName("House")
                                        ->transform()
                                        .Find("Dining room/Pendant Lamp/Light")
                                        ->sceneObject()
                                        .GetComponent<engine::Light>();
  ASSERT_NE(diningLamp, nullptr);
  EXPECT_FALSE(diningLamp->enabled());

  engine::FindByName("Door Hall - Dining room (right)")->GetComponent<Door>()->OpenDoor();
  Frames(1);
  EXPECT_TRUE(Drawn("Dining room")) << "one open leaf is enough";
  EXPECT_TRUE(diningLamp->enabled());
  EXPECT_FALSE(Drawn("Parlour")) << "its doors are closed still";

  // Upstairs over the parlour, the eye is in the main bedroom and not in the room below it.
  eye.transform().position({4.0f, 3.3f + 1.6f, 3.0f});
  // The eye is now at y = 4.9, and the parlour lies under the same x and z, so height has to
  // decide which room it is in.
  Frames(1);
  EXPECT_TRUE(Drawn("Main bedroom"));
  EXPECT_FALSE(Drawn("Parlour"));
  EXPECT_FALSE(Drawn("Hall")) << "the bedroom's door is closed";

  // With the eye in no room, rooms are drawn whatever the doors do: the parlour, hidden a moment
  // ago, shows again though its doors have not been opened.
  eye.transform().position({-5.0f, 1.6f, -5.0f});  // outside the house
  Frames(1);
  EXPECT_TRUE(Drawn("Parlour"));
  EXPECT_TRUE(Drawn("Attic room"));
}

}  // namespace
