/*
 * Runs whole simulations and checks what gets written to the ContactLog components on both sides
 * of a touch. Each test builds its objects, advances frames, then reads the logs. Pointers to
 * bodies and logs stay valid only while their scene object lives, so the last test watches its
 * object through a Ref.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/ContactLog.h"
#include "support/SimulationFixture.h"
#include "support/TestHouse.h"

namespace {

using engine::RigidBody;
using engine::RigidBodyConstraints;
using engine::Vec3;
using testsupport::ContactLog;

class ContactTest : public testsupport::SimulationFixture {
 protected:
  struct Body {
    RigidBody* body;
    ContactLog* log;
  };

  // The position is the capsule's middle. With height 1.8 the feet are 0.9 lower, so y = 0.9
  // stands on a floor whose top is at 0, and y = 2 starts the feet 1.1 above it.
  Body Player(Vec3 center, float radius = 0.4f) {
    engine::SceneObject& object = engine::CreateObject("Player");
    object.tag = "Player";
    object.transform().position(center);
    auto& capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule.radius = radius;
    capsule.height = 1.8f;
    RigidBody& body = object.AddComponent<RigidBody>();
    body.constraints = RigidBodyConstraints::FreezeRotation;
    return {&body, &object.AddComponent<ContactLog>()};
  }
};

TEST_F(ContactTest, LandingBeginsOneContactOnBothObjectsAndRestingAddsNone) {
  engine::SceneObject& floor = testsupport::MakeBox("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
  auto& floorLog = floor.AddComponent<ContactLog>();
  const Body player = Player({0.0f, 2.0f, 0.0f});
  Frames(120);

  // Asserted rather than expected, because the next line indexes the first entry.
  ASSERT_EQ(player.log->contacts.size(), 1u);
  const engine::Contact& landing = player.log->contacts[0].contact;
  EXPECT_EQ(player.log->contacts[0].other, "Floor");
  // The floor has a collider but no RigidBody, so there is no body to report.
  EXPECT_EQ(landing.otherBody, nullptr);
  EXPECT_GT(landing.normal.y, 0.99f) << "from the floor toward the player";
  EXPECT_LT(landing.relativeVelocity.y, -1.0f) << "it was falling";
  EXPECT_NEAR(landing.point.y, 0.0f, 0.05f);

  ASSERT_EQ(floorLog.contacts.size(), 1u);
  EXPECT_EQ(floorLog.contacts[0].other, "Player");
  EXPECT_EQ(floorLog.contacts[0].contact.otherBody, player.body);
  // The same touch seen from the floor's side, so the normal points the opposite way.
  EXPECT_LT(floorLog.contacts[0].contact.normal.y, -0.99f);
}

TEST_F(ContactTest, KinematicAgentBodyTouchingThePlayerBeginsOncePerTouch) {
  LoadScene([] { testsupport::BuildTestHouse(1, 1); });
  // The player stands still in the agent's way; the agent walks through him and back.
  const Body player = Player({0.0f, 0.9f, 0.0f});
  // Assignment replaces the whole set, so FreezeRotation has to be repeated. Freezing X and Z
  // keeps the kinematic agent from shoving the player off its path, so the way back meets him
  // again.
  player.body->constraints = RigidBodyConstraints::FreezeRotation | RigidBodyConstraints::FreezePositionX |
                             RigidBodyConstraints::FreezePositionZ;
  engine::SceneObject& pursuer = engine::CreateObject("Pursuer");
  pursuer.transform().position({-2.0f, 0.0f, 0.0f});
  auto& capsule = pursuer.AddComponent<engine::CapsuleCollider>();
  // The agent's transform sits at floor level, so the capsule is raised by half its height.
  capsule.center = {0.0f, 0.9f, 0.0f};
  capsule.radius = 0.4f;
  capsule.height = 1.8f;
  auto& agent = pursuer.AddComponent<engine::NavAgent>();
  auto& pursuerLog = pursuer.AddComponent<ContactLog>();
  agent.speed = 2.0f;
  Frames(2);
  // The test adds no RigidBody itself; it expects one to be there once the NavAgent is running.
  RigidBody* pursuerBody = pursuer.GetComponent<RigidBody>();
  ASSERT_NE(pursuerBody, nullptr);
  EXPECT_TRUE(pursuerBody->isKinematic);

  // Four units at speed 2 take about 120 frames; the limit of 600 ends the loop if the path never
  // completes. A failed ASSERT here leaves only the lambda, not the test.
  const auto walkTo = [&](Vec3 goal) {
    ASSERT_TRUE(agent.SetDestination(goal));
    for (int frame = 0; frame < 600 && agent.hasPath(); ++frame) Frames(1);
  };
  // Filters by name, since the player's log may also hold his contact with the house. The count is
  // cumulative, so the return trip raises it from 1 to 2.
  const auto touchesOfPursuer = [&] {
    int count = 0;
    for (const auto& touch : player.log->contacts) count += touch.other == "Pursuer";
    return count;
  };
  walkTo({2.0f, 0.0f, 0.0f});
  EXPECT_NEAR(pursuer.transform().position().x, 2.0f, 0.05f);
  EXPECT_EQ(touchesOfPursuer(), 1);
  walkTo({-2.0f, 0.0f, 0.0f});
  EXPECT_EQ(touchesOfPursuer(), 2);

  int pursuerTouchesOfPlayer = 0;
  for (const auto& touch : pursuerLog.contacts)
    if (touch.other == "Player") {
      ++pursuerTouchesOfPlayer;
      EXPECT_EQ(touch.contact.otherBody, player.body);
    }
  EXPECT_EQ(pursuerTouchesOfPlayer, 2);
  for (const auto& touch : player.log->contacts) {
    if (touch.other == "Pursuer") {
      EXPECT_EQ(touch.contact.otherBody, pursuerBody);
    }
  }
}

TEST_F(ContactTest, AnObjectDestroyedByTheFirstReportGetsNoneItself) {
  class Crusher final : public engine::Component {
   protected:
    void OnContactBegin(const engine::Contact& contact) override { engine::Destroy(contact.other.get()); }
  };
  class Tally final : public engine::Component {
   public:
    int* count = nullptr;

   protected:
    void OnContactBegin(const engine::Contact&) override { ++*count; }
  };
  testsupport::MakeBox("Floor", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}).AddComponent<Crusher>();
  const Body player = Player({0.0f, 1.0f, 0.0f});
  int reports = 0;
  // The pointer must be set before any contact, because the handler increments through it without
  // a check.
  player.body->sceneObject().AddComponent<Tally>().count = &reports;
  // Taken while the object lives; it compares equal to null once the object has been destroyed.
  const engine::Ref<engine::SceneObject> crushed = &player.body->sceneObject();
  Frames(30);
  EXPECT_EQ(crushed, nullptr);
  // Stays zero only if the floor's handler runs first and its Destroy suppresses the player's own
  // report of the same touch.
  EXPECT_EQ(reports, 0);
}

}  // namespace
