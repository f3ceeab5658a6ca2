#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/scenes/game/GrandmaRig.h"
#include "app/scenes/house/HouseBuilder.h"
#include "engine/animation/AnimationServer.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "framework/media/AnimationCallback.h"
#include "framework/media/Audio.h"
#include "framework/media/AudioState.h"
#include "game/gameplay/Grandma.h"
#include "support/AudioFixture.h"
#include "support/GameStandIns.h"
#include "support/SimulationFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// On the floor under a point of the house.
Vec3 Floor(const app::scenes::House& house, Vec3 at) { return {at.x, house.FloorUnder(at), at.z}; }

// The shipped house as the game scene builds it, sounds and all, with Grandma from her rig, a book
// spawner over the house's book points, a quest controller, and the player standing at the
// kitchen's spawn point.
class GrandmaRigTest : public testsupport::SimulationFixture {
 protected:
  GrandmaRigTest() {
    engine().AddServer<engine::AnimationServer>();
    Grandma::isOver = false;
    Calculator::adCount = 0;
    LoadScene([this] {
      const auto model = app::scenes::HouseModel::Shipped();
      house = app::scenes::HouseBuilder::Build(*model, model->layout->plan.story);
      testsupport::MakeBookSpawner(house.bookPoints);
      quests = &testsupport::MakeQuestController();
      player = &testsupport::MakePlayer(house.spawnPoints.at(2)->transform().position());
      grandma = &app::scenes::BuildGrandma(house);
    });
  }

  engine::AudioSource& Footsteps() const { return *grandma->GetComponent<engine::AudioSource>(); }

  testsupport::AudioTap audio{engine()};
  app::scenes::House house;
  testsupport::StandInCalculator* quests = nullptr;
  SceneObject* player = nullptr;
  SceneObject* grandma = nullptr;
};

TEST_F(GrandmaRigTest, SheStartsAtTheFarEndOfTheHouseWithHerWalkBodyFigureAndSounds) {
  const Vec3 start = grandma->transform().position();
  EXPECT_GE(glm::distance(start, house.spawnPoints.at(0)->transform().position()), 15.0f) << "beyond her chase";
  Frames(1);

  const auto& agent = *grandma->GetComponent<engine::NavAgent>();
  EXPECT_GT(agent.speed, 3.0f) << "she catches a walking player";
  EXPECT_LT(agent.speed, 4.5f) << "a running one escapes";
  EXPECT_NE(grandma->GetComponent<engine::CapsuleCollider>(), nullptr);
  ASSERT_NE(grandma->GetComponent<engine::RigidBody>(), nullptr);
  EXPECT_TRUE(grandma->GetComponent<engine::RigidBody>()->isKinematic);

  const engine::AudioSource& steps = Footsteps();
  EXPECT_EQ(steps.clip->name, "GrandmaSteps.wav");
  EXPECT_TRUE(steps.loop);
  EXPECT_EQ(steps.spatialBlend, 1.0f);
  EXPECT_NE(grandma->GetComponent<AudioState>(), nullptr);

  const engine::Transform* figure = grandma->transform().Find("Grandma Model");
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->localRotation(), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f)) << "facing her forward";
  EXPECT_NE(figure->sceneObject().GetComponent<engine::Animator>(), nullptr);
  const auto* callback = figure->sceneObject().GetComponent<AnimationCallback>();
  ASSERT_NE(callback, nullptr);
  ASSERT_NE(callback->audioSource, nullptr);
  EXPECT_EQ(callback->audioSource->clip->name, "EnemyAttack.wav");
  EXPECT_EQ(callback->audioSource->spatialBlend, 1.0f);
  EXPECT_NE(figure->sceneObject().GetComponent<AudioState>(), nullptr);
}

TEST_F(GrandmaRigTest, WhereverTheModePutsThePlayerSheStartsAtTheBookPointFarthestFromHim) {
  Calculator::isLevel = true;  // the saved start point chooses the player's spawn point
  for (std::size_t zone = 0; zone < house.spawnPoints.size(); ++zone) {
    Calculator::Data::instance().lastSafeZone = static_cast<std::int32_t>(zone);
    LoadScene([this] {
      const auto model = app::scenes::HouseModel::Shipped();
      house = app::scenes::HouseBuilder::Build(*model, model->layout->plan.story);
      grandma = &app::scenes::BuildGrandma(house);
    });
    const Vec3 spawn = house.spawnPoints.at(zone)->transform().position();
    float farthest = 0.0f;
    for (const auto& book : house.bookPoints)
      farthest = std::max(farthest, glm::distance(Floor(house, book->transform().position()), spawn));
    EXPECT_NEAR(glm::distance(grandma->transform().position(), spawn), farthest, 0.01f) << "spawn point " << zone;
  }
  Calculator::isLevel = false;
  Calculator::Data::instance().lastSafeZone = 0;
}

TEST_F(GrandmaRigTest, HerSoundsStartSilentWhileTheSoundSwitchIsOff) {
  Pelk::Audio::Data::instance().enableSound = false;
  LoadScene([this] {
    const auto model = app::scenes::HouseModel::Shipped();
    grandma = &app::scenes::BuildGrandma(app::scenes::HouseBuilder::Build(*model, model->layout->plan.story));
  });
  Pelk::Audio::Data::instance().enableSound = true;
  EXPECT_TRUE(Footsteps().mute);
  EXPECT_TRUE(grandma->transform().Find("Grandma Model")->sceneObject().GetComponent<engine::AudioSource>()->mute);
}

TEST_F(GrandmaRigTest, SheReachesAStandingPlayerThroughClosedDoorsAndCatchesHim) {
  engine::LogCapture log;
  std::set<const Door*> opened;
  for (int frame = 0; frame < 12 * 60 && !Grandma::isOver; ++frame) {
    Frames(1);
    for (const auto& door : house.doors)
      if (door->isSchedulingClosing) opened.insert(door.get());
  }
  ASSERT_TRUE(Grandma::isOver) << "caught within 12 s";
  EXPECT_GE(opened.size(), 2u) << "she opened the doors between them";
  EXPECT_EQ(player->GetComponent<engine::RigidBody>()->constraints, engine::RigidBodyConstraints::None);
  Frames(110);  // 1.83 s
  EXPECT_TRUE(quests->revive->activeSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(GrandmaRigTest, HerFootstepsSoundWhileSheWalksAndStopWithTheClockOrWhenSheStands) {
  Frames(30);
  EXPECT_TRUE(Footsteps().isPlaying()) << "on her way";
  engine::Time::scale(0.0f);
  Frames(1);
  EXPECT_FALSE(Footsteps().isPlaying()) << "the clock stopped";
  engine::Time::scale(1.0f);
  Frames(1);
  EXPECT_TRUE(Footsteps().isPlaying());

  grandma->GetComponent<Grandma>()->enabled(false);
  grandma->GetComponent<engine::NavAgent>()->ResetPath();
  Frames(30);
  EXPECT_FALSE(Footsteps().isPlaying()) << "standing";
}

}  // namespace
