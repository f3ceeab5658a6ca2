#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/game/GrandmaRig.h"
#include "app/scenes/house/HouseBuilder.h"
#include "engine/animation/AnimationServer.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "framework/media/AnimationCallback.h"
#include "framework/media/Audio.h"
#include "framework/media/AudioState.h"
#include "game/gameplay/GameSettings.h"
#include "game/gameplay/Grandma.h"
#include "support/AudioFixture.h"
#include "support/GameStandIns.h"
#include "support/SimulationFixture.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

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
      house_ = app::scenes::HouseBuilder::Build(*model, model->layout->plan.story);
      testsupport::MakeBookSpawner(house_.bookPoints);
      quests_ = &testsupport::MakeQuestController();
      player_ = &testsupport::MakePlayer(house_.spawnPoints.at(2)->transform().position());
      grandma_ = &app::scenes::BuildGrandma();
    });
  }

  engine::AudioSource& Footsteps() const { return *grandma_->GetComponent<engine::AudioSource>(); }

  testsupport::AudioTap audio{engine()};
  app::scenes::House house_;
  testsupport::StandInCalculator* quests_ = nullptr;
  SceneObject* player_ = nullptr;
  SceneObject* grandma_ = nullptr;
};

TEST_F(GrandmaRigTest, SheWalksTheMeshWithHerBodyFigureAndSounds) {
  Frames(1);

  const auto& agent = *grandma_->GetComponent<engine::NavAgent>();
  EXPECT_LT(agent.speed, 4.5f) << "a running player escapes";
  EXPECT_NE(grandma_->GetComponent<engine::CapsuleCollider>(), nullptr);
  ASSERT_NE(grandma_->GetComponent<engine::RigidBody>(), nullptr);
  EXPECT_TRUE(grandma_->GetComponent<engine::RigidBody>()->isKinematic);

  const engine::AudioSource& steps = Footsteps();
  EXPECT_EQ(steps.clip->name, "GrandmaSteps.wav");
  EXPECT_TRUE(steps.loop);
  EXPECT_EQ(steps.spatialBlend, 1.0f);
  EXPECT_NE(grandma_->GetComponent<AudioState>(), nullptr);

  const engine::Transform* figure = grandma_->transform().Find("Grandma Model");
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

// Her straight and walking distances from `player` at `at`, if he can walk there.
struct Reach {
  float straight = 0.0f;
  float byPath = 0.0f;
};
std::optional<Reach> ReachOf(Vec3 at, Vec3 player) {
  const auto walk = engine::NavMesh::PathLength(player, at);
  if (!walk || glm::distance(walk->end, at) > 0.5f) return std::nullopt;
  return Reach{glm::distance(at, player), walk->length};
}

// A fair start is out of her chase range (15 m straight) and a 25 m walk from the player.
constexpr float kFairWalk = 25.0f;

// She stands at one of her patrol points, as far by path from `player` as the points allow while
// out of her chase range, and then a fair walk from him where the house has such a point; where no
// point is out of her chase range, as far as any. (The shipped plan decides which applies.)
void ExpectFairStart(const SceneObject& grandma, Vec3 player, const std::string& when) {
  const Grandma& her = *grandma.GetComponent<Grandma>();
  const Vec3 at = grandma.transform().position();
  float nearest = std::numeric_limits<float>::infinity();
  float farthestOutOfChase = -1.0f, farthest = -1.0f;
  for (const Vec3& point : her.targetPoints) {
    if (point == Vec3(0.0f)) continue;
    nearest = std::min(nearest, glm::distance(point, at));
    const std::optional<Reach> reach = ReachOf(point, player);
    if (!reach) continue;
    if (reach->straight >= Grandma::kChaseRange) farthestOutOfChase = std::max(farthestOutOfChase, reach->byPath);
    farthest = std::max(farthest, reach->byPath);
  }
  EXPECT_LT(nearest, 0.1f) << when << ": at a patrol point";
  const std::optional<Reach> reach = ReachOf(at, player);
  ASSERT_TRUE(reach) << when << ": where he can walk to her";
  const Reach mine = *reach;
  if (farthestOutOfChase >= 0.0f) {
    EXPECT_GE(mine.straight, Grandma::kChaseRange) << when;
    EXPECT_GE(mine.byPath, farthestOutOfChase - 0.1f) << when << ": the farthest such point by path";
    EXPECT_TRUE(farthestOutOfChase < kFairWalk || mine.byPath >= kFairWalk)
        << when << ": a fair walk, where the house has one";
  } else {
    EXPECT_GE(mine.byPath, farthest - 0.1f) << when << ": the farthest point by path";
  }
}

// Every mode, level mode from each spawn point its record may hold: she stands far from the player
// when the mode's page closes, and far from the mode's safe zone once he is up after a catch,
// though his body, thrown by her catch, has not got there yet.
TEST_F(GrandmaRigTest, WhenTheModesPageClosesOrHeGetsUpSheStandsAtTheFarthestPatrolPointByPathOutOfHerReach) {
  struct Mode {
    std::string name;
    bool story, level, timer;
    int start, safeZone;
  };
  std::vector<Mode> modes = {
      {"story", true, false, false, 0, 0}, {"free", false, false, false, 1, 1}, {"timer", false, false, true, 2, 2}};
  for (int start = 0; start < static_cast<int>(house_.spawnPoints.size()); ++start)
    modes.push_back({"level from " + std::to_string(start), true, true, false, start, 0});

  for (const Mode& mode : modes) {
    Calculator::isStoryMode = mode.story;
    Calculator::isLevel = mode.level;
    Calculator::isUseTimer = mode.timer;
    Calculator::Data::instance().lastSafeZone = mode.start;
    quests_->safeZone = mode.safeZone;  // the quest controller lives on across the loads
    SceneObject* page = nullptr;
    LoadScene([&] {
      const auto model = app::scenes::HouseModel::Shipped();
      house_ = app::scenes::HouseBuilder::Build(*model, model->layout->plan.story);
      testsupport::MakeBookSpawner(house_.bookPoints);
      const Vec3 start = house_.spawnPoints.at(static_cast<std::size_t>(mode.start))->transform().position();
      player_ = &testsupport::MakePlayer(start);
      page = &engine::CreateObject("Page");
      grandma_ = &app::scenes::BuildGrandma();
      grandma_->GetComponent<Grandma>()->holdingScreens = {page};
    });
    Frames(60);  // she walks her patrol while the page shows
    page->SetActive(false);
    Frames(1);
    ExpectFairStart(*grandma_, player_->transform().position(), mode.name + ", the page closed");

    Grandma::isOver = true;
    Frames(60);
    Grandma::isOver = false;  // up again at the safe zone
    Frames(1);
    const Vec3 zone = house_.spawnPoints.at(static_cast<std::size_t>(mode.safeZone))->transform().position();
    ExpectFairStart(*grandma_, zone + Vec3(0.0f, 1.0f, 0.0f), mode.name + ", up again");
  }
  Calculator::isStoryMode = Calculator::isLevel = Calculator::isUseTimer = false;
  Calculator::Data::instance().lastSafeZone = 0;
  quests_->safeZone = 0;
}

TEST_F(GrandmaRigTest, HerSoundsStartSilentWhileTheSoundSwitchIsOff) {
  Pelk::Audio::Data::instance().enableSound = false;
  LoadScene([this] {
    const auto model = app::scenes::HouseModel::Shipped();
    app::scenes::HouseBuilder::Build(*model, model->layout->plan.story);
    grandma_ = &app::scenes::BuildGrandma();
  });
  Pelk::Audio::Data::instance().enableSound = true;
  EXPECT_TRUE(Footsteps().mute);
  EXPECT_TRUE(grandma_->transform().Find("Grandma Model")->sceneObject().GetComponent<engine::AudioSource>()->mute);
}

TEST_F(GrandmaRigTest, SheReachesAStandingPlayerThroughClosedDoorsAndCatchesHim) {
  grandma_->GetComponent<Grandma>()->restAfterStart = 0.0f;  // on her rounds at once
  engine::LogCapture log;
  std::set<const Door*> opened;
  for (int frame = 0; frame < 12 * 60 && !Grandma::isOver; ++frame) {
    Frames(1);
    for (const auto& door : house_.doors)
      if (door->isSchedulingClosing) opened.insert(door.get());
  }
  ASSERT_TRUE(Grandma::isOver) << "caught within 12 s";
  EXPECT_GE(opened.size(), 2u) << "she opened the doors between them";
  EXPECT_EQ(player_->GetComponent<engine::RigidBody>()->constraints, engine::RigidBodyConstraints::None);
  Frames(110);  // 1.83 s
  EXPECT_TRUE(quests_->revive->activeSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(GrandmaRigTest, HerFootstepsSoundWhileSheWalksAndStopWithTheClockOrWhenSheStands) {
  grandma_->GetComponent<Grandma>()->restAfterStart = 0.0f;  // on her rounds at once
  Frames(30);
  EXPECT_TRUE(Footsteps().isPlaying()) << "on her way";
  engine::Time::scale(0.0f);
  Frames(1);
  EXPECT_FALSE(Footsteps().isPlaying()) << "the clock stopped";
  engine::Time::scale(1.0f);
  Frames(1);
  EXPECT_TRUE(Footsteps().isPlaying());

  grandma_->GetComponent<Grandma>()->enabled(false);
  grandma_->GetComponent<engine::NavAgent>()->ResetPath();
  Frames(30);
  EXPECT_FALSE(Footsteps().isPlaying()) << "standing";
}

// On Easy and Normal a walking player (3 m/s) keeps ahead of her, on Hard only a running one
// (4.5 m/s) does; the harder, the quicker she gets up to speed. Only on Hard do her rounds head for
// where she heard him.
TEST_F(GrandmaRigTest, HerPaceFollowsTheDifficulty) {
  using Difficulty = GameSettings::Difficulty;
  struct Case {
    Difficulty difficulty;
    float slowest, fastest;
    Grandma::Rounds rounds;
  };
  float acceleration = 0.0f;
  for (const Case& c : {Case{Difficulty::Easy, 2.0f, 2.8f, Grandma::Rounds::AnyPoint},
                        Case{Difficulty::Normal, 2.5f, 2.99f, Grandma::Rounds::AnyPoint},
                        Case{Difficulty::Hard, 3.01f, 4.0f, Grandma::Rounds::TowardHisSteps}}) {
    GameSettings::runDifficulty = c.difficulty;
    LoadScene([this] {
      const auto model = app::scenes::HouseModel::Shipped();
      house_ = app::scenes::HouseBuilder::Build(*model, model->layout->plan.story);
      grandma_ = &app::scenes::BuildGrandma();
    });
    const auto& agent = *grandma_->GetComponent<engine::NavAgent>();
    const std::string name(GameSettings::Name(c.difficulty));
    EXPECT_GE(agent.speed, c.slowest) << name;
    EXPECT_LE(agent.speed, c.fastest) << name;
    EXPECT_GT(agent.acceleration, acceleration) << name;
    EXPECT_EQ(grandma_->GetComponent<Grandma>()->rounds, c.rounds) << name;
    acceleration = agent.acceleration;
  }
  GameSettings::runDifficulty.reset();
}

}  // namespace
