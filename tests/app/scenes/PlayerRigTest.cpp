#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/game/PlayerRig.h"
#include "app/scenes/house/HouseBuilder.h"
#include "app/scenes/interface/GameInterface.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Joystick.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/Controls.h"
#include "game/gameplay/Grandma.h"
#include "game/gameplay/InputManager.h"
#include "game/gameplay/Map.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/RunBtn.h"
#include "support/AudioFixture.h"
#include "support/SimulationFixture.h"
#include "support/TestHouse.h"
#include "support/UIFixture.h"

namespace {

using engine::Input;
using engine::Vec3;

float Horizontal(Vec3 v) { return glm::length(Vec3(v.x, 0.0f, v.z)); }

// The player as the game scene builds him, the quest controller with its screen closed, and the
// keyboard's joystick "Player".
class PlayerRigTest : public testsupport::SimulationFixture {
 protected:
  PlayerRigTest() {
    engine().AddServer<testsupport::InputStep>();
    Calculator::isLevel = false;
    RunBtn::isRun = false;
    Grandma::isOver = false;
  }
  ~PlayerRigTest() override {
    RunBtn::isRun = false;
    Grandma::isOver = false;
  }

  // Builds `world`, then the player at its first spawn point.
  void LoadWithPlayer(std::function<app::scenes::House()> world) {
    LoadScene([this, world] {
      const app::scenes::House house = world();
      engine::SceneObject& controller = engine::CreateObject("Calculator");
      Calculator& calculator = controller.AddComponent<Calculator>();
      calculator.root = engine::CreateObject("Calculator Screen", &controller);
      calculator.root->SetActive(false);
      engine::CreateObject("Joystick").AddComponent<engine::Joystick>().idleInput = Controls::Walk;
      body_ = &app::scenes::BuildPlayer(house, app::scenes::GameInterface::Ensure());
    });
    Frames(30);
    rigid_ = body_->GetComponent<engine::RigidBody>();
    player_ = body_->GetComponent<Player>();
    input_ = body_->GetComponent<InputManager>();
  }

  // A wide floor, a spawn point at its middle facing north, and the map that lists it.
  void LoadOnFloor() {
    LoadWithPlayer([] {
      testsupport::MakeBox("Floor", {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
      engine::SceneObject& spawn = engine::CreateObject("Spawn Point");
      app::scenes::House house;
      house.spawnPoints.emplace_back(spawn);
      Map& map = engine::CreateObject("Map").AddComponent<Map>();
      map.spawnPoints = house.spawnPoints;
      house.map = map;
      return house;
    });
  }

  Vec3 Position() const { return body_->transform().position(); }

  engine::SceneObject* body_ = nullptr;
  engine::RigidBody* rigid_ = nullptr;
  Player* player_ = nullptr;
  InputManager* input_ = nullptr;
};

TEST_F(PlayerRigTest, TheBodyAndTheEyeCarryWhatTheGameLooksFor) {
  testsupport::AudioTap sounds(engine());  // the game's sounds, registered by the audio server
  LoadOnFloor();
  EXPECT_EQ(body_->tag, "Player");
  EXPECT_NE(body_->layer, 0) << "the reach ray sees layer 0 only";
  ASSERT_NE(player_, nullptr);
  ASSERT_NE(input_, nullptr);
  EXPECT_TRUE(Has(rigid_->constraints, engine::RigidBodyConstraints::FreezeRotation));
  EXPECT_NE(body_->GetComponent<engine::AudioSource>(), nullptr);
  ASSERT_EQ(player_->footsteps.size(), 4u);
  for (const auto& clip : player_->footsteps) EXPECT_NE(clip, nullptr);

  engine::SceneObject* eye = engine::FindByName("Main Camera");
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(eye->tag, "MainCamera");
  EXPECT_EQ(&eye->transform(), &input_->rotator->transform());
  EXPECT_EQ(&eye->transform().parent()->sceneObject(), body_);
  EXPECT_EQ(player_->Camera.get(), eye->GetComponent<engine::Camera>());
  EXPECT_NE(eye->GetComponent<engine::AudioListener>(), nullptr);
  EXPECT_NE(eye->GetComponentInChildren<engine::Light>(), nullptr);
}

// Walking about 3 m/s and running half as fast again, measured over seconds at frame rates below,
// at and above the 50 physics steps a second.
TEST_F(PlayerRigTest, WalkingIsThreeMetresASecondAtAnyFrameRateAndRunningHalfAsFastAgain) {
  LoadOnFloor();
  struct Case {
    int fps;
    bool run;
    float speed;
  };
  for (const Case c : {Case{60, false, 3.0f}, Case{30, false, 3.0f}, Case{50, false, 3.0f}, Case{144, false, 3.0f},
                       Case{60, true, 4.5f}}) {
    clock().step(1.0 / c.fps);
    RunBtn::isRun = c.run;
    Input::KeyDown(engine::Key::W);
    Frames(c.fps / 2);
    const Vec3 from = Position();
    Frames(4 * c.fps);
    const float speed = Horizontal(Position() - from) / 4.0f;
    EXPECT_NEAR(speed, c.speed, 0.1f) << c.fps << " fps" << (c.run ? ", running" : "");
    Input::KeyUp(engine::Key::W);
    Frames(c.fps);
  }
}

// Grandma's catch as she gives it: every constraint off and 5000 N along her forward for one
// physics step. The player tumbles a metre or two; a wall in the way holds him.
TEST_F(PlayerRigTest, TheCatchTumblesThePlayerAMetreOrTwoAndNeverThroughAWall) {
  LoadOnFloor();
  struct Case {
    float wall;  // metres ahead of the body's middle to the wall's face; 0 for none
    float tilt;  // of her forward, upward
  };
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.0f, 45.0f}, Case{0.4f, 0.0f}, Case{0.4f, 45.0f}}) {
    const Vec3 start = Position();
    engine::SceneObject* wall = nullptr;
    if (c.wall > 0.0f)
      wall = &testsupport::MakeBox("Wall", start + Vec3(0.0f, 0.4f, c.wall + 0.07f), {4.0f, 2.8f, 0.14f});
    Frames(2);
    const Vec3 forward = engine::EulerToQuat({-c.tilt, 0.0f, 0.0f}) * engine::kForward;
    Grandma::isOver = true;
    rigid_->constraints = engine::RigidBodyConstraints::None;
    rigid_->AddForce(5000.0f * forward);
    float farthest = start.z;
    for (int frame = 0; frame < 240; ++frame) {
      Frames(1);
      farthest = std::max(farthest, Position().z);
    }
    const float travel = Horizontal(Position() - start);
    if (wall) {
      EXPECT_LT(farthest, start.z + c.wall) << "tilt " << c.tilt;
    } else {
      EXPECT_GE(travel, 1.0f) << "tilt " << c.tilt;
      EXPECT_LE(travel, 2.0f) << "tilt " << c.tilt;
    }
    EXPECT_GT(Position().y, 0.0f) << "on the floor";
    engine::Destroy(wall);
    player_->Revive();
    player_->Warp(0);
    Frames(30);
  }
}

// Every book and item point of the shipped house can be used from some standing place: a place
// of the navigation mesh (an agent as wide as the player stands there) reached from the first
// spawn point and off the thing, from which the eye looks at a face of the thing within the
// pitch limit and reaches it past whatever stands around.
TEST_F(PlayerRigTest, EveryBookAndItemPointOfTheShippedHouseCanBeReached) {
  app::scenes::House house;
  LoadWithPlayer([&house] {
    const auto model = app::scenes::HouseModel::Shipped();
    house = app::scenes::HouseBuilder::Build(*model, model->layout->plan.story);
    return house;
  });
  ASSERT_TRUE(engine::NavMesh::baked());
  const float eyeHeight = input_->rotator->transform().localPosition().y + 1.0f;
  const float reach = player_->interactiveDistance;
  const float radius = body_->GetComponent<engine::CapsuleCollider>()->radius;
  const Vec3 spawn = house.spawnPoints.at(0)->transform().position();

  // Whether the eye at `place` reaches a face of `thing` (centred at `middle`, `size` across).
  const auto reaches = [&](Vec3 place, const engine::SceneObject& thing, Vec3 middle, Vec3 size) {
    const engine::Transform& pose = thing.transform();
    const Vec3 eye = place + Vec3(0.0f, eyeHeight, 0.0f);
    // The top's middle and each side's middle and upper edge, all just inside the faces.
    const Vec3 in = size * 0.45f;
    for (const float up : {0.0f, in.y})
      for (const Vec3 face :
           {Vec3(0, in.y, 0), Vec3(in.x, up, 0), Vec3(-in.x, up, 0), Vec3(0, up, in.z), Vec3(0, up, -in.z)}) {
        const Vec3 look = glm::normalize(middle + pose.rotation() * face - eye);
        if (glm::degrees(std::asin(-look.y)) > input_->maxYAngle) continue;
        const auto hit = engine::Physics::Raycast(eye, look, reach, 1u, engine::QueryTriggers::Ignore);
        if (hit && &hit->collider->sceneObject() == &thing) return true;
      }
    return false;
  };

  struct Kind {
    const std::vector<engine::Ref<engine::SceneObject>>& points;
    Vec3 size;  // the stand-in's: a book lying flat, a small item
  };
  ASSERT_GE(house.bookPoints.size(), 40u);
  for (const Kind kind : {Kind{house.bookPoints, {0.24f, 0.05f, 0.32f}}, Kind{house.itemPoints, Vec3(0.12f)}}) {
    for (const auto& point : kind.points) {
      const engine::Transform& at = point->transform();
      const Vec3 middle = at.position() + Vec3(0.0f, kind.size.y * 0.5f, 0.0f);
      engine::SceneObject& thing = testsupport::MakeBox(point->name, middle, kind.size, false);
      thing.transform().rotation(at.rotation());
      physics().Flush();
      const engine::Collider& shape = *thing.GetComponent<engine::Collider>();
      bool found = false;
      for (float dx = -reach; dx <= reach && !found; dx += 0.05f)
        for (float dz = -reach; dz <= reach && !found; dz += 0.05f) {
          const Vec3 spot{middle.x + dx, house.FloorUnder(middle), middle.z + dz};
          const auto place = engine::NavMesh::NearestPoint(spot, 0.3f);
          if (!place || Horizontal(*place - spot) > 0.03f) continue;
          if (Horizontal(shape.ClosestPoint({place->x, middle.y, place->z}) - *place) < radius) continue;
          if (!reaches(*place, thing, middle, kind.size)) continue;
          const std::vector<Vec3> path = engine::NavMesh::CalculatePath(spawn, *place);
          found = !path.empty() && glm::distance(path.back(), *place) < 0.05f;
        }
      EXPECT_TRUE(found) << point->name << " at " << middle.x << ", " << middle.y << ", " << middle.z;
      engine::Destroy(&thing);
    }
  }
}

}  // namespace

namespace {

// Up and down both stairs of the shipped house, walking and running: along the flight he keeps
// his speed on the level, give or take a tenth, walking he never leaves the steps (no spring off
// the top edge), and he comes out on the floor at its other end.
TEST_F(PlayerRigTest, BothStairsOfTheShippedHouseAreWalkedUpAndDownAtHisSpeeds) {
  app::scenes::House house;
  LoadWithPlayer([&house] {
    const auto model = app::scenes::HouseModel::Shipped();
    house = app::scenes::HouseBuilder::Build(*model, model->layout->plan.story);
    return house;
  });
  const auto face = [&](Vec3 way) {
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    input_->currentRotation = {yaw, 0.0f};
    input_->rotator->transform().rotation(engine::EulerToQuat({0.0f, yaw, 0.0f}));
  };
  for (const auto& stair : app::scenes::HouseLayout::Shipped()->stairs) {
    const Vec3 along = glm::normalize((stair.summit - stair.bottom) * Vec3(1.0f, 0.0f, 1.0f));
    const float run = glm::dot(stair.summit - stair.bottom, along);
    for (const bool running : {false, true}) {
      RunBtn::isRun = running;
      const float speed = running ? 4.5f : 3.0f;
      for (const bool up : {true, false}) {
        const Vec3 start = up ? stair.bottom - along * 0.6f : stair.summit + along * 0.6f;
        body_->transform().position(start + Vec3(0.0f, 1.0f, 0.0f));
        rigid_->velocity(Vec3(0.0f));
        face(up ? along : -along);
        Frames(10);
        // Where he is along the flight, 0 at its foot.
        const auto travelled = [&] { return glm::dot(Position() - stair.bottom, along); };
        const float from = up ? 1.0f : run - 1.0f, to = up ? run - 1.0f : 1.0f, off = up ? run + 0.5f : -0.5f;
        int timed = 0;
        float airborne = 0.0f;
        Input::KeyDown(engine::Key::W);
        for (int frame = 0; frame < 8 * 60; ++frame) {
          Frames(1);
          const auto ground = engine::Physics::Raycast(Position(), {0.0f, -1.0f, 0.0f}, 3.0f, 1u);
          if (ground) airborne = std::max(airborne, ground->distance - 1.0f);
          const float s = travelled();
          if (up ? s >= from && s < to : s <= from && s > to) ++timed;
          if (up ? s >= off : s <= off) break;
        }
        Input::KeyUp(engine::Key::W);
        const float measured = std::abs(to - from) / (static_cast<float>(timed) / 60.0f);
        const std::string way = stair.name + (up ? " up" : " down") + (running ? ", running" : "");
        EXPECT_NEAR(measured, speed, speed * 0.1f) << way;
        if (!running) {
          EXPECT_LT(airborne, 0.1f) << way;
        }
        Frames(20);
        const float floor = up ? stair.summit.y : stair.bottom.y;
        EXPECT_NEAR(Position().y - 1.0f, floor, 0.05f)
            << stair.name << (up ? ": on the floor above" : ": on the floor below");
      }
    }
  }
  RunBtn::isRun = false;
}

}  // namespace
