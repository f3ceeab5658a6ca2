/*
 * Places a few colliders at known distances and checks what Physics::Raycast and
 * Physics::OverlapSphere report about them. Sizes and positions are picked so that a near miss and
 * a near hit differ by about a tenth of a unit, which makes a wrong mask, reach or shape test
 * change the answer. Most results are turned into object names before they are compared. Some
 * tests query without running a frame, to show that new and destroyed colliders count at once;
 * others run frames first, so that bodies and moved colliders can settle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "support/SimulationFixture.h"
#include "support/TestHouse.h"

namespace {

using engine::Physics;
using engine::PhysicsSettings;
using engine::QueryTriggers;
using engine::Vec3;
using testsupport::MakeBox;

class QueryTest : public testsupport::SimulationFixture {
 protected:
  static std::string HitName(std::optional<engine::RaycastHit> hit) {
    return hit ? hit->collider->name() : std::string("nothing");
  }

  // Sorted, so the tests do not depend on the order in which the query finds colliders; expected
  // lists must therefore be written in alphabetical order.
  static std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders) {
    std::vector<std::string> names;
    for (const engine::Collider* collider : colliders) names.push_back(collider->name());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Along +Z from the origin: a trigger at 3, a box on layer 2 at 4, a wall on layer 0 at 5.
TEST_F(QueryTest, RayHonoursTheLayerMaskAndTheTriggerSetting) {
  // The boxes are 0.2 deep, so their near faces lie at 2.9, 3.9 and 4.9. The reaches 2.8 and 4.85
  // in the cases end just short of the first and the last.
  MakeBox("Trigger", {0.0f, 0.0f, 3.0f}, {2.0f, 2.0f, 0.2f}).GetComponent<engine::BoxCollider>()->isTrigger(true);
  MakeBox("Layer2", {0.0f, 0.0f, 4.0f}, {2.0f, 2.0f, 0.2f}).layer = 2;
  MakeBox("Wall", {0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 0.2f});

  struct Case {
    std::uint32_t mask;
    QueryTriggers triggers;
    bool global;
    float reach;
    const char* expected;
  };
  // Bit n of the mask stands for layer n, so 1u keeps the trigger and the wall, both on layer 0.
  // The global flag matters for UseGlobal alone; Ignore and Collide are each paired with the
  // opposite flag to show that they override it.
  const Case cases[] = {
      {Physics::kAllLayers, QueryTriggers::UseGlobal, true, 100.0f, "Trigger"},
      {Physics::kAllLayers, QueryTriggers::UseGlobal, false, 100.0f, "Layer2"},
      {Physics::kAllLayers, QueryTriggers::Ignore, true, 100.0f, "Layer2"},
      {Physics::kAllLayers, QueryTriggers::Collide, false, 100.0f, "Trigger"},
      {1u, QueryTriggers::Ignore, true, 100.0f, "Wall"},
      {1u, QueryTriggers::UseGlobal, true, 100.0f, "Trigger"},
      {1u << 2, QueryTriggers::Collide, true, 100.0f, "Layer2"},
      {1u << 5, QueryTriggers::Collide, true, 100.0f, "nothing"},
      {Physics::kAllLayers, QueryTriggers::Collide, true, 2.8f, "nothing"},
      {1u, QueryTriggers::Ignore, true, 4.85f, "nothing"},
  };
  for (const Case& c : cases) {
    PhysicsSettings::current.queriesSeeTriggers = c.global;
    EXPECT_EQ(HitName(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, c.reach, c.mask, c.triggers)),
              c.expected)
        << "mask " << c.mask << ", triggers " << static_cast<int>(c.triggers) << ", global " << c.global << ", reach "
        << c.reach;
  }
}

TEST_F(QueryTest, RayReportsPointNormalAndDistanceOfTheNearestSurface) {
  engine::SceneObject& box = MakeBox("Turned", {0.0f, 1.0f, 6.0f}, {2.0f, 2.0f, 2.0f});
  box.transform().eulerAngles({0.0f, 45.0f, 0.0f});
  const auto hit = Physics::Raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 2.0f});  // any length of direction
  ASSERT_TRUE(hit);
  // Half the diagonal of a 2 by 2 square is about 1.414, so the corner is met at 4.586. The
  // direction has length 2, and a distance counted in multiples of it would come out as 2.293.
  EXPECT_NEAR(hit->distance, 6.0f - std::sqrt(2.0f), 1e-4f) << "the turned box shows a corner";
  EXPECT_NEAR(hit->point.z, hit->distance, 1e-4f);
  // The two faces that meet at the corner are both turned 45 degrees from the ray, so the expected
  // z is the same whichever of them is reported.
  EXPECT_NEAR(hit->normal.z, -std::sqrt(0.5f), 1e-4f);

  engine::SceneObject& ball = engine::CreateObject("Ball");
  ball.transform().position({0.0f, 1.0f, 3.0f});
  // No frame runs between this and the ray, so the query has to work with the radius as just set:
  // 3 - 0.5 gives the 2.5 below.
  ball.AddComponent<engine::SphereCollider>().radius = 0.5f;
  const auto nearer = Physics::Raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
  ASSERT_TRUE(nearer) << "a collider made this frame is seen at once";
  EXPECT_EQ(nearer->collider->name(), "Ball");
  EXPECT_NEAR(nearer->distance, 2.5f, 1e-4f);
  EXPECT_NEAR(nearer->normal.z, -1.0f, 1e-4f);

  engine::Destroy(&ball);
  EXPECT_EQ(HitName(Physics::Raycast({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f})), "Turned") << "gone at once";
}

TEST_F(QueryTest, RayDoesNotHitTheColliderItStartsInside) {
  engine::SceneObject& player = engine::CreateObject("Player");
  player.transform().position({0.0f, 1.0f, 0.0f});
  player.AddComponent<engine::CapsuleCollider>();
  // Without gravity the capsule stays at its height during the frame, and the eye stays inside it.
  player.AddComponent<engine::RigidBody>().useGravity = false;
  MakeBox("Book", {0.0f, 1.6f, 1.0f}, {0.3f, 0.3f, 0.3f});
  Frames(1);
  const Vec3 eye{0.0f, 1.6f, 0.0f};
  EXPECT_EQ(HitName(Physics::Raycast(eye, {0.0f, 0.0f, 1.0f}, 2.0f, 1u)), "Book");
  // Nothing stands behind the player, so the capsule's own back surface, crossed from within, must
  // not count. The mask lets layer 0 through, the player's own, so it is not what hides the
  // capsule; the next ray, from outside, does hit it.
  EXPECT_EQ(HitName(Physics::Raycast(eye, {0.0f, 0.0f, -1.0f}, 2.0f, 1u)), "nothing");
  EXPECT_EQ(HitName(Physics::Raycast({0.0f, 1.0f, -3.0f}, {0.0f, 0.0f, 1.0f}, 5.0f)), "Player");
}

TEST_F(QueryTest, OverlapSphereFindsTheCollidersWithinReachAndOnlyThose) {
  MakeBox("FaceInside", {0.0f, 0.0f, 3.4f}, {1.0f, 1.0f, 1.0f});    // near face at 2.9
  MakeBox("FaceOutside", {0.0f, 0.0f, -3.6f}, {1.0f, 1.0f, 1.0f});  // near face at 3.1
  // Its bounds overlap those of the sphere; its nearest corner lies 3.11 away.
  MakeBox("CornerOutside", {2.7f, 0.0f, 2.7f}, {1.0f, 1.0f, 1.0f});
  engine::SceneObject& ball = engine::CreateObject("BallInside");
  ball.transform().position({-3.2f, 0.0f, 0.0f});
  ball.AddComponent<engine::SphereCollider>().radius = 0.3f;
  engine::SceneObject& post = engine::CreateObject("PostOutside");
  post.transform().position({-2.4f, 0.0f, -2.4f});
  // The post's axis is 3.39 from the centre, so its side is 3.09 away and out of reach. The corner
  // of its bounding box is only 2.97 away, so a test against the box would wrongly find it.
  post.AddComponent<engine::CapsuleCollider>().radius = 0.3f;
  MakeBox("AroundTheCentre", {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
  MakeBox("TriggerInside", {1.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 1.0f}).GetComponent<engine::BoxCollider>()->isTrigger(true);
  MakeBox("OtherLayer", {0.0f, -2.0f, 0.0f}, {1.0f, 1.0f, 1.0f}).layer = 3;

  EXPECT_EQ(Names(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 3.0f)),
            (std::vector<std::string>{"AroundTheCentre", "BallInside", "FaceInside", "OtherLayer", "TriggerInside"}));
  // The mask drops OtherLayer and Ignore drops TriggerInside. The query after it must reach the
  // same three names another way, with layer 0 alone and the global flag off.
  EXPECT_EQ(Names(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 3.0f, ~(1u << 3), QueryTriggers::Ignore)),
            (std::vector<std::string>{"AroundTheCentre", "BallInside", "FaceInside"}));
  PhysicsSettings::current.queriesSeeTriggers = false;
  EXPECT_EQ(Names(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 3.0f, 1u)),
            (std::vector<std::string>{"AroundTheCentre", "BallInside", "FaceInside"}));
}

TEST_F(QueryTest, QueriesFollowMovingBodiesAndMovedStaticColliders) {
  engine::SceneObject& crate = MakeBox("Crate", {0.0f, 10.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
  crate.AddComponent<engine::RigidBody>();
  engine::SceneObject& shelf = MakeBox("Shelf", {20.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
  Frames(60);  // a second of falling
  // The sphere reaches 1 and the crate half a unit, so an empty result means that the crate has
  // fallen more than 1.5 and that no collider stayed behind at its old place.
  EXPECT_EQ(Names(Physics::OverlapSphere({0.0f, 10.0f, 0.0f}, 1.0f)), std::vector<std::string>{});
  const float y = crate.transform().position().y;
  // The height is read from the transform instead of computed, so this checks that queries and
  // transform agree on where the body is, not how fast it falls.
  EXPECT_EQ(Names(Physics::OverlapSphere({0.0f, y, 0.0f}, 0.6f)), std::vector<std::string>{"Crate"});

  // The shelf has no RigidBody, so the moved transform alone must carry its collider along. It
  // started at x = 20, far from the ray, and can be hit only at its new place.
  shelf.transform().position({0.0f, 50.0f, 0.0f});
  Frames(2);
  EXPECT_EQ(HitName(Physics::Raycast({0.0f, 60.0f, 0.0f}, {0.0f, -1.0f, 0.0f})), "Shelf");
}

}  // namespace
