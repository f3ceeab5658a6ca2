/*
 * Runs an animator on a small scene, a body with one child arm, and checks the pose, state and
 * events after a counted number of frames. The fixture builds a controller with a looping idle
 * clip and a short attack clip, which tests extend before or between frames. Frames last 1/60 s,
 * so each expected position follows from frames run, clip length and pace. Parameters and triggers
 * are set first and take effect when the next frames run.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationServer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vec3;

// Stands in for a game component whose operation a clip calls by name; the count shows whether an
// event fired once, twice or not at all.
class Knocker : public engine::Component {
 public:
  int knocks = 0;
  void Knock() { ++knocks; }

 protected:
  // The name given here must match the one in the clip's event, "Knock", for the call to find its
  // way.
  void OnCreate() override { engine::AnimationEvents::Register<Knocker>("Knock", &Knocker::Knock); }
};

// Makes a clip with one position track of two keys, at 0 and at its length. The value moves evenly
// between them: a 1 s clip from 0 to 1 stands at 0.25 after 0.25 s.
std::shared_ptr<engine::AnimationClip> Clip(std::string name, float length, bool loop, std::string path, Vec3 from,
                                            Vec3 to) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->loop = loop;
  clip->tracks.push_back({std::move(path), engine::TrackProperty::Position, {{0.0f, from}, {length, to}}});
  return clip;
}

class AnimatorTest : public testsupport::EngineFixture {
 protected:
  AnimatorTest() {
    engine().AddServer<engine::AnimationServer>();
    controller->triggers = {"Attack"};
    auto idle = Clip("Idle", 1.0f, true, "Arm", Vec3(0.0f), Vec3(0.0f, 1.0f, 0.0f));
    auto attack = Clip("Attack", 0.5f, false, "Arm", Vec3(0.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 2.0f));
    // Halfway through the 0.5 s attack, which is 15 frames in.
    attack->events.push_back({0.25f, "Knock"});
    controller->states = {{"Idle", idle}, {"Attack", attack}};
    // The exit time is a share of the clip, not seconds: 1.0 of the 0.5 s attack lets it go back
    // to idle after 30 frames.
    controller->transitions = {{"", "Attack", "Attack"}, {"Attack", "Idle", "", 1.0f}};
    Build([&] {
      engine::SceneObject& body = engine::CreateObject("Grandma");
      arm_ = &engine::CreateObject("Arm", &body).transform();
      animator_ = &body.AddComponent<engine::Animator>();
      animator_->controller = controller;
      knocker_ = &body.AddComponent<Knocker>();
    });
  }

  // Shared with the animator, so a test's later changes to states and transitions reach it.
  std::shared_ptr<engine::AnimatorController> controller = std::make_shared<engine::AnimatorController>();
  engine::Transform* arm_ = nullptr;
  engine::Animator* animator_ = nullptr;
  Knocker* knocker_ = nullptr;
};

TEST_F(AnimatorTest, PlaysTheFirstStateAndMovesTheChildByPath) {
  Frames(30);  // half a second of the looping idle clip
  EXPECT_EQ(animator_->currentState(), "Idle");
  EXPECT_NEAR(arm_->localPosition().y, 0.5f, 1e-3f);
  Frames(45);  // 1.25 s: looped round
  EXPECT_NEAR(arm_->localPosition().y, 0.25f, 1e-3f);
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionOnceAndTheEventCallsTheNamedOperation) {
  Frames(2);
  animator_->SetTrigger("Attack");
  Frames(1);
  EXPECT_EQ(animator_->currentState(), "Attack");
  EXPECT_FALSE(animator_->GetTrigger("Attack"));  // used up
  Frames(15);
  EXPECT_EQ(knocker_->knocks, 1);
  // 36 frames since the trigger make 0.6 s, past the attack's 0.5 s.
  Frames(20);  // past the exit time: back to idle, no second knock
  EXPECT_EQ(animator_->currentState(), "Idle");
  EXPECT_EQ(knocker_->knocks, 1);
}

TEST_F(AnimatorTest, AnUnknownTriggerIsRefusedWithAWarning) {
  // The capture has to exist before the call whose warning it is to catch.
  engine::LogCapture log;
  animator_->SetTrigger("Talk");
  EXPECT_TRUE(log.Contains("no trigger 'Talk'"));
  EXPECT_FALSE(animator_->GetTrigger("Talk"));
}

TEST_F(AnimatorTest, StandsStillWhileTheGameClockDoesUnlessItUsesRealTime) {
  Frames(6);
  const float before = arm_->localPosition().y;
  engine::Time::scale(0.0f);
  Frames(6);
  EXPECT_FLOAT_EQ(arm_->localPosition().y, before);
  // Scale is still 0 here, so movement from now on can only come from real time. About 0.2 s of
  // the 1 s idle clip has then played, too little to loop, so the arm must be higher.
  animator_->useRealTime = true;
  Frames(6);
  EXPECT_GT(arm_->localPosition().y, before);
  engine::Time::scale(1.0f);
}

TEST_F(AnimatorTest, ACrossFadeBlendsFromThePoseItLeavesAlongTheShorterTurn) {
  using Track = engine::AnimationTrack;
  // A single key holds one rotation throughout, so during the fade only the blend can turn the
  // arm.
  controller->states[0].clip->tracks.push_back(Track{"Arm", engine::TrackProperty::Rotation, {{0.0f, Vec3(0.0f)}}});
  controller->states[1].clip->tracks.push_back(
      Track{"Arm", engine::TrackProperty::Rotation, {{0.0f, Vec3(0.0f, 270.0f, 0.0f)}}});
  controller->transitions[0].duration = 0.25f;  // 15 frames
  Frames(30);
  const float idleHeight = arm_->localPosition().y;
  // Makes sure the idle pose is high enough for the height checks below to mean something.
  ASSERT_GT(idleHeight, 0.4f);
  animator_->SetTrigger("Attack");
  Frames(5);  // a third of the fade
  EXPECT_EQ(animator_->currentState(), "Attack");
  // From 0 to 270 degrees the short way is -90; a third of it is -30, which reads as 330.
  EXPECT_NEAR(arm_->localEulerAngles().y, 330.0f, 0.5f);  // a quarter turn back, not three forward
  EXPECT_GT(arm_->localPosition().y, 0.1f);               // still leaving the idle pose
  EXPECT_LT(arm_->localPosition().y, idleHeight);
  Frames(10);  // the fade is over: the attack's own pose
  EXPECT_NEAR(arm_->localEulerAngles().y, 270.0f, 1e-3f);
  EXPECT_NEAR(arm_->localPosition().y, 0.0f, 1e-5f);
  // Uses the animator's own state time, so the check doesn't depend on which frame the attack
  // began; at 0.25 s the arm would be at 1.0.
  EXPECT_NEAR(arm_->localPosition().z, 2.0f * animator_->stateTime() / 0.5f, 1e-4f);
}

// Walk starts above a speed of 0.5 and ends below 0.2. The gap keeps a speed such as 0.3 from
// flipping the state back and forth.
TEST_F(AnimatorTest, FloatParametersChangeStateAndSetAStatesPace) {
  controller->floats = {"Speed", "Pace"};
  // "Pace" names the float that multiplies this state's speed, so 30 frames at 2.0 advance it by
  // 1.0 s.
  controller->states.push_back(
      {"Walk", Clip("Walk", 1.0f, true, "Arm", Vec3(0.0f), Vec3(1.0f, 0.0f, 0.0f)), 1.0f, "Pace"});
  using Test = engine::AnimatorCondition::Test;
  // With an exit time of -1 the condition alone decides, and a duration of 0 switches without a
  // fade.
  controller->transitions.push_back({"Idle", "Walk", "", -1.0f, 0.0f, {{"Speed", Test::Greater, 0.5f}}});
  controller->transitions.push_back({"Walk", "Idle", "", -1.0f, 0.0f, {{"Speed", Test::Less, 0.2f}}});
  animator_->SetFloat("Pace", 2.0f);
  Frames(2);
  EXPECT_EQ(animator_->currentState(), "Idle");
  animator_->SetFloat("Speed", 1.0f);
  Frames(30);
  EXPECT_EQ(animator_->currentState(), "Walk");
  EXPECT_NEAR(animator_->stateTime(), 1.0f, 1e-4f);  // half a second at twice the pace
  animator_->SetFloat("Speed", 0.3f);
  Frames(1);
  EXPECT_EQ(animator_->currentState(), "Walk");  // between the two thresholds it stays
  animator_->SetFloat("Speed", 0.1f);
  Frames(1);
  EXPECT_EQ(animator_->currentState(), "Idle");

  engine::LogCapture log;
  animator_->SetFloat("Sped", 1.0f);
  EXPECT_TRUE(log.Contains("no float 'Sped'"));
  // A refused name isn't stored; reading it gives 0.
  EXPECT_FLOAT_EQ(animator_->GetFloat("Sped"), 0.0f);
}

}  // namespace
