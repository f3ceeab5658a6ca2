#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Objects.h"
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
      EXPECT_LE(glm::distance(*point, c.source), c.reach);
    }
  }
}

TEST_F(NavMeshTest, AreaMaskKeepsToTheAreasAsked) {
  LoadScene([] {
    testsupport::MakeBox("Floor", {0.0f, -0.1f, 0.0f}, {6.0f, 0.2f, 6.0f});
    testsupport::MakeBox("Carpet", {10.0f, -0.1f, 0.0f}, {6.0f, 0.2f, 6.0f})
        .GetComponent<engine::NavigationStatic>()
        ->area = 3;
  });
  EXPECT_TRUE(NavMesh::NearestPoint({10.0f, 0.0f, 0.0f}, 1.0f, 1u << 3));
  EXPECT_FALSE(NavMesh::NearestPoint({10.0f, 0.0f, 0.0f}, 1.0f, 1u));
  EXPECT_TRUE(NavMesh::NearestPoint({0.0f, 0.0f, 0.0f}, 1.0f, 1u));
  EXPECT_FALSE(NavMesh::NearestPoint({0.0f, 0.0f, 0.0f}, 1.0f, 1u << 3));
  EXPECT_TRUE(NavMesh::CalculatePath({10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1u << 3).empty());
}

TEST_F(NavMeshTest, PathGoesThroughTheDoorwayAndDoorsDoNotShapeTheMesh) {
  TestHouse house;
  LoadScene([&] { house = testsupport::BuildTestHouse(2, 1, true); });
  ASSERT_EQ(house.doors.size(), 1u);
  const Vec3 from{-1.5f, 0.0f, -2.0f};
  const Vec3 to{7.5f, 0.0f, -2.0f};
  const std::vector<Vec3> path = NavMesh::CalculatePath(from, to);
  ASSERT_GE(path.size(), 3u);
  EXPECT_NEAR(glm::distance(path.front(), from), 0.0f, 0.1f);
  EXPECT_NEAR(glm::distance(path.back(), to), 0.0f, 0.1f);
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec3 a = path[i - 1];
    const Vec3 b = path[i];
    if ((a.x - 3.0f) * (b.x - 3.0f) >= 0.0f) continue;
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
    engine::CreateObject("Settings").AddComponent<engine::NavMeshSettings>().bake.cellSize = 0.0f;
  });
  EXPECT_FALSE(NavMesh::baked());
  EXPECT_TRUE(log.Contains("cellSize"));
}

}  // namespace
