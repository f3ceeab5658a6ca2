/*
 * Checks the conversion between Euler angles and quaternions, and the way transforms combine
 * through a hierarchy. The angle tests are pure arithmetic and run without a world, while the
 * transform tests use the engine fixture because they create objects. Rotations are mostly
 * compared by turning a vector with them, since different angles can describe the same rotation.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(EulerAngles, FollowTheAxisConvention) {
  // A positive pitch looks down, a positive yaw turns right.
  ExpectNear(engine::EulerToQuat({30, 0, 0}) * engine::kForward, {0, -0.5f, 0.8660254f});
  // Forward is +Z, so a quarter turn to the right brings it to +X.
  ExpectNear(engine::EulerToQuat({0, 90, 0}) * engine::kForward, {1, 0, 0});
  ExpectNear(engine::EulerToQuat({0, 0, 90}) * engine::kRight, {0, 1, 0});
  // Z first, then X, then Y.
  const engine::Quat combined = engine::EulerToQuat({20, 40, 60});
  // A product of quaternions applies its rightmost factor first, so the Z turn stands last here.
  const engine::Quat stepwise =
      engine::EulerToQuat({0, 40, 0}) * engine::EulerToQuat({20, 0, 0}) * engine::EulerToQuat({0, 0, 60});
  ExpectNear(combined * Vec3(1, 2, 3), stepwise * Vec3(1, 2, 3));
}

TEST(EulerAngles, ComeBackInZeroTo360) {
  // Includes negative angles, two full turns and a yaw just past a half turn, which must all be
  // brought into the range.
  const Vec3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {350, 720, 45}, {89, 10, 0}, {0, 181, 0}, {45, 0, 300}};
  for (const Vec3 input : cases) {
    const Vec3 output = engine::QuatToEuler(engine::EulerToQuat(input));
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(output[axis], 0.0f);
      EXPECT_LT(output[axis], 360.0f);
    }
    // The angles themselves may differ from the input, as 720 cannot come back, so the test asks
    // for the same effect on a vector.
    ExpectNear(engine::EulerToQuat(output) * Vec3(1, 2, 3), engine::EulerToQuat(input) * Vec3(1, 2, 3), 1e-3f);
  }
  ExpectNear(engine::QuatToEuler(engine::EulerToQuat({-10, -20, -30})), {350, 340, 330}, 1e-3f);
}

// With the pitch at 90 degrees, yaw and roll turn about the same line and cannot be told apart.
// The angles may come back split differently, but the view must not change.
TEST(EulerAngles, StraightDownKeepsTheView) {
  const engine::Quat down = engine::EulerToQuat({90, 30, 0});
  ExpectNear(engine::EulerToQuat(engine::QuatToEuler(down)) * engine::kForward, down * engine::kForward);
  // Forward alone would not reveal a wrong roll, so up is checked too.
  ExpectNear(engine::EulerToQuat(engine::QuatToEuler(down)) * engine::kUp, down * engine::kUp, 1e-3f);
}

class TransformTest : public testsupport::EngineFixture {};

TEST_F(TransformTest, WorldPoseFollowsTheParent) {
  engine::Transform& parent = engine::CreateObject("Parent").transform();
  engine::Transform& child = engine::CreateObject("Child", &parent.sceneObject()).transform();
  parent.position({10, 0, 0});
  parent.eulerAngles({0, 90, 0});
  child.localPosition({0, 0, 2});
  // The parent's yaw turns the local (0, 0, 2) into (2, 0, 0), and its position adds 10 to x.
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});

  child.position({10, 5, 0});
  // Setting the world position must solve for the local one: (10, 5, 0) less the parent's (10, 0,
  // 0) is (0, 5, 0), which a yaw leaves alone.
  ExpectNear(child.localPosition(), {0, 5, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  engine::Transform& parent = engine::CreateObject("Parent").transform();
  parent.position({0, 0, 5});
  parent.localScale({2, 2, 2});
  engine::Transform& a = engine::CreateObject("A").transform();
  engine::Transform& b = engine::CreateObject("B").transform();
  a.position({1, 1, 1});
  b.position({1, 1, 1});
  a.SetParent(&parent, true);
  b.SetParent(&parent, false);
  ExpectNear(a.position(), {1, 1, 1});
  // The parent doubles sizes, so keeping a world scale of 1 takes a local scale of 0.5.
  ExpectNear(a.lossyScale(), {1, 1, 1});
  ExpectNear(b.localPosition(), {1, 1, 1});
  // The local (1, 1, 1) is doubled by the parent's scale to (2, 2, 2) and then moved by 5 along z.
  ExpectNear(b.position(), {2, 2, 7});
}

TEST_F(TransformTest, RefusesToBecomeItsOwnAncestor) {
  engine::LogCapture log;
  engine::Transform& top = engine::CreateObject("Top").transform();
  engine::Transform& below = engine::CreateObject("Below", &top.sceneObject()).transform();
  // Accepting this would close a loop, and any walk up the parents would never end.
  EXPECT_FALSE(top.SetParent(&below));
  EXPECT_EQ(top.parent(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardTheTarget) {
  engine::Transform& eye = engine::CreateObject("Eye").transform();
  eye.position({1, 2, 3});
  // The target differs from the eye in z alone, 3 against -7, so the view must point along -Z,
  // which is a yaw of 180.
  eye.LookAt({1, 2, -7});
  ExpectNear(eye.forward(), {0, 0, -1});
  ExpectNear(eye.up(), {0, 1, 0});
  ExpectNear(eye.eulerAngles(), {0, 180, 0}, 1e-3f);
}

TEST_F(TransformTest, ChangeCountGrowsForDescendantsToo) {
  engine::Transform& parent = engine::CreateObject("Parent").transform();
  engine::Transform& child = engine::CreateObject("Child", &parent.sceneObject()).transform();
  const auto before = child.changeCount();
  parent.position({0, 1, 0});
  // The child's local values did not change, but its world pose did, so code that watches the
  // count must notice a move higher up.
  EXPECT_GT(child.changeCount(), before);
}

}  // namespace
