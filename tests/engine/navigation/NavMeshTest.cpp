/*
 * Bakes navigation meshes from small scenes and queries them for nearest points and paths. The
 * early tests load a scene, which bakes its mesh, and then ask the static NavMesh functions about
 * known places. The last one follows a mesh made from level data through background loading,
 * activation and reuse. Queries go to the mesh of the running scene, so which floor answers tells
 * which mesh is in place.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/Objects.h"
#include "engine/navigation/NavLevel.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/navigation/NavigationStatic.h"
#include "support/SimulationFixture.h"
#include "support/TestHouse.h"

namespace {

using engine::NavMesh;
using engine::Vec3;
using testsupport::TestHouse;

class NavMeshTest : public testsupport::SimulationFixture {};

TEST_F(NavMeshTest, SceneIsBakedBeforeAnyOnStart) {
  class Sampler final : public engine::Component {
   public:
    std::optional<Vec3> found;

   protected:
    // Stores the answer at the moment OnStart runs. If the bake came later, the result would stay
    // empty and the test would fail.
    void OnStart() override { found = NavMesh::NearestPoint({0.0f, 0.5f, 0.0f}, 1.0f, 1u); }
  };
  Sampler* sampler = nullptr;
  LoadScene([&] {
    testsupport::BuildTestHouse(2, 1);
    sampler = &engine::CreateObject("Sampler").AddComponent<Sampler>();
  });
  Frames(1);
  ASSERT_TRUE(sampler->found);
  EXPECT_NEAR(sampler->found->y, 0.0f, 0.1f);
}

TEST_F(NavMeshTest, NearestPointFindsTheFloorWithinReachAndNothingFarFromIt) {
  LoadScene([] { testsupport::BuildTestHouse(2, 1); });
  ASSERT_TRUE(NavMesh::baked());
  struct Case {
    Vec3 source;
    float reach;
    bool found;
  };
  // The same source is asked with a short and a longer reach, so that the reach alone decides.
  // From (1, 1, -1) the floor is 1 away: 1.5 gets there and 0.5 does not.
  const Case cases[] = {
      {{0.5f, 0.0f, 0.5f}, 0.5f, true},    {{1.0f, 1.0f, -1.0f}, 1.5f, true},
      {{1.0f, 1.0f, -1.0f}, 0.5f, false},   // the floor is a metre below
      {{0.0f, 40.0f, 0.0f}, 5.0f, false},   // far above the house
      {{60.0f, 0.0f, 60.0f}, 5.0f, false},  // far outside it
      {{-2.9f, 0.0f, 0.0f}, 0.3f, false},   // against a wall: the mesh keeps the agent radius away
      {{-2.9f, 0.0f, 0.0f}, 1.0f, true},
  };
  for (const Case& c : cases) {
    const auto point = NavMesh::NearestPoint(c.source, c.reach, 1u);
    EXPECT_EQ(point.has_value(), c.found) << c.source.x << ", " << c.source.y << ", " << c.source.z;
    if (point) {
      // The reach limits the full distance, height included, not just the distance across the
      // floor.
      EXPECT_LE(glm::distance(*point, c.source), c.reach);
    }
  }
}

TEST_F(NavMeshTest, AreaMaskKeepsToTheAreasAsked) {
  LoadScene([] {
    testsupport::MakeBox("Floor", {0.0f, -0.1f, 0.0f}, {6.0f, 0.2f, 6.0f});
    // The slabs cover x from -3 to 3 and from 7 to 13, so with a reach of 1 a query over one
    // cannot be answered by the other. An area is a bit number: area 3 answers to the mask 1u <<
    // 3, and the floor, left at its default, to 1u.
    testsupport::MakeBox("Carpet", {10.0f, -0.1f, 0.0f}, {6.0f, 0.2f, 6.0f})
        .GetComponent<engine::NavigationStatic>()
        ->area = 3;
  });
  EXPECT_TRUE(NavMesh::NearestPoint({10.0f, 0.0f, 0.0f}, 1.0f, 1u << 3));
  EXPECT_FALSE(NavMesh::NearestPoint({10.0f, 0.0f, 0.0f}, 1.0f, 1u));
  EXPECT_TRUE(NavMesh::NearestPoint({0.0f, 0.0f, 0.0f}, 1.0f, 1u));
  EXPECT_FALSE(NavMesh::NearestPoint({0.0f, 0.0f, 0.0f}, 1.0f, 1u << 3));
  // The end point lies on the plain floor, which the mask leaves out, so there is no path.
  EXPECT_TRUE(NavMesh::CalculatePath({10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1u << 3).empty());
}

TEST_F(NavMeshTest, PathGoesThroughTheDoorwayAndDoorsDoNotShapeTheMesh) {
  TestHouse house;
  LoadScene([&] { house = testsupport::BuildTestHouse(2, 1, true); });
  ASSERT_EQ(house.doors.size(), 1u);
  const Vec3 from{-1.5f, 0.0f, -2.0f};
  const Vec3 to{7.5f, 0.0f, -2.0f};
  const std::vector<Vec3> path = NavMesh::CalculatePath(from, to);
  // The straight line at z = -2 runs into the wall, so the path needs at least one corner between
  // its ends.
  ASSERT_GE(path.size(), 3u);
  EXPECT_NEAR(glm::distance(path.front(), from), 0.0f, 0.1f);
  EXPECT_NEAR(glm::distance(path.back(), to), 0.0f, 0.1f);
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec3 a = path[i - 1];
    const Vec3 b = path[i];
    // Pieces that stay on one side of the wall, or just touch its plane, say nothing about the
    // crossing. Skipping them also keeps the divisor below from being zero.
    if ((a.x - 3.0f) * (b.x - 3.0f) >= 0.0f) continue;
    // Finds z where the piece meets x = 3. From (2, 0, -0.5) to (4, 0, 0.5) that is -0.5 + 1 * 1 /
    // 2 = 0, the middle of the doorway.
    const float z = a.z + (b.z - a.z) * (3.0f - a.x) / (b.x - a.x);
    EXPECT_LT(std::abs(z), TestHouse::kDoorwayWidth * 0.5f) << "crosses the wall in the doorway";
  }
}

TEST_F(NavMeshTest, SceneWithoutWalkableGeometryHasNoMeshAndBadSettingsAreReported) {
  LoadScene([] {});
  EXPECT_FALSE(NavMesh::baked());
  EXPECT_FALSE(NavMesh::NearestPoint({0.0f, 0.0f, 0.0f}, 100.0f));
  EXPECT_TRUE(NavMesh::CalculatePath({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}).empty());

  engine::LogCapture log;
  LoadScene([] {
    testsupport::BuildTestHouse(1, 1);
    // The house alone could be baked, so it must be the zero cell size that prevents a mesh here.
    // The log has to name the field.
    engine::CreateObject("Settings").AddComponent<engine::NavMeshSettings>().bake.cellSize = 0.0f;
  });
  EXPECT_FALSE(NavMesh::baked());
  EXPECT_TRUE(log.Contains("cellSize"));
}

// A floor slab given as level data, noting how often and on which thread it is read for a bake.
class FloorLevel final : public engine::NavLevel {
 public:
  explicit FloorLevel(Vec3 center) : center_(center) {}

  engine::NavGeometry Geometry() const override {
    readOn = std::this_thread::get_id();
    ++reads;
    engine::NavGeometry geometry;
    // The box is lowered by half its height, which puts its top face level with the given centre.
    geometry.AddBox(center_ - Vec3(0.0f, 0.1f, 0.0f), {6.0f, 0.2f, 6.0f}, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f),
                    NavMesh::kWalkable);
    return geometry;
  }

  // Mutable because Geometry is const, and atomic because the count may be raised on a worker
  // thread.
  mutable std::atomic<int> reads = 0;
  mutable std::thread::id readOn;

 private:
  Vec3 center_;
};

// A reach of 0.5 is far less than the 20 between the two floors of the next test, so it tells
// which of them the current mesh holds.
bool Walkable(Vec3 point) { return NavMesh::NearestPoint(point, 0.5f).has_value(); }

TEST_F(NavMeshTest, ALevelIsBakedOnTheLoadersWorkerOnceAndItsMeshReusedWhenLoadedAgain) {
  const Vec3 levelFloor{0.0f, 0.0f, 0.0f}, colliderFloor{20.0f, 0.0f, 0.0f};
  auto level = std::make_shared<FloorLevel>(levelFloor);
  engine::Scenes::Register({.name = "Level", .buildIndex = 1, .prepare = {}, .level = level, .build = {}});
  engine::Scenes::Register({.name = "Colliders", .buildIndex = 2, .prepare = {}, .build = [&] {
                              testsupport::MakeBox("Floor", colliderFloor - Vec3(0.0f, 0.1f, 0.0f), {6.0f, 0.2f, 6.0f});
                            }});
  engine().scenes().SwitchTo(2);
  ASSERT_TRUE(Walkable(colliderFloor));

  // Baked on the worker while the running scene keeps its own mesh.
  const auto load = engine::Scenes::LoadInBackground(1);
  ASSERT_NE(load, nullptr);
  // Runs frames while waiting and sleeps a little in each to give the worker real time. The loop
  // is bounded, so a load that gets stuck fails the progress check below.
  for (int i = 0; i < 5000 && load->progress() < 0.9f; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The load holds at 0.9 until activation is allowed, which leaves time to check that the old
  // scene still has its own mesh.
  ASSERT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_EQ(level->reads, 1);
  EXPECT_NE(level->readOn, std::this_thread::get_id());
  EXPECT_TRUE(Walkable(colliderFloor));
  EXPECT_FALSE(Walkable(levelFloor));
  load->allowActivation(true);
  Frames(1);
  ASSERT_TRUE(load->done());
  EXPECT_TRUE(Walkable(levelFloor));
  EXPECT_FALSE(Walkable(colliderFloor));
  // Activating the scene must use the mesh from the worker and not read the geometry a second
  // time.
  EXPECT_EQ(level->reads, 1);

  // Loaded again, straight away or after a scene without level data: the same mesh, no bake.
  for (int scene : {1, 2, 1}) {
    engine::Scenes::Load(scene);
    Frames(1);
  }
  EXPECT_TRUE(Walkable(levelFloor));
  EXPECT_EQ(level->reads, 1);

  // Another level, loaded plainly, is baked on the main thread.
  auto other = std::make_shared<FloorLevel>(colliderFloor);
  // This floor lies where the collider scene had its own, away from the first level's, so a mesh
  // wrongly reused from that level would fail both checks below.
  engine::Scenes::Register({.name = "Other", .buildIndex = 3, .prepare = {}, .level = other, .build = {}});
  engine::Scenes::Load(3);
  Frames(1);
  EXPECT_EQ(other->reads, 1);
  EXPECT_EQ(other->readOn, std::this_thread::get_id());
  EXPECT_TRUE(Walkable(colliderFloor));
  EXPECT_FALSE(Walkable(levelFloor));
}

}  // namespace
