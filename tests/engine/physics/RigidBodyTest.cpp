/*
 * Drives capsule bodies over a static floor through forces, velocities, transforms and
 * constraints, and checks where they end up. Frames advances the game clock, which takes a fixed
 * step only when enough time has built up, whereas physics().Step() takes exactly one step. Tests
 * that count steps or force impulses use the latter. Bodies are held by reference and must not be
 * used after their object is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/SimulationFixture.h"

namespace {

using engine::RigidBody;
using engine::RigidBodyConstraints;
using engine::Vec3;

class RigidBodyTest : public testsupport::SimulationFixture {
 protected:
  // The box is 1 high and centred at -0.5, so its top is at y = 0. It gets no RigidBody and stays
  // put.
  RigidBodyTest() {
    engine::SceneObject& floor = engine::CreateObject("Floor");
    floor.transform().position({0.0f, -0.5f, 0.0f});
    floor.AddComponent<engine::BoxCollider>().size = {40.0f, 1.0f, 40.0f};
  }

  // Takes the position of the feet and places the centre 1 higher, so a capsule resting on the
  // floor has y = 1. Rotation is frozen until a test changes it.
  RigidBody& Capsule(Vec3 feet) {
    engine::SceneObject& object = engine::CreateObject("Capsule");
    object.transform().position(feet + Vec3(0.0f, 1.0f, 0.0f));
    object.AddComponent<engine::CapsuleCollider>();
    RigidBody& body = object.AddComponent<RigidBody>();
    body.constraints = RigidBodyConstraints::FreezeRotation;
    return body;
  }

  // Angle in degrees between the body's up axis and the world's; up.y = 0.866 gives 30. Rounding
  // can push up.y slightly past 1, where acos would return NaN, hence the clamp.
  static float Tilt(const RigidBody& body) {
    return glm::degrees(std::acos(std::clamp(body.transform().up().y, -1.0f, 1.0f)));
  }
};

TEST_F(RigidBodyTest, PushedCapsuleMovesAndStopsWhenItsVelocityIsZeroed) {
  RigidBody& body = Capsule({0.0f, 0.0f, 0.0f});
  // Lets the capsule settle on the floor before its start is recorded.
  Frames(30);
  const float start = body.transform().position().x;
  for (int frame = 0; frame < 30; ++frame) {
    // Only the sideways speed is cleared, so pushes do not build up from frame to frame; the
    // vertical part is handed back for gravity and the floor to work on.
    body.velocity({0.0f, body.velocity().y, 0.0f});
    body.AddForce({100.0f, 0.0f, 0.0f});
    Frames(1);
  }
  const float pushed = body.transform().position().x;
  EXPECT_GT(pushed - start, 0.5f);
  EXPECT_GT(body.velocity().x, 0.5f);

  body.velocity({0.0f, body.velocity().y, 0.0f});
  Frames(20);
  EXPECT_NEAR(body.transform().position().x, pushed, 0.01f);
  EXPECT_NEAR(body.velocity().x, 0.0f, 1e-3f);
  EXPECT_NEAR(body.transform().position().y, 1.0f, 0.05f) << "it rests on the floor";
}

TEST_F(RigidBodyTest, FrozenRotationStaysUprightAndTumblesOnceFreedAndPushed) {
  RigidBody& body = Capsule({0.0f, 0.0f, 0.0f});
  Frames(10);
  body.AddForce({0.0f, 0.0f, 300.0f});
  Frames(60);
  EXPECT_LT(Tilt(body), 0.5f);

  // Removes what is left of the first shove, so that only the constraint differs for the second.
  body.velocity({0.0f, 0.0f, 0.0f});
  body.constraints = RigidBodyConstraints::None;
  body.AddForce({0.0f, 0.0f, 300.0f});
  Frames(60);
  EXPECT_GT(Tilt(body), 30.0f);
}

TEST_F(RigidBodyTest, ForceAccumulatesUntilTheNextStepAndActsOnce) {
  RigidBody& body = Capsule({0.0f, 5.0f, 0.0f});
  // Without gravity, and 5 above the floor, no friction touches the velocity, so the sums below
  // can be exact.
  body.useGravity = false;
  Frames(1);
  // Frames last 1/60 s and steps 0.02 s, so some frames have no step; forces wait for one.
  for (int i = 0; i < 3; ++i) {
    body.AddForce({10.0f, 0.0f, 0.0f});
    physics().Step();
  }
  // Three steps with one force each: 3 * 10 * 0.02 = 0.6.
  EXPECT_NEAR(body.velocity().x, 3 * 10.0f * engine::Time::kFixedDelta, 1e-4f);
  body.AddForce({10.0f, 0.0f, 0.0f});
  body.AddForce({10.0f, 0.0f, 0.0f});
  physics().Step();
  // A second step with no new force. If the pair of forces were kept, it would add 0.4 again and
  // give 1.4 instead of 5 * 10 * 0.02 = 1.0.
  physics().Step();
  EXPECT_NEAR(body.velocity().x, 5 * 10.0f * engine::Time::kFixedDelta, 1e-4f);
}

TEST_F(RigidBodyTest, NoStepWhileTheTimeScaleIsZero) {
  RigidBody& body = Capsule({0.0f, 5.0f, 0.0f});
  Frames(3);
  const Vec3 before = body.transform().position();
  engine::Time::scale(0.0f);
  // Added while time stands still; the final check on z shows that it waits for the first step
  // after the pause.
  body.AddForce({0.0f, 0.0f, 500.0f});
  Frames(30);
  EXPECT_EQ(body.transform().position(), before);
  engine::Time::scale(1.0f);
  Frames(3);
  EXPECT_LT(body.transform().position().y, before.y);
  EXPECT_GT(body.transform().position().z, before.z);
}

TEST_F(RigidBodyTest, StepsCountTheFixedStepsTaken) {
  Frames(1);
  // The counter is static, so only differences from this value are compared.
  const std::uint64_t before = engine::Physics::steps();
  Frames(6);  // 0.1 s of 1/60 s frames: five steps, one frame without
  EXPECT_EQ(engine::Physics::steps() - before, 5u);
  // A direct step bypasses the clock but is counted like the others.
  physics().Step();
  EXPECT_EQ(engine::Physics::steps() - before, 6u);
  engine::Time::scale(0.0f);
  Frames(10);
  EXPECT_EQ(engine::Physics::steps() - before, 6u);
}

TEST_F(RigidBodyTest, SettingTheTransformTeleportsAndMovePositionPlacesAtTheNextStep) {
  RigidBody& body = Capsule({0.0f, 0.0f, 0.0f});
  Frames(10);
  body.transform().position({5.0f, 1.0f, 5.0f});
  // Long enough for at least one step, in which physics could have put the body back had it not
  // taken over the new position.
  Frames(2);
  EXPECT_NEAR(body.transform().position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(body.transform().position().z, 5.0f, 1e-3f);

  body.MovePosition({-3.0f, 1.0f, 2.0f});
  EXPECT_NEAR(body.transform().position().x, 5.0f, 1e-3f) << "not before the step";
  physics().Step();
  EXPECT_NEAR(body.transform().position().x, -3.0f, 1e-3f);
  EXPECT_NEAR(body.transform().position().z, 2.0f, 1e-3f);
}

TEST_F(RigidBodyTest, FrozenPositionAxisHoldsAgainstGravity) {
  RigidBody& body = Capsule({0.0f, 5.0f, 0.0f});
  body.constraints = RigidBodyConstraints::FreezePositionY | RigidBodyConstraints::FreezeRotation;
  body.AddForce({100.0f, 0.0f, 0.0f});
  Frames(30);
  // Feet at 5 put the centre at 6, and it must stay there.
  EXPECT_NEAR(body.transform().position().y, 6.0f, 1e-4f);
  // The force acts for one step and gives 100 * 0.02 = 2 units per second, so half a second
  // carries the body about 1 unit.
  EXPECT_GT(body.transform().position().x, 0.5f);
}

TEST_F(RigidBodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  RigidBody& pusher = Capsule({-2.0f, 0.0f, 0.0f});
  pusher.isKinematic = true;
  RigidBody& pushed = Capsule({0.0f, 0.0f, 0.0f});
  Frames(5);
  for (int frame = 1; frame <= 60; ++frame) {
    // Moves from x = -2 to 0 in equal parts: frame 30 is at -1 and frame 60 at exactly 0, which
    // allows the exact comparison below.
    pusher.transform().position({-2.0f + 2.0f * static_cast<float>(frame) / 60.0f, 1.0f, 0.0f});
    Frames(1);
  }
  EXPECT_EQ(pusher.transform().position(), Vec3(0.0f, 1.0f, 0.0f)) << "nothing pushes it back";
  EXPECT_GT(pushed.transform().position().x, 0.9f) << "it was shoved ahead";
}

TEST_F(RigidBodyTest, DestroyedBodyLeavesPhysicsAtOnce) {
  RigidBody& falling = Capsule({0.0f, 3.0f, 0.0f});
  RigidBody& resting = Capsule({0.0f, 0.0f, 0.0f});
  Frames(2);
  // The reference `falling` is invalid from here on.
  engine::Destroy(&falling.sceneObject());
  Frames(60);
  EXPECT_NEAR(resting.transform().position().y, 1.0f, 0.05f) << "nothing landed on it";
}

}  // namespace
