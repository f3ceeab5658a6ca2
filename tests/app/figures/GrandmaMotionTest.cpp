#include <gtest/gtest.h>

#include "app/figures/Grandma.h"
#include "app/figures/GrandmaBody.h"
#include "app/figures/GrandmaMotion.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationServer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

namespace {

using app::figures::GrandmaBody;
using engine::Vec3;

// Counts the attack event as the game's AnimationCallback would hear it.
class AttackListener : public engine::Component {
 public:
  int heard = 0;
  void AttackCallback() { ++heard; }

 protected:
  void OnCreate() override {
    engine::AnimationEvents::Register<AttackListener>("AttackCallback", &AttackListener::AttackCallback);
  }
};

// Grandma on a stand that the test moves as her navigation agent would.
class GrandmaMotionTest : public testsupport::EngineFixture {
 protected:
  GrandmaMotionTest() {
    engine().AddServer<engine::AnimationServer>();
    stand_ = &engine::CreateObject("Pursuer");
    figure_ = &app::figures::MakeGrandma(*stand_);
    animator_ = figure_->GetComponent<engine::Animator>();
    listener_ = &figure_->AddComponent<AttackListener>();
  }

  // Frames of walking along +Z at `speed` metres a second.
  void Walk(float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
      stand_->transform().Translate({0.0f, 0.0f, speed / 60.0f});
      Frames(1);
    }
  }
  // The ankle of a leg in the world.
  Vec3 Ankle(app::figures::GrandmaBone shin) {
    const GrandmaBody& body = GrandmaBody::Get();
    const Vec3 down = body.ankle - body.skeleton.bones()[app::figures::kRightShin].head;
    return figure_->transform().Find(body.paths[shin])->TransformPoint(down);
  }

  engine::SceneObject* stand_ = nullptr;
  engine::SceneObject* figure_ = nullptr;
  engine::Animator* animator_ = nullptr;
  AttackListener* listener_ = nullptr;
};

TEST_F(GrandmaMotionTest, SheStandsStillThenWalksWhenMovedAndStandsAgainWhenStopped) {
  Frames(10);
  EXPECT_EQ(animator_->currentState(), "Idle");
  Walk(app::figures::kWalkSpeed, 30);
  EXPECT_EQ(animator_->currentState(), "Walk");
  EXPECT_NEAR(animator_->GetFloat("Pace"), 1.0f, 0.05f);
  Frames(30);
  EXPECT_EQ(animator_->currentState(), "Idle");
}

// Feet that keep their place on the floor while they carry her: at her walking speed the foot
// on the ground (the lower one) hardly moves, however fast she goes past.
TEST_F(GrandmaMotionTest, AtHerSpeedTheFootSheStandsOnStaysPut) {
  for (const float speed : {app::figures::kWalkSpeed, 2.5f, 4.0f}) {
    SCOPED_TRACE(speed);
    Walk(speed, 60);
    float slide = 0.0f;
    Vec3 before = std::min(Ankle(app::figures::kLeftShin), Ankle(app::figures::kRightShin),
                           [](Vec3 a, Vec3 b) { return a.y < b.y; });
    constexpr int kFrames = 60;
    for (int i = 0; i < kFrames; ++i) {
      Walk(speed, 1);
      const Vec3 left = Ankle(app::figures::kLeftShin), right = Ankle(app::figures::kRightShin);
      const Vec3 planted = left.y < right.y ? left : right;
      // The same foot as last frame (not a change of feet): how far it went over the floor.
      if (glm::distance(planted, before) < 0.2f)
        slide += glm::length(engine::Vec2(planted.x - before.x, planted.z - before.z));
      before = planted;
    }
    EXPECT_LT(slide, 0.25f * speed) << "metres the standing foot slid in a second";
  }
}

TEST_F(GrandmaMotionTest, TheAttackTriggerStrikesOnceFromAnyStateAndReturnsAsHerSpeedSays) {
  struct Case {
    float speed;
    const char* after;
  };
  for (const Case& c : {Case{app::figures::kWalkSpeed, "Walk"}, Case{0.0f, "Idle"}}) {
    SCOPED_TRACE(c.after);
    listener_->heard = 0;
    Walk(c.speed, 30);
    animator_->SetTrigger("Attack");
    Walk(c.speed, 1);
    EXPECT_EQ(animator_->currentState(), "Attack");
    Walk(c.speed, 40);
    EXPECT_EQ(listener_->heard, 1);
    Walk(c.speed, 30);
    EXPECT_EQ(animator_->currentState(), c.after);
    EXPECT_EQ(listener_->heard, 1);
  }
}

// The chase sets the trigger on every frame: she strikes once each time the attack plays through.
TEST_F(GrandmaMotionTest, ATriggerSetEveryFrameStrikesOncePerAttack) {
  Walk(app::figures::kWalkSpeed, 30);
  for (int i = 0; i < 120; ++i) {
    animator_->SetTrigger("Attack");
    Walk(app::figures::kWalkSpeed, 1);
  }
  EXPECT_EQ(listener_->heard, 2);  // at 0.48 s and at 1.36 s of the two seconds
  EXPECT_EQ(animator_->currentState(), "Attack");
}

}  // namespace
