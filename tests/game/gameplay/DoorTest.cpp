/*
 * Runs doors through opening, timed closing and use by a walking body, in a simulated scene
 * stepped at 60 frames to the second. The fixture builds panels and walkers, Seconds advances the
 * clock while keeping the walkers moving, and StateOf reduces a door's flags to one State while
 * checking that they agree with each other. Sounds are counted alongside, since a door that opens
 * should be heard once and a closing one not at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/gameplay/BigDoor.h"
#include "game/gameplay/Door.h"
#include "support/EffectSounds.h"
#include "support/SimulationFixture.h"
#include "support/TestHouse.h"

namespace {

using engine::Vec3;

// Doors standing in the plane z = 0 on a floor, the sound service counting their sounds.
class DoorTest : public testsupport::SimulationFixture {
 protected:
  DoorTest() { testsupport::MakeBox("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}); }

  template <class D = Door>
  D& MakeDoor(const char* name, float x, float width = 1.0f) {
    // The box is 2.1 high and centred at 1.05, so it stands on the floor's top at y = 0. Its depth
    // of 0.14 puts the faces at z = -0.07 and 0.07, thicker than the drawn mesh.
    engine::SceneObject& panel = testsupport::MakeBox(name, {x, 1.05f, 0.0f}, {width, 2.1f, 0.14f}, false);
    auto& renderer = panel.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Primitives::Box({width, 2.1f, 0.05f});
    renderer.materials = {engine::Material::Make(engine::Vec4(1.0f))};
    return panel.AddComponent<D>();
  }

  // A body walking along +z through x at 1.5 m/s; the player's stand-in when tagged "Player".
  engine::RigidBody& Walker(const char* tag, float x) {
    engine::SceneObject& body = engine::CreateObject(tag);
    body.tag = tag;
    body.transform().position({x, 0.9f, -1.5f});
    auto& capsule = body.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    auto& rigid = body.AddComponent<engine::RigidBody>();
    rigid.constraints = engine::RigidBodyConstraints::FreezeRotation;
    // Seconds drives the bodies listed here; one left out would stay where it was put.
    walkers_.push_back(&rigid);
    return rigid;
  }

  void Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product such as 2.9 * 60 landing just under 174
    // loses no frame. Zero seconds runs none, which lets a step be checked straight after its
    // call.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
      // Set again before each frame so that friction or a bump can't slow the walk; the vertical
      // speed is kept for gravity to act on.
      for (engine::RigidBody* walker : walkers_) walker->velocity({0.0f, walker->velocity().y, 1.5f});
      Frames(1);
    }
  }

  testsupport::EffectSounds sounds_;

 private:
  std::vector<engine::RigidBody*> walkers_;
};

enum class State { Closed, Open, Closing };

// An open door must be both hidden and passable, and t must be zero unless a closing is scheduled.
// A mismatch fails the test but still returns a state.
State StateOf(const Door& door) {
  const bool hidden = !door.meshRenderer->enabled(), passable = door.Collider->isTrigger();
  EXPECT_EQ(hidden, door.isOpenning);
  EXPECT_EQ(passable, door.isOpenning);
  if (!door.isSchedulingClosing) {
    EXPECT_EQ(door.t, 0.0f);
  }
  if (!door.isOpenning) return State::Closed;
  return door.isSchedulingClosing ? State::Closing : State::Open;
}

TEST_F(DoorTest, StateTable) {
  Door& door = MakeDoor("Door", 0.0f);
  Frames(1);
  struct Step {
    const char* what;
    std::function<void()> act;
    float thenSeconds;
    State state;
    std::size_t sounds;
  };
  // The steps share one door, so each starts from the state the last one left, and the sound
  // counts are running totals. The pursuer's opening still counts down after 2.9 s and has closed
  // 0.2 s later, which places the limit between 2.9 and 3.1 s.
  const Step steps[] = {
      {"a new door", [] {}, 0.0f, State::Closed, 0},
      {"the player opens it for good", [&] { door.Interactive(); }, 5.0f, State::Open, 1},
      {"opening an open door", [&] { door.OpenDoor(); }, 0.0f, State::Open, 1},
      {"the pursuer passes an open door", [&] { door.ScheduleOpenDoor(); }, 5.0f, State::Open, 1},
      {"closing", [&] { door.CloseDoor(); }, 0.0f, State::Closed, 1},
      {"closing a closed door", [&] { door.CloseDoor(); }, 0.0f, State::Closed, 1},
      {"the pursuer opens it", [&] { door.ScheduleOpenDoor(); }, 2.9f, State::Closing, 2},
      {"its countdown runs out, silently", [] {}, 0.2f, State::Closed, 2},
      {"the pursuer opens it again", [&] { door.ScheduleOpenDoor(); }, 1.0f, State::Closing, 3},
      {"the countdown is ended", [&] { door.EndScheduling(); }, 5.0f, State::Open, 3},
      {"a countdown is started on the open door", [&] { door.ScheduleCloseDoor(); }, 3.1f, State::Closed, 3},
  };
  for (const Step& step : steps) {
    step.act();
    Seconds(step.thenSeconds);
    EXPECT_EQ(StateOf(door), step.state) << step.what;
    EXPECT_EQ(sounds_.played(), step.sounds) << step.what;
  }
}

TEST_F(DoorTest, ThePlayerSteppingIntoADoorThePursuerOpenedKeepsItOpen) {
  Door& walkedThrough = MakeDoor("Walked", 0.0f);
  Door& crossedByACrate = MakeDoor("Crossed", 3.0f);
  Walker("Player", 0.0f);
  Walker("Crate", 3.0f);
  Frames(1);
  // Both doors open before the walkers arrive, on the same countdown; only the tag of the body
  // passing through differs.
  walkedThrough.ScheduleOpenDoor();
  crossedByACrate.ScheduleOpenDoor();
  Seconds(2.0f);  // both bodies are through by now
  EXPECT_EQ(StateOf(walkedThrough), State::Open);
  EXPECT_EQ(StateOf(crossedByACrate), State::Closing);
  // Four seconds in all, past the countdown that the 3.1 s rows of the state table show running
  // out.
  Seconds(2.0f);
  EXPECT_EQ(StateOf(walkedThrough), State::Open);
  EXPECT_EQ(StateOf(crossedByACrate), State::Closed);
}

TEST_F(DoorTest, AStoppedClockHoldsTheCountdown) {
  Door& door = MakeDoor("Door", 0.0f);
  Frames(1);
  door.ScheduleOpenDoor();
  Seconds(1.0f);
  const float counted = door.t;
  engine::Time::scale(0.0f);
  // Frames go on while scaled time stands still, so a countdown on real time would have closed the
  // door here. After the restart, 1.0 + 2.1 s of scaled time have been counted.
  Seconds(10.0f);
  EXPECT_EQ(StateOf(door), State::Closing);
  EXPECT_FLOAT_EQ(door.t, counted);
  engine::Time::scale(1.0f);
  Seconds(2.1f);
  EXPECT_EQ(StateOf(door), State::Closed);
}

// Leaves of a double door at 0.5 m either side of the aimed point, a leaf of another double door
// 6 m away, and a plain door 1 m away.
TEST_F(DoorTest, UsingALeafOpensEveryLeafWithinFiveUnitsOfTheAimedPoint) {
  BigDoor& left = MakeDoor<BigDoor>("Left", -0.4f, 0.8f);
  BigDoor& right = MakeDoor<BigDoor>("Right", 0.4f, 0.8f);
  BigDoor& far = MakeDoor<BigDoor>("Far", 6.4f, 0.8f);
  // Its centre is 1.7 from the aimed point along x, well within five, so it stays closed for being
  // no BigDoor, whereas Far is out of range even at its near edge, 6.2 away.
  Door& plain = MakeDoor("Plain", 1.5f);
  Frames(1);
  const Vec3 aimed{-0.2f, 1.2f, -0.07f};  // on the left leaf's face
  left.OpenNearbyDoor(aimed);
  left.Interactive();  // as the player's action goes on to do: the leaf is open already
  EXPECT_EQ(StateOf(left), State::Open);
  EXPECT_EQ(StateOf(right), State::Open);
  EXPECT_EQ(StateOf(far), State::Closed);
  EXPECT_EQ(StateOf(plain), State::Closed);
  EXPECT_EQ(sounds_.played(), 2u) << "one door sound per leaf";
}

}  // namespace
