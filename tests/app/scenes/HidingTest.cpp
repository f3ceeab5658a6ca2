// Hiding in the shipped house: the real player rig and Grandma's, a wardrobe or a bed the plan
// marks, the action in and out, and whether she saw him go in.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/scenes/game/GrandmaRig.h"
#include "app/scenes/game/PlayerRig.h"
#include "app/scenes/house/HouseBuilder.h"
#include "app/scenes/interface/GameInterface.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/core/Input.h"
#include "engine/ui/Joystick.h"
#include "game/gameplay/Controls.h"
#include "game/gameplay/Grandma.h"
#include "game/gameplay/HidingPlace.h"
#include "game/gameplay/InputManager.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/RunBtn.h"
#include "support/GameStandIns.h"
#include "support/SimulationFixture.h"
#include "support/UIFixture.h"

namespace {

using engine::Input;
using engine::Vec3;

// Height is left out because StandAt puts his body 1 m above the way out: a full distance would
// read about 1 m with him right on the spot.
float Flat(Vec3 a, Vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

class HidingTest : public testsupport::SimulationFixture {
 protected:
  // The mode, running and catch flags are statics that outlive a test, so they are set before the
  // scene loads.
  HidingTest() {
    engine().AddServer<testsupport::InputStep>();
    Calculator::isLevel = false;
    RunBtn::isRun = false;
    Grandma::isOver = false;
    LoadScene([this] {
      const auto model = app::scenes::HouseModel::Shipped();
      house_ = app::scenes::HouseBuilder::Build(*model, model->layout->plan.story);
      testsupport::MakeQuestController();
      engine::CreateObject("Joystick").AddComponent<engine::Joystick>().idleInput = Controls::Walk;
      body_ = &app::scenes::BuildPlayer(house_, app::scenes::GameInterface::Ensure());
      grandma_ = app::scenes::BuildGrandma().GetComponent<Grandma>();
    });
    Frames(2);
    player_ = body_->GetComponent<Player>();
    agent_ = grandma_->GetComponent<engine::NavAgent>();
    // Kept because StandAt sets her speed to zero; WalkAgain gives this value back.
    herSpeed_ = agent_->speed;
  }
  ~HidingTest() override {
    Grandma::isOver = false;
  }

  // Stands him at the way out of hiding place `index`, facing it, and her `away` metres off on
  // open floor, as near as the house allows to straight in front of him, still.
  void StandAt(std::size_t index, float away) {
    place_ = house_.hidingPlaces.at(index).piece->GetComponent<HidingPlace>();
    ASSERT_NE(place_, nullptr);
    const Vec3 out = place_->out.position;
    player_->inputManager->Body().MovePosition(out + Vec3(0.0f, 1.0f, 0.0f));
    Frames(2);
    player_->inputManager->rotator->transform().LookAt(place_->inside.position);
    std::optional<Vec3> spot;
    // Beyond 10 m the distance only means "far away": she goes to the farthest spawn point, the
    // search below is skipped, and how far that really is goes unchecked.
    if (away > 10.0f) spot = FarthestSpawnPoint(out);
    // Sixteen steps of 22.5 degrees make one full circle, starting at world +Z; turn 4, for
    // instance, is 90 degrees, or +X. The first spot that passes is taken.
    for (int turn = 0; turn < 16 && !spot; ++turn) {
      const float yaw = glm::radians(22.5f * static_cast<float>(turn));
      const std::optional<Vec3> at =
          engine::NavMesh::NearestPoint(out + Vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * away, 0.1f);
      // The mesh may shift the point, so its distance is measured again, and the walk must be
      // nearly straight. For 3 m the spot has to lie between 2.8 and 3.2 m off with a path under
      // 3.3 m, which rules out a spot behind a wall that she would have to walk around.
      if (at && std::abs(glm::distance(*at, out) - away) < 0.2f && engine::NavMesh::PathLength(*at, out) &&
          engine::NavMesh::PathLength(*at, out)->length < away + 0.3f)
        spot = at;
    }
    ASSERT_TRUE(spot) << "no open floor " << away << " m from the way out of hiding place " << index;
    // Stopped before the warp, so she keeps the spot during the frames that follow, until the test
    // calls WalkAgain.
    agent_->speed = 0.0f;
    agent_->Warp(*spot);
    Frames(2);
  }

  // Measured in a straight line, not by path. The result is empty only when the house has no spawn
  // points.
  std::optional<Vec3> FarthestSpawnPoint(Vec3 from) const {
    std::optional<Vec3> far;
    for (const auto& point : house_.spawnPoints)
      if (!far || glm::distance(point->transform().position(), from) > glm::distance(*far, from))
        far = point->transform().position();
    return far;
  }

  // The target takes her own height so that she looks level. To turn her back, the target is
  // mirrored through her position: with her at x = 1 and the way out at x = 4, she looks at x =
  // -2.
  void Face(bool him) {
    const Vec3 at = grandma_->transform().position(), out = place_->out.position;
    const Vec3 toward = Vec3(out.x, at.y, out.z);
    grandma_->transform().LookAt(him ? toward : at * 2.0f - toward);
  }

  void WalkAgain() { agent_->speed = herSpeed_; }

  Vec3 Eye() const { return player_->Camera->transform().position(); }

  app::scenes::House house_;
  engine::SceneObject* body_ = nullptr;
  Player* player_ = nullptr;
  Grandma* grandma_ = nullptr;
  engine::NavAgent* agent_ = nullptr;
  HidingPlace* place_ = nullptr;
  float herSpeed_ = 0.0f;
  engine::LogCapture log_;
};

TEST_F(HidingTest, TheActionPutsHimInsideWhereWalkingDoesNothingAndAgainTakesHimOutWhereHeWentIn) {
  for (const std::size_t index : {std::size_t{2}, std::size_t{3}}) {  // a bed and a wardrobe
    SCOPED_TRACE(house_.hidingPlaces.at(index).piece->name);
    StandAt(index, 12.0f);
    Frames(10);
    ASSERT_TRUE(player_->IsInteractable()) << "the piece is in his reach";
    // The key is down for a single frame, so that one press counts as one action; the frames after
    // it give the move time to finish.
    Input::KeyDown(engine::Key::Q);
    Frames(1);
    Input::KeyUp(engine::Key::Q);
    Frames(5);
    ASSERT_EQ(player_->hiddenIn(), place_);
    EXPECT_LT(glm::distance(Eye(), place_->inside.position), 0.05f) << "his eye is inside";

    Input::KeyDown(engine::Key::W);
    Frames(60);
    Input::KeyUp(engine::Key::W);
    EXPECT_LT(glm::distance(Eye(), place_->inside.position), 0.05f) << "walking does nothing";

    Input::KeyDown(engine::Key::Q);
    Frames(1);
    Input::KeyUp(engine::Key::Q);
    Frames(30);
    EXPECT_EQ(player_->hiddenIn(), nullptr);
    EXPECT_LT(Flat(body_->transform().position(), place_->out.position), 0.1f) << "out where he went in";
    WalkAgain();
  }
}

// She holds off a hidden player unless she was near and facing him as he went in; then she opens
// the place and catches him there.
TEST_F(HidingTest, SheCatchesHimInHidingOnlyIfSheWasNearAndFacingHimWhenHeWentIn) {
  struct Case {
    const char* name;
    float away;
    bool facing;
    bool caught;
  };
  // The first two cases each lack just one of the two conditions, so an unexpected catch shows
  // which one was not respected.
  const Case cases[] = {
      {"near with her back to him", 3.0f, false, false},
      {"facing him, farther off", 5.0f, true, false},
      {"near and facing him", 3.0f, true, true},  // last: the catch hands over to the quest controller
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grandma::isOver = false;
    StandAt(3, c.away);
    Face(c.facing);
    // Called directly instead of through the key, while she still has no speed, so her distance
    // and facing are exactly as set at the moment he goes in.
    place_->Interactive();
    ASSERT_EQ(player_->hiddenIn(), place_) << Grandma::isOver;
    Frames(1);
    WalkAgain();
    ASSERT_EQ(player_->hiddenIn(), place_);
    bool madeForHim = false;
    // Up to 600 frames, or ten seconds, end early on a catch. The flag stays set once her
    // destination comes within 0.1 m of his body, so even a chase begun and given up is noticed.
    for (int frame = 0; frame < 600 && !Grandma::isOver; ++frame) {
      Frames(1);
      madeForHim = madeForHim || glm::distance(grandma_->destination, body_->transform().position()) < 0.1f;
    }
    EXPECT_EQ(Grandma::isOver, c.caught);
    if (!c.caught) {
      EXPECT_FALSE(madeForHim) << "she does not chase him";
    }
    if (c.caught) {
      EXPECT_EQ(player_->hiddenIn(), nullptr) << "she opened the place";
      EXPECT_LT(Flat(grandma_->transform().position(), place_->out.position), 1.5f);
      EXPECT_EQ(log_.Count("Grandma caught the player"), 1u);
    } else {
      EXPECT_EQ(player_->hiddenIn(), place_);
      agent_->Warp(*FarthestSpawnPoint(place_->out.position));  // not out into her arms
      // He has to be out before the next case, whose StandAt moves his body and which expects
      // Interactive to put him in again.
      player_->LeaveHiding();
    }
    // Emptied after each case so that the single catch line expected above can come only from the
    // case being run.
    log_.Clear();
  }
}

}  // namespace
