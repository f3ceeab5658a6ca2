#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationServer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIServer.h"
#include "framework/core/AI.h"
#include "game/gameplay/Door.h"
#include "game/gameplay/Grandma.h"
#include "support/EffectSounds.h"
#include "support/GameStandIns.h"
#include "support/SimulationFixture.h"
#include "support/TestHouse.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// Grandma at the west end of a hall of four 6 m rooms along x (the floor's top at y = 0), her back
// to it, with the sound service counting what plays. Each test builds what else she meets.
class GrandmaTest : public testsupport::SimulationFixture {
 protected:
  GrandmaTest() {
    engine().AddServer<engine::AnimationServer>();
    engine().AddServer<engine::UIServer>();  // the blood's fade
    Grandma::isOver = false;
    Calculator::adCount = 0;
  }

  // Builds the hall (or a grid of `columns` by `rows` rooms), her, and what `setup` adds, as one
  // scene; the first frame is left to the test.
  void Scene(
      const std::function<void()>& setup = [] {}, int columns = 4, int rows = 1) {
    LoadScene([&] {
      testsupport::BuildTestHouse(columns, rows);
      SceneObject& object = engine::CreateObject("Grandma");
      object.transform().eulerAngles({0.0f, 270.0f, 0.0f});
      auto& agent = object.AddComponent<engine::NavAgent>();
      agent.speed = 3.3f;
      agent.radius = 0.3f;
      auto& body = object.AddComponent<engine::CapsuleCollider>();
      body.radius = 0.35f;
      body.height = 1.6f;
      body.center = Vec3(0.0f, 0.8f, 0.0f);
      grandma_ = &object.AddComponent<Grandma>();
      animator_ = &engine::CreateObject("Figure", &object).AddComponent<engine::Animator>();
      animator_->controller = std::make_shared<engine::AnimatorController>(
          engine::AnimatorController{.name = "Figure", .states = {{.name = "Idle"}}, .triggers = {"Attack"}});
      setup();
    });
    sounds_.emplace();  // after the switch, which clears the scene
  }

  // What physics would tell her when her body meets `other`'s.
  void Touch(SceneObject& other) {
    engine::Hooks::ContactBegin(grandma_->sceneObject(),
                                engine::Contact{.other = &other,
                                                .otherCollider = other.GetComponent<engine::Collider>(),
                                                .otherBody = other.GetComponent<engine::RigidBody>()});
  }

  // Counts frames at 60 to the second, rounded, so 0.1 gives 6. The number of frames does not
  // depend on the time scale.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  bool Chasing(const SceneObject& player) const {
    return animator_->GetTrigger("Attack") && grandma_->destination == player.transform().position();
  }

  Grandma* grandma_ = nullptr;
  engine::Animator* animator_ = nullptr;
  std::optional<testsupport::EffectSounds> sounds_;
};

TEST_F(GrandmaTest, StartsWithPatrolPointsNearTheBookPointsOnTheMeshAndTheOverlayClear) {
  const Vec3 books[] = {{6.0f, 0.0f, 0.0f}, {12.0f, 0.0f, -1.0f}, {100.0f, 0.0f, 100.0f}};
  engine::Image* overlay = nullptr;
  Scene([&] {
    std::vector<engine::Ref<SceneObject>> points;
    for (const Vec3 at : books) {
      points.emplace_back(&engine::CreateObject("Book Point"));
      points.back()->transform().position(at);
    }
    testsupport::MakeBookSpawner(points);
    SceneObject& blood = engine::CreateObject("Blood");
    blood.tag = "Finish";
    overlay = &blood.AddComponent<engine::Image>();
    overlay->alpha(1.0f);
  });
  Grandma::isOver = true;  // left so by the scene before
  Frames(1);

  EXPECT_FALSE(Grandma::isOver);
  EXPECT_EQ(overlay->alpha(), 0.0f) << "cleared at once";
  ASSERT_EQ(grandma_->targetPoints.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    const Vec3 point = grandma_->targetPoints[i];
    EXPECT_LE(glm::distance(point, books[i]), 10.0f) << "within 5 of a point within 5 of the book point";
    const auto onMesh = engine::NavMesh::NearestPoint(point, 0.05f);
    ASSERT_TRUE(onMesh.has_value()) << i;
    EXPECT_LT(glm::distance(*onMesh, point), 1e-3f) << i;
  }
  EXPECT_EQ(grandma_->targetPoints[2], Vec3(0.0f)) << "no mesh near the book point: the zero vector";
  EXPECT_EQ(grandma_->lastPos, grandma_->transform().position()) << "kept at the end of the frame";
}

TEST_F(GrandmaTest, RandomNavmeshLocationLooksOnTheFirstAreaWithinTheRadiusOfTheRandomPoint) {
  Scene();
  Frames(1);
  struct Case {
    Vec3 center, direction;
    float radius;
    bool found;
  };
  // The point searched from is center + direction * radius, and the radius is also the reach of
  // the search. In the second case that is 7 - 5 = 2 m up with a reach of 5, so the floor is
  // found; in the last it is 7 - 3 = 4 m up with a reach of 3, so it is not. The centres keep x
  // and z at 1, so a hit cannot be mistaken for the zero vector of a miss.
  for (const Case& c : {Case{{1.0f, 0.5f, 1.0f}, {0.0f, 0.0f, 0.0f}, 5.0f, true},
                        Case{{1.0f, 7.0f, 1.0f}, {0.0f, -1.0f, 0.0f}, 5.0f, true},      // 2 m above the floor
                        Case{{1.0f, 7.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, 5.0f, false},      // 7 m above it
                        Case{{1.0f, 7.0f, 1.0f}, {0.0f, -1.0f, 0.0f}, 3.0f, false}}) {  // 4 m above, 3 m reach
    const Vec3 found = Pelk::AI::RandomNavmeshLocation(nullptr, c.center, c.direction, c.radius);
    if (c.found) {
      EXPECT_NEAR(found.x, 1.0f, 1e-3f);
      EXPECT_NEAR(found.y, 0.0f, 0.2f);
      EXPECT_NEAR(found.z, 1.0f, 1e-3f);
    } else {
      EXPECT_EQ(found, Vec3(0.0f)) << c.center.y << " " << c.radius;
    }
  }
}

class GrandmaChaseTest : public GrandmaTest, public testing::WithParamInterface<float> {};

TEST_P(GrandmaChaseTest, ChasesAPlayerCloserThanFifteenUnitsEveryFrame) {
  const float distance = GetParam();
  SceneObject* player = nullptr;
  Scene([&] { player = &testsupport::MakePlayer({distance, 0.0f, 0.0f}, false); });
  Frames(1);
  const bool chases = distance < 15.0f;
  EXPECT_EQ(Chasing(*player), chases);
  if (!chases) return;
  EXPECT_GT(grandma_->transform().forward().x, 0.999f) << "she turns to face him at once";
  animator_->ResetTrigger("Attack");
  Frames(1);
  EXPECT_TRUE(Chasing(*player)) << "again the next frame";
}

// The two values stand either side of a strict bound: 14.9 is chased, exactly 15 is not.
INSTANTIATE_TEST_SUITE_P(Distances, GrandmaChaseTest, testing::Values(14.9f, 15.0f));

// While a quest shows, while a screen she waits for shows, or once the player is caught.
enum class HoldOff { Quest, Screen, Caught };
class GrandmaHoldOffTest : public GrandmaTest, public testing::WithParamInterface<HoldOff> {};

TEST_P(GrandmaHoldOffTest, NeitherChasesNorCatchesWhileAQuestOrAPageShowsOrThePlayerIsCaught) {
  const HoldOff why = GetParam();
  SceneObject* player = nullptr;
  testsupport::StandInCalculator* quests = nullptr;
  Scene([&] {
    player = &testsupport::MakePlayer({2.0f, 0.0f, 0.0f});
    player->GetComponent<engine::RigidBody>()->useGravity = false;  // he stays where he is put
    quests = &testsupport::MakeQuestController();
  });
  SceneObject& page = engine::CreateObject("Page");
  page.SetActive(false);
  grandma_->holdingScreens = {&page};
  Frames(1);
  switch (why) {
    case HoldOff::Quest: quests->root->SetActive(true); break;
    case HoldOff::Screen: page.SetActive(true); break;
    case HoldOff::Caught: Grandma::isOver = true; break;
  }
  player->transform().position({1.5f, 0.9f, 2.0f});
  animator_->ResetTrigger("Attack");
  Frames(1);
  EXPECT_FALSE(animator_->GetTrigger("Attack"));
  EXPECT_NE(grandma_->destination, player->transform().position());

  Touch(*player);
  EXPECT_EQ(Grandma::isOver, why == HoldOff::Caught) << "as it was";
  EXPECT_EQ(sounds_->played(), 0u);
  EXPECT_EQ(player->GetComponent<engine::RigidBody>()->constraints, engine::RigidBodyConstraints::FreezeRotation);
  Seconds(2.0f);
  EXPECT_FALSE(quests->revive->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(QuestPageOrCaught, GrandmaHoldOffTest,
                         testing::Values(HoldOff::Quest, HoldOff::Screen, HoldOff::Caught));

TEST_F(GrandmaTest, ACatchThrowsThePlayerOnceAlongHerForwardAndFadesInTheBlood) {
  SceneObject* player = nullptr;
  engine::Image* overlay = nullptr;
  Scene([&] {
    player = &testsupport::MakePlayer({2.0f, 2.0f, 0.0f});          // ahead of her, down the hall
    player->GetComponent<engine::RigidBody>()->useGravity = false;  // in the air: nothing but her push moves him
    SceneObject& blood = engine::CreateObject("Blood");
    blood.tag = "Finish";
    overlay = &blood.AddComponent<engine::Image>();
  });
  Frames(1);
  const Vec3 forward = grandma_->transform().forward();
  engine::RigidBody& body = *player->GetComponent<engine::RigidBody>();

  Touch(*engine::FindByName("Room 0,0 Floor"));
  EXPECT_FALSE(Grandma::isOver) << "only the player is caught";

  Touch(*player);
  EXPECT_TRUE(Grandma::isOver);
  EXPECT_EQ(sounds_->played(), 1u) << "the death sound";
  EXPECT_EQ(body.constraints, engine::RigidBodyConstraints::None);
  for (int i = 0; i < 3 && body.velocity() == Vec3(0.0f); ++i) Frames(1);  // up to the next physics step
  EXPECT_LT(overlay->alpha(), 0.2f) << "the blood fades in, from nothing";
  // 5000 N over one step of 0.02 s on his 70 kg.
  const Vec3 thrown = forward * (5000.0f * engine::Time::kFixedDelta / 70.0f);
  EXPECT_LT(glm::distance(body.velocity(), thrown), 1e-3f);
  Seconds(0.1f);
  EXPECT_LT(glm::distance(body.velocity(), thrown), 1e-3f) << "pushed in one step only";

  Touch(*player);
  EXPECT_EQ(sounds_->played(), 1u) << "a second contact is no second catch";
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f) << "faded in over half a second";
  EXPECT_LT(glm::distance(body.velocity(), thrown), 1e-3f);
}

// Two rows of five 6 m rooms, joined only at the east end: the room north of the player's is 10 m
// away and a 48 m walk. Once he is up again she stands at the point he can walk to farthest by
// path of those out of her chase range; failing such a point, the farthest.
TEST_F(GrandmaTest, WhenTheCaughtPlayerIsUpAgainSheStandsOutOfHerReachAtTheFarthestPointByPath) {
  SceneObject* player = nullptr;
  Scene(
      [&] {
        for (const float x : {0.0f, 6.0f, 12.0f, 18.0f})  // the doorways between the rows but the last
          testsupport::MakeBox("Blocked", {x, 1.5f, 3.0f}, {1.8f, 3.0f, 0.4f});
        testsupport::MakeBox("Island", {0.0f, -0.1f, 14.0f}, {3.0f, 0.2f, 3.0f});  // beyond the north wall
        player = &testsupport::MakePlayer({0.0f, 0.0f, -2.0f}, false);             // caught unthrown: he stays there
      },
      5, 2);
  Frames(1);
  const Vec3 outOfReach{18.0f, 0.0f, 6.0f};  // 19 m away, a 36 m walk
  const Vec3 outOfChase{18.0f, 0.0f, 0.0f};  // 18 m either way
  const Vec3 farWalk{6.0f, 0.0f, 6.0f};      // 10 m away, a 48 m walk
  const Vec3 island{0.0f, 0.0f, 14.0f};      // 16 m away, where nobody walks
  struct Case {
    std::vector<Vec3> points;
    Vec3 chosen;
  };
  for (const Case& c :
       {Case{{farWalk, outOfChase, outOfReach, island}, outOfReach}, Case{{farWalk, outOfChase}, outOfChase},
        Case{{outOfChase - Vec3(10.0f, 0.0f, 0.0f), farWalk}, farWalk}}) {
    grandma_->targetPoints = c.points;
    grandma_->navMeshAgent->Warp({24.0f, 0.0f, 0.0f});
    Touch(*player);
    Frames(2);
    EXPECT_LT(glm::distance(grandma_->transform().position(), Vec3(24.0f, 0.0f, 0.0f)), 0.5f) << "caught, she stays";
    Grandma::isOver = false;
    Frames(1);
    const Vec3 at = grandma_->transform().position();
    EXPECT_LT(glm::distance(at, c.chosen), 0.2f) << "she stands at " << at.x << ", " << at.z;
  }
}

// At a fair start she waits her rest before her rounds, unless he comes within her range.
TEST_F(GrandmaTest, AtAFairStartSheRestsBeforeHerRoundsUnlessHeComesWithinHerRange) {
  SceneObject* player = nullptr;
  Scene([&] { player = &testsupport::MakePlayer({0.0f, 0.0f, 0.0f}, false); });
  Frames(1);
  grandma_->restAfterStart = 5.0f;
  const Vec3 start{18.0f, 0.0f, 0.0f}, round{12.0f, 0.0f, 0.0f};
  for (const bool comes : {false, true}) {
    SCOPED_TRACE(comes ? "he comes near" : "he stays away");
    player->transform().position(Vec3(0.0f));
    grandma_->targetPoints = {start, round};
    Touch(*player);
    Frames(2);
    Grandma::isOver = false;
    Frames(1);
    ASSERT_LT(glm::distance(grandma_->transform().position(), start), 0.2f);
    grandma_->destination = round;
    if (comes) {
      player->transform().position({5.0f, 0.0f, 0.0f});
      Frames(1);
      EXPECT_TRUE(Chasing(*player));
      continue;
    }
    Seconds(4.5f);
    EXPECT_LT(glm::distance(grandma_->transform().position(), start), 0.2f) << "resting";
    Seconds(2.0f);
    EXPECT_GT(glm::distance(grandma_->transform().position(), start), 1.0f) << "on her rounds";
  }
}

// Her rounds toward his steps take her to the patrol point nearest where she heard him walk, within
// her hearing, once for each time heard; standing, put somewhere at once, or too far off, he is not
// heard, and any point will do.
TEST_F(GrandmaTest, OnRoundsTowardHisStepsSheHeadsForThePointNearestWhereSheLastHeardHimWalk) {
  constexpr int kDraws = 12;
  const Vec3 nearHim{18.0f, 0.0f, 0.0f};
  struct Case {
    const char* name;
    Grandma::Rounds rounds;
    float at;          // his distance from her, along the hall
    float step;        // how far he goes in a frame
    int walkingDraws;  // before how many of her draws he goes on
    bool allTowardHim;
  };
  for (const Case& c : {Case{"walking", Grandma::Rounds::TowardHisSteps, 17.0f, 0.05f, kDraws, true},
                        Case{"heard once, then standing", Grandma::Rounds::TowardHisSteps, 17.0f, 0.05f, 1, false},
                        Case{"standing", Grandma::Rounds::TowardHisSteps, 17.0f, 0.05f, 0, false},
                        Case{"put there at once", Grandma::Rounds::TowardHisSteps, 17.0f, 3.0f, kDraws, false},
                        Case{"beyond her hearing", Grandma::Rounds::TowardHisSteps, 20.5f, 0.05f, kDraws, false},
                        Case{"rounds to any point", Grandma::Rounds::AnyPoint, 17.0f, 0.05f, kDraws, false}}) {
    SCOPED_TRACE(c.name);
    SceneObject* player = nullptr;
    Scene([&] { player = &testsupport::MakePlayer({c.at, 0.0f, 0.0f}, false); });
    Frames(1);
    grandma_->GetComponent<engine::NavAgent>()->enabled(false);  // she stays where she stands
    grandma_->rounds = c.rounds;
    grandma_->targetPoints = {{6.0f, 0.0f, 0.0f}, {12.0f, 0.0f, 0.0f}, nearHim};
    int towardHim = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
      for (int frame = 0; frame < 2; ++frame) {
        const float x = player->transform().position().x;
        const float step = draw < c.walkingDraws ? c.step : 0.0f;
        player->transform().position({x + (x > c.at ? -step : step), 0.0f, 0.0f});  // to and fro
        if (frame == 1) grandma_->destination = Vec3(0.0f);
        Frames(1);
      }
      towardHim += grandma_->destination == nearHim ? 1 : 0;
    }
    if (c.allTowardHim)
      EXPECT_EQ(towardHim, kDraws);
    else
      EXPECT_LT(towardHim, kDraws);
  }
}

// On a running clock and on a stopped one.
class GrandmaHandOverTest : public GrandmaTest, public testing::WithParamInterface<float> {};

// The checks fall at 0.5 + 1.2 = 1.7 s and at 1.8 s, either side of 1.75. The second contact at
// 0.5 s must not restart the wait, or the hand-over would come only at 2.25 s.
TEST_P(GrandmaHandOverTest, TheCatchIsHandedOverOnceAfterOneAndThreeQuarterRealSeconds) {
  SceneObject* player = nullptr;
  testsupport::StandInCalculator* quests = nullptr;
  Scene([&] {
    player = &testsupport::MakePlayer({0.0f, 0.0f, 2.0f});
    quests = &testsupport::MakeQuestController();
  });
  Frames(1);
  // At scale 0 game time stands still, so only a wait measured in real time can still end.
  engine::Time::scale(GetParam());
  Touch(*player);
  Seconds(0.5f);
  Touch(*player);
  Seconds(1.2f);
  EXPECT_FALSE(quests->revive->activeSelf());
  Seconds(0.1f);
  EXPECT_TRUE(quests->revive->activeSelf());
  // Hidden again so that a second hand-over would show.
  quests->revive->SetActive(false);
  Seconds(2.0f);
  EXPECT_FALSE(quests->revive->activeSelf()) << "handed over once";
  engine::Time::scale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, GrandmaHandOverTest, testing::Values(1.0f, 0.0f));

TEST_F(GrandmaTest, APlayerWithoutABodyIsCaughtUnthrown) {
  SceneObject* player = nullptr;
  testsupport::StandInCalculator* quests = nullptr;
  Scene([&] {
    player = &testsupport::MakePlayer({0.0f, 0.0f, 2.0f}, false);
    quests = &testsupport::MakeQuestController();
  });
  Frames(1);
  engine::LogCapture log;
  Touch(*player);
  EXPECT_TRUE(Grandma::isOver);
  EXPECT_EQ(sounds_->played(), 1u);
  Seconds(1.8f);
  EXPECT_TRUE(quests->revive->activeSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// With no book spawner at all, and with one whose list is empty.
class GrandmaWithoutPointsTest : public GrandmaTest, public testing::WithParamInterface<bool> {};

TEST_P(GrandmaWithoutPointsTest, SheStandsStillAndSaysSoOnce) {
  engine::LogCapture log;
  Scene([&] {
    grandma_->transform().position({1.0f, 0.0f, 1.0f});
    if (GetParam()) testsupport::MakeBookSpawner({});
  });
  Seconds(2.0f);
  const Vec3 at = grandma_->transform().position();
  EXPECT_LT(glm::length(Vec3(at.x - 1.0f, 0.0f, at.z - 1.0f)), 1e-3f);
  EXPECT_EQ(log.Count("Grandma has no book points to patrol around"), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Spawners, GrandmaWithoutPointsTest, testing::Values(false, true));

TEST_F(GrandmaTest, SheTakesAGoalAtOnceWhenSheHasNoneAndAnotherOnReachingIt) {
  Scene([] {
    std::vector<engine::Ref<SceneObject>> points;
    for (const float x : {6.0f, 12.0f, 18.0f}) {
      points.emplace_back(&engine::CreateObject("Book Point"));
      points.back()->transform().position({x, 0.0f, 0.0f});
    }
    testsupport::MakeBookSpawner(points);
  });
  const auto isPatrolPoint = [&](Vec3 goal) {
    return std::find(grandma_->targetPoints.begin(), grandma_->targetPoints.end(), goal) !=
           grandma_->targetPoints.end();
  };
  Frames(1);
  EXPECT_TRUE(isPatrolPoint(grandma_->destination)) << "drawn in her first frame";
  const Vec3 near = grandma_->transform().position() + Vec3(0.0f, 0.0f, 0.95f);
  grandma_->destination = near;
  Frames(1);
  EXPECT_TRUE(isPatrolPoint(grandma_->destination)) << "within 1 unit of her goal: the next, in the same frame";
}

TEST_F(GrandmaTest, ThirtyFramesOfStandingCountAsStandingStill) {
  Scene();
  grandma_->GetComponent<engine::NavAgent>()->enabled(false);  // she stays where she is put
  Frames(29);
  EXPECT_EQ(grandma_->standFrame, 29);
  Frames(1);
  EXPECT_EQ(grandma_->standFrame, 0) << "thirty: a new goal, and the count starts again";
  Frames(5);
  grandma_->transform().Translate({0.45f, 0.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(grandma_->standFrame, 6) << "half a unit in a frame at most is standing";
  grandma_->transform().Translate({0.55f, 0.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(grandma_->standFrame, 0) << "more is moving";
}

TEST_F(GrandmaTest, OpensTheClosedDoorsWithinThreeOfHerRadii) {
  // Panels 0.1 m thick, 3 m apart, each with its near face `gap` from her when she stands beside it.
  std::vector<std::pair<float, bool>> doors{{0.85f, true}, {0.95f, false}};
  std::vector<Door*> made;
  Scene([&] {
    float x = -1.5f;
    for (const auto& [gap, opens] : doors) {
      SceneObject& panel = testsupport::MakeBox("Door", {x, 1.0f, gap + 0.05f}, {1.0f, 2.0f, 0.1f}, false);
      x += 3.0f;
      panel.AddComponent<engine::MeshRenderer>();
      made.push_back(&panel.AddComponent<Door>());
    }
  });
  Frames(1);
  for (std::size_t i = 0; i < doors.size(); ++i) {
    // Each door stands beside her in turn.
    grandma_->transform().position({made[i]->transform().position().x, 0.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(made[i]->isOpenning, doors[i].second) << doors[i].first;
    EXPECT_EQ(made[i]->isSchedulingClosing, doors[i].second) << "on its countdown";
  }
}

}  // namespace
