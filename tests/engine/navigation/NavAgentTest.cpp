/*
 * Walks navigation agents through a baked two-room house and checks where they are after a given
 * number of frames. The fixture loads the house first, and each test then places an agent, gives
 * it a destination and steps the simulation. The expected distances and turns take a frame to be a
 * sixtieth of a second.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "support/SimulationFixture.h"
#include "support/TestHouse.h"

namespace {

using engine::NavAgent;
using engine::Vec3;
using testsupport::TestHouse;

// Two rooms side by side, the wall between them at x = 3 with its doorway around z = 0.
class NavAgentTest : public testsupport::SimulationFixture {
 protected:
  NavAgentTest() {
    LoadScene([] { testsupport::BuildTestHouse(2, 1); });
  }

  NavAgent& Agent(Vec3 feet) {
    engine::SceneObject& object = engine::CreateObject("Agent");
    // Placed before the component is added, so that the agent begins life at this spot and not at
    // the origin.
    object.transform().position(feet);
    return object.AddComponent<NavAgent>();
  }

  static Vec3 Position(const NavAgent& agent) { return agent.transform().position(); }
};

TEST_F(NavAgentTest, WalksAroundTheWallToItsGoalAndStopsWithinItsStoppingDistance) {
  NavAgent& agent = Agent({-1.5f, 0.0f, -2.0f});
  agent.stoppingDistance = 1.0f;
  const Vec3 goal{7.5f, 0.0f, -2.0f};
  ASSERT_TRUE(agent.SetDestination(goal));

  Vec3 last = Position(agent);
  int frames = 0;
  // The limit of 600 frames, ten seconds, stops an agent that never arrives from hanging the test;
  // the check after the loop then fails.
  for (; frames < 600 && agent.hasPath(); ++frames) {
    Frames(1);
    const Vec3 now = Position(agent);
    // The product is negative only when the two positions lie on opposite sides of the wall at x =
    // 3.
    if ((last.x - 3.0f) * (now.x - 3.0f) < 0.0f) {
      EXPECT_LT(std::abs(now.z), TestHouse::kDoorwayWidth * 0.5f) << "crosses the wall in the doorway";
    }
    // A frame's step is at most the speed divided by 60. Height is left out, so following the
    // surface up or down does not count as speed.
    EXPECT_LE(glm::length(Vec3(now.x - last.x, 0.0f, now.z - last.z)), agent.speed / 60.0f + 1e-3f);
    last = now;
  }
  EXPECT_LT(frames, 600);
  const float distance = glm::distance(Position(agent), goal);
  EXPECT_LE(distance, agent.stoppingDistance + 1e-3f);
  // Together with the line before, this puts the stop between 0.9 and 1.0 from the goal, so
  // walking on too far fails as well.
  EXPECT_GT(distance, agent.stoppingDistance - 0.1f) << "it stops as soon as it is near enough";
  EXPECT_EQ(agent.velocity(), Vec3(0.0f));
  Frames(30);
  EXPECT_EQ(Position(agent), last) << "and stays";
}

TEST_F(NavAgentTest, TurnsTowardTheWayItWalksAtItsAngularSpeed) {
  NavAgent& agent = Agent({-1.0f, 0.0f, 2.4f});
  agent.angularSpeed = 90.0f;
  agent.speed = 1.0f;
  agent.SetDestination({-1.0f, 0.0f, -2.4f});  // behind it: it faces +Z
  Frames(30);                                  // half a second: 45 degrees of turn at most
  const float yaw = agent.transform().eulerAngles().y;
  // Yaw is reported from 0 up to 360, so a 45 degree turn to the left reads 315. Taking the
  // smaller of the two accepts a turn either way.
  EXPECT_NEAR(std::min(yaw, 360.0f - yaw), 45.0f, 1.5f);
  // Two more seconds allow 180 degrees, enough for the remaining 135. At speed 1 the walk of 4.8
  // takes longer than that, so the agent is still under way.
  Frames(120);
  EXPECT_LT(agent.transform().forward().z, -0.99f);
}

TEST_F(NavAgentTest, WithoutUpdatePositionOnlyTheAgentMoves) {
  NavAgent& agent = Agent({-1.0f, 0.0f, 0.0f});
  agent.updatePosition = false;
  agent.SetDestination({1.0f, 0.0f, 0.0f});
  Frames(120);
  EXPECT_NEAR(agent.nextPosition().x, 1.0f, 0.02f);
  // The transform must not have moved at all, hence the exact comparison, while the agent's own
  // position has reached the goal.
  EXPECT_EQ(Position(agent), Vec3(-1.0f, 0.0f, 0.0f));
}

TEST_F(NavAgentTest, StandsStillWhileTheTimeScaleIsZero) {
  NavAgent& agent = Agent({-1.0f, 0.0f, 0.0f});
  agent.SetDestination({1.0f, 0.0f, 0.0f});
  Frames(5);
  const Vec3 before = Position(agent);
  engine::Time::scale(0.0f);
  Frames(30);
  EXPECT_EQ(Position(agent), before);
  // The agent must go on by itself from here: its destination is not set again.
  engine::Time::scale(1.0f);
  Frames(5);
  EXPECT_GT(Position(agent).x, before.x);
}

TEST_F(NavAgentTest, MovingTheTransformFromCodePutsTheAgentThereAndKeepsItsGoal) {
  NavAgent& agent = Agent({-1.0f, 0.0f, 0.0f});
  ASSERT_TRUE(agent.SetDestination({-1.0f, 0.0f, 2.0f}));
  Frames(10);
  // The goal lies in the first room, so the old path is of no use from here and the agent has to
  // find a way back through the doorway.
  agent.transform().position({8.0f, 0.0f, 2.0f});  // the other room
  for (int frame = 0; frame < 600 && agent.hasPath(); ++frame) Frames(1);
  EXPECT_LT(glm::distance(Position(agent), Vec3(-1.0f, 0.0f, 2.0f)), 0.05f);
}

TEST_F(NavAgentTest, CarriesAKinematicBodyAndLeavesAnExistingOneAlone) {
  NavAgent& plain = Agent({-1.0f, 0.0f, 0.0f});
  // The helper adds no body, so one found here was brought along by the agent.
  engine::RigidBody* added = plain.GetComponent<engine::RigidBody>();
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->isKinematic);

  engine::SceneObject& object = engine::CreateObject("Own body");
  engine::RigidBody& own = object.AddComponent<engine::RigidBody>();
  own.isKinematic = true;
  own.mass = 60.0f;
  object.AddComponent<NavAgent>();
  // A second body added by the agent would make this 2.
  EXPECT_EQ(object.GetComponents<engine::RigidBody>().size(), 1u);
}

TEST_F(NavAgentTest, GoalOffTheMeshIsRefused) {
  NavAgent& agent = Agent({-1.0f, 0.0f, 0.0f});
  EXPECT_FALSE(agent.SetDestination({50.0f, 0.0f, 50.0f}));
  EXPECT_FALSE(agent.hasPath());
  // Opened after the first refusal, so the message must come from the agent that stands off the
  // mesh itself.
  engine::LogCapture log;
  NavAgent& stranded = Agent({50.0f, 0.0f, 50.0f});
  EXPECT_FALSE(stranded.SetDestination({0.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(log.Contains("not near the navigation mesh"));
}

}  // namespace
