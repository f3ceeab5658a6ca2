/*
 * Drives a walking player and a kinematic body against one door panel to check when a collider
 * blocks, when it reports trigger entries and when it is ignored. The fixture builds the scene and
 * keeps pointers to its parts; each test then switches the door's state, advances frames or single
 * physics steps, and reads the logs on both sides. The logs accumulate through a test, so later
 * expectations include earlier entries.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/ContactLog.h"
#include "support/SimulationFixture.h"
#include "support/TestHouse.h"

namespace {

using engine::RigidBody;
using engine::Vec3;
using testsupport::ContactLog;

// A door panel across z = 0 and a player walking at it along +Z.
class TriggerTest : public testsupport::SimulationFixture {
 protected:
  TriggerTest() {
    testsupport::MakeBox("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    engine::SceneObject& panel = testsupport::MakeBox("Door", {0.0f, 1.5f, 0.0f}, {1.6f, 3.0f, 0.2f}, false);
    panel.tag = "Door";
    door_ = panel.GetComponent<engine::BoxCollider>();
    doorLog_ = &panel.AddComponent<ContactLog>();

    engine::SceneObject& object = engine::CreateObject("Player");
    object.tag = "Player";
    // Half the capsule's height of 1.8, so its foot starts on the floor's top at y = 0.
    object.transform().position({0.0f, 0.9f, -2.0f});
    auto& capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    player_ = &object.AddComponent<RigidBody>();
    player_->constraints = engine::RigidBodyConstraints::FreezeRotation;
    playerLog_ = &object.AddComponent<ContactLog>();
  }

  void Walk(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Set anew before each frame so that a collision cannot end the walk; y is carried over to
      // leave falling to the simulation.
      player_->velocity({0.0f, player_->velocity().y, 2.0f});
      Frames(1);
    }
  }

  float PlayerZ() const { return player_->transform().position().z; }

  engine::BoxCollider* door_ = nullptr;
  ContactLog* doorLog_ = nullptr;
  RigidBody* player_ = nullptr;
  ContactLog* playerLog_ = nullptr;
};

TEST_F(TriggerTest, ClosedDoorBlocksAndOpenDoorLetsThroughReportingEntryWithTheOthersTag) {
  Walk(90);
  // The panel's near face is at z = -0.1 and the capsule's radius is 0.4, so he stops near -0.5;
  // the limit leaves 0.05 of slack.
  EXPECT_LT(PlayerZ(), -0.45f) << "the solid door stops him";
  EXPECT_TRUE(doorLog_->triggerTags.empty());
  int doorContacts = 0;
  // Adds one per match, leaving out other contacts such as the floor. Pressing on the door for
  // many frames must still count once.
  for (const auto& touch : playerLog_->contacts) doorContacts += touch.other == "Door";
  EXPECT_EQ(doorContacts, 1);

  door_->isTrigger(true);
  Walk(90);
  EXPECT_GT(PlayerZ(), 1.0f) << "he walks through the open door";
  EXPECT_EQ(doorLog_->triggerTags, std::vector<std::string>{"Player"});
  EXPECT_EQ(playerLog_->triggerTags, std::vector<std::string>{"Door"});
}

TEST_F(TriggerTest, BodyAlreadyInsideADoorThatOpensEntersAtTheNextStep) {
  // A kinematic body (an agent) passes through closed doors without touching them.
  engine::SceneObject& pursuer = engine::CreateObject("Pursuer");
  pursuer.transform().position({0.0f, 0.9f, 0.0f});
  pursuer.AddComponent<engine::CapsuleCollider>().radius = 0.3f;
  pursuer.AddComponent<RigidBody>().isKinematic = true;
  auto& pursuerLog = pursuer.AddComponent<ContactLog>();
  Frames(10);
  EXPECT_TRUE(pursuerLog.contacts.empty());
  EXPECT_TRUE(doorLog_->triggerTags.empty());

  door_->isTrigger(true);
  physics().Step();
  // The pursuer is given no tag, and the player still stands at z = -2, clear of the door.
  EXPECT_EQ(doorLog_->triggerTags, std::vector<std::string>{"Untagged"});
  EXPECT_EQ(pursuerLog.triggerTags, std::vector<std::string>{"Door"});
  Frames(30);
  EXPECT_EQ(doorLog_->triggerTags.size(), 1u) << "staying inside enters once";

  door_->isTrigger(false);
  Frames(5);
  door_->isTrigger(true);
  physics().Step();
  EXPECT_EQ(doorLog_->triggerTags.size(), 2u) << "each opening is a new entry";
}

TEST_F(TriggerTest, DisabledTriggerReportsNothingAndIsPassedByQueries) {
  door_->isTrigger(true);
  door_->enabled(false);
  Walk(120);
  EXPECT_GT(PlayerZ(), 1.0f);
  EXPECT_TRUE(doorLog_->triggerTags.empty());
  // At y = 2.5 the ray passes over the 1.8 tall player but crosses the 3 tall panel, so only the
  // door could stop it.
  EXPECT_FALSE(engine::Physics::Raycast({0.0f, 2.5f, -1.0f}, {0.0f, 0.0f, 1.0f}, 2.0f));
}

}  // namespace
