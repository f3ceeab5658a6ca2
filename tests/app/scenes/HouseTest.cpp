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

TEST(HouseContentTest, TheShippedHouseIsAWholeHouse) {
  const HouseLayout& house = *HouseLayout::Shipped();
  const auto& rooms = house.plan.rooms;
  EXPECT_GE(rooms.size(), 10u);
  float area = 0.0f;
  for (const auto& room : rooms) {
    area += (room.max.x - room.min.x) * (room.max.y - room.min.y);
    EXPECT_FALSE(room.furniture.empty()) << room.name;
  }
  EXPECT_GE(area, 250.0f);
  EXPECT_LE(area, 400.0f);

  int single = 0, double_ = 0;
  for (const auto& doorway : house.plan.doorways) {
    single += doorway.door == DoorKind::Single;
    double_ += doorway.door == DoorKind::Double;
  }
  EXPECT_GE(single, 8);
  EXPECT_GE(double_, 2);

  ASSERT_GE(house.spawnPoints.size(), 5u);
  EXPECT_EQ((std::set<int>{house.spawnPoints[0].room, house.spawnPoints[1].room, house.spawnPoints[2].room}).size(), 3u)
      << "the three modes' safe zones are in three rooms";

  std::set<int> bookRooms;
  int onFloor = 0, raised = 0;
  for (const auto& point : house.bookPoints) {
    bookRooms.insert(point.room);
    (point.pose.position.y == 0.0f ? onFloor : raised) += 1;
  }
  EXPECT_GE(house.bookPoints.size(), 18u);
  EXPECT_GE(bookRooms.size(), 8u);
  EXPECT_GT(onFloor, 0);
  EXPECT_GT(raised, 0);
  EXPECT_GE(house.itemPoints.size(), 3u);

  const auto flickering =
      std::count_if(house.lamps.begin(), house.lamps.end(), [](const auto& l) { return l.flicker; });
  EXPECT_GT(flickering, 0);
  EXPECT_LT(flickering, static_cast<long>(house.lamps.size()));
}

// The shipped house built into a world with physics and navigation, as the game scene builds it.
class HouseTest : public testsupport::SimulationFixture {
 protected:
  HouseTest() {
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
    for (int i = 0; i < 9; ++i)
      corners[static_cast<std::size_t>(i)] =
          static_cast<int>(std::lround(geometry.triangles[3 * t + static_cast<std::size_t>(i / 3)][i % 3] * 1000.0f));
    out.emplace_back(geometry.areas[t], corners);
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(HouseTest, TheNavigationOfThePlanIsTheNavigationOfTheScenesStaticColliders) {
  engine::NavGeometry scene;
  for (const engine::NavigationStatic* marker : engine::FindObjectsOfType<engine::NavigationStatic>()) {
    EXPECT_EQ(marker->GetComponent<Door>(), nullptr) << "doors never shape the mesh";
    for (const engine::Collider* collider : marker->sceneObject().GetComponents<engine::Collider>()) {
      collider->AppendSurface(scene.triangles);
      scene.areas.resize(scene.triangles.size() / 3, static_cast<std::uint8_t>(marker->area));
    }
  }
  const engine::NavGeometry plan = app::scenes::HouseNavigation(*model_->layout).geometry;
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
    const auto stand = engine::NavMesh::NearestPoint({at.x, 0.0f, at.z}, 1.5f);
    ASSERT_TRUE(stand.has_value()) << target->name;
    EXPECT_LT(glm::length(Vec3(stand->x - at.x, 0.0f, stand->z - at.z)), 0.9f) << target->name;
    for (const auto& spawn : house_.spawnPoints) {
      const std::vector<Vec3> path = engine::NavMesh::CalculatePath(spawn->transform().position(), *stand);
      ASSERT_GE(path.size(), 2u) << spawn->name << " to " << target->name;
      EXPECT_LT(glm::distance(path.back(), *stand), 0.05f) << spawn->name << " to " << target->name;
    }
  }
}

TEST_F(HouseTest, EverythingSolidIsOnTheFirstLayerAndTheDoorsAreClosedPanels) {
  for (const engine::Collider* collider : engine::FindObjectsOfType<engine::Collider>()) {
    EXPECT_EQ(collider->sceneObject().layer, 0) << collider->sceneObject().name;
    EXPECT_FALSE(collider->isTrigger()) << collider->sceneObject().name;
  }
  int leaves = 0;
  for (const auto& door : house_.doors) {
    EXPECT_FALSE(door->isOpenning);
    leaves += door->GetComponent<BigDoor>() != nullptr;
  }
  EXPECT_GE(leaves, 4);
  for (const auto& spawn : house_.spawnPoints) EXPECT_NE(spawn->GetComponent<SpawnPoint>(), nullptr);
  ASSERT_NE(house_.map, nullptr);
  EXPECT_EQ(Map::instance, house_.map.get());
  EXPECT_EQ(house_.map->spawnPoints.size(), house_.spawnPoints.size());

  // A wall stops the reach: from the hall toward the kitchen the ray meets the wall between them.
  const auto hit = engine::Physics::Raycast({8.0f, 1.5f, 1.0f}, {1.0f, 0.0f, 0.0f}, 5.0f, 1u);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.x, 10.0f - 0.07f, 0.01f);
}

}  // namespace

namespace {

bool Drawn(std::string_view room) {
  const engine::Transform* found = engine::FindByName("House")->transform().Find(std::string(room) + "/Surfaces");
  return found && found->sceneObject().GetComponent<engine::Renderer>()->enabled();
}

TEST_F(HouseTest, OnlyTheRoomsSeenThroughOpenDoorwaysAreDrawnAndLit) {
  engine::SceneObject& eye = engine::CreateObject("Eye");
  eye.AddComponent<engine::Camera>();
  eye.transform().position({6.5f, 1.6f, 1.2f});  // in the hall
  Frames(1);
  EXPECT_TRUE(Drawn("Hall"));
  EXPECT_TRUE(Drawn("Passage")) << "through the open archway";
  EXPECT_TRUE(Drawn("Corridor")) << "through the passage's archway";
  EXPECT_FALSE(Drawn("Kitchen")) << "behind a closed door";
  EXPECT_FALSE(Drawn("Living room")) << "behind a closed double door";
  EXPECT_FALSE(Drawn("Bedroom"));
  const engine::Light* kitchenLamp = engine::FindByName("House")
                                         ->transform()
                                         .Find("Kitchen/Pendant Lamp/Light")
                                         ->sceneObject()
                                         .GetComponent<engine::Light>();
  ASSERT_NE(kitchenLamp, nullptr);
  EXPECT_FALSE(kitchenLamp->enabled());

  engine::FindByName("Door Hall - Kitchen")->GetComponent<Door>()->OpenDoor();
  engine::FindByName("Door Hall - Living room (right)")->GetComponent<Door>()->OpenDoor();
  Frames(1);
  EXPECT_TRUE(Drawn("Kitchen"));
  EXPECT_TRUE(kitchenLamp->enabled());
  EXPECT_TRUE(Drawn("Living room")) << "one open leaf is enough";
  EXPECT_FALSE(Drawn("Dining room")) << "its doors are closed still";

  eye.transform().position({-5.0f, 1.6f, -5.0f});  // outside the house
  Frames(1);
  EXPECT_TRUE(Drawn("Bedroom"));
}

}  // namespace
