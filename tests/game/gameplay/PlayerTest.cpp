/*
 * Runs the player, its look and walk input, the joystick, the run button and the quest controller
 * together in a small simulated world. The fixture's constructor builds the screen, the map, the
 * controller and then the player, and runs two frames so that the start warp is over before a test
 * begins. A test then feeds raw fingers, keys or gamepad input, advances with Frames and reads the
 * outcome from the body, the camera rig or the input component. Run, caught and level flags are
 * static, so the fixture sets them itself. LookTest adds finger drags on the same world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIServer.h"
#include "game/gameplay/BigDoor.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/Controls.h"
#include "game/gameplay/Grandma.h"
#include "game/gameplay/IInteractable.h"
#include "game/gameplay/InputManager.h"
#include "game/gameplay/Map.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/RunBtn.h"
#include "support/CountingZobu.h"
#include "support/SimulationFixture.h"
#include "support/TestHouse.h"
#include "support/UIFixture.h"

namespace {

using engine::Input;
using engine::Vec2;
using engine::Vec3;

// Something the player can use, counting its uses.
class Usable : public engine::Component, public IInteractable {
 public:
  int uses = 0;
  void Interactive() override { ++uses; }
};

// Something that goes when used, as a collected item does.
class Collectable : public engine::Component, public IInteractable {
 public:
  // Static because the object asks for its own destruction when used, which leaves no instance to
  // question afterwards. It keeps its value between tests, so a test zeroes it first.
  static inline int collected = 0;
  void Interactive() override {
    ++collected;
    engine::Destroy(&sceneObject());
  }
};

float Yaw(const engine::Transform& t) { return engine::QuatToEuler(t.rotation()).y; }
// Brings an angle above 180 down by a full turn, so that 350 reads as -10 and 10 stays 10. This
// matches the sign of currentRotation.y, where looking up is negative.
float SignedPitch(const engine::Transform& t) {
  const float pitch = engine::QuatToEuler(t.rotation()).x;
  return pitch > 180.0f ? pitch - 360.0f : pitch;
}
// Drops the vertical part, so horizontal motion can be compared exactly even while the body falls.
Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// A player floating in an empty world (no gravity, nothing to rub against, so a push shows
// whole), with the play screen's joystick "Player", a button and the run button, a map of four
// spawn points and the quest controller with its screen closed.
class PlayerTest : public testsupport::SimulationFixture {
 protected:
  static constexpr Vec2 kPadCentre{200.0f, 200.0f};  // the joystick's pad, 100 px in radius
  static constexpr Vec2 kButtonCentre{1100.0f, 200.0f};
  static constexpr Vec2 kRunCentre{1100.0f, 500.0f};
  static constexpr Vec2 kFree{640.0f, 400.0f};  // over no UI

  PlayerTest() {
    engine::Screen::Resize(1280, 720);
    engine().AddServer<testsupport::InputStep>();
    engine().AddServer<engine::UIServer>();
    // These must be set before the first frames run: the start warp goes to the safe zone or to
    // the saved point depending on isLevel.
    Calculator::isLevel = false;
    RunBtn::isRun = false;
    Grandma::isOver = false;
    Build([this] {
      BuildScreen();
      BuildMap();
      engine::SceneObject& controller = engine::CreateObject("Calculator");
      calculator_ = &controller.AddComponent<Calculator>();
      engine::SceneObject& screen = engine::CreateObject("Calculator Screen", &controller);
      screen.SetActive(false);
      calculator_->root = screen;
      // Index into the map's spawn points. Point 1 lies at (10, 0, 0) and faces yaw 90, so a test
      // starts with currentRotation.x at 90 and forward meaning +x, unless it turns the rig.
      calculator_->safeZone = 1;
      MakePlayer();
    });
    Frames(2);
  }
  ~PlayerTest() override {
    // The saved data is shared through a static pointer; dropping it keeps one test's lastSafeZone
    // from steering the start of another.
    Calculator::Data::_instance.reset();
    RunBtn::isRun = false;
    Grandma::isOver = false;
  }

  // Also called by the start warp test after it destroys the first player, so it sets every player
  // pointer of the fixture afresh.
  void MakePlayer() {
    engine::SceneObject& object = engine::CreateObject("Player");
    object.tag = "Player";
    // Keeps the player's own capsule off layer 0, the layer on which the things to use are placed.
    object.layer = 2;
    object.AddComponent<engine::CapsuleCollider>().radius = 0.3f;
    body_ = &object.AddComponent<engine::RigidBody>();
    body_->useGravity = false;
    body_->constraints = engine::RigidBodyConstraints::FreezeRotation;
    steps_ = &object.AddComponent<engine::AudioSource>();
    engine::SceneObject& eye = engine::CreateObject("Eye", &object);
    eye.transform().localPosition({0.0f, 0.6f, 0.0f});
    eye.AddComponent<engine::Camera>();
    rig_ = &eye.transform();

    player_ = &object.AddComponent<Player>();
    player_->interactiveDistance = 1.5f;
    player_->footstepFrequency = 0.5f;
    // Four clips make the wrap of fsIndex visible: after the fourth it has to return to 0.
    for (int i = 0; i < 4; ++i)
      player_->footsteps.push_back(engine::AudioClip::Create("step" + std::to_string(i), 1, std::vector<float>(64)));
    player_->normalRedDot = engine::CreateObject("Dot");
    // Both dots start opposite to what is expected with nothing in reach, so a player that never
    // sets them fails.
    player_->normalRedDot->SetActive(false);
    player_->interactiveRedDot = engine::CreateObject("Lit Dot");
    input_ = &object.AddComponent<InputManager>();
    input_->rotator = eye;
    input_->moveSpeed = 50.0f;
    // At 0.5 degrees a pixel, a drag of 20 pixels turns the look angle by 10 degrees.
    input_->sensitivityX = input_->sensitivityY = 0.5f;
  }

  // With anchors and pivot at zero the position is that of the image's low corner, hence the half
  // size taken off. The button at (1100, 200) with size 200 covers x from 1000 to 1200 and y from
  // 100 to 300.
  engine::Image& ImageAt(std::string name, Vec2 centre, Vec2 size) {
    engine::Image& image = engine::UIBuilder::MakeImage(canvas_->sceneObject(), std::move(name));
    auto& rect = *image.GetComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f);
    rect.sizeDelta = size;
    rect.anchoredPosition(centre - size * 0.5f);
    return image;
  }

  void BuildScreen() {
    canvas_ = &engine::UIBuilder::MakeCanvas("Canvas");
    ImageAt("Joystick", kPadCentre, {200, 200}).sceneObject().AddComponent<engine::Joystick>().idleInput =
        Controls::Walk;
    // No action hangs on this button; it is there as UI for a look finger to land on or cross.
    ImageAt("Button", kButtonCentre, {200, 200}).sceneObject().AddComponent<engine::Button>();
    engine::Image& run = ImageAt("RunBtn", kRunCentre, {200, 200});
    run.sceneObject().AddComponent<engine::Button>();
    runBtn_ = &run.sceneObject().AddComponent<RunBtn>();
    // Two separate empty sprites are enough, since the tests only ask which of the two pointers is
    // shown.
    runBtn_->on = std::make_shared<engine::Sprite>();
    runBtn_->off = std::make_shared<engine::Sprite>();
  }

  void BuildMap() {
    engine::SceneObject& root = engine::CreateObject("Map");
    Map& map = root.AddComponent<Map>();
    // The last faces a little upward.
    const std::pair<Vec3, Vec3> points[] = {
        {{0, 0, 0}, {0, 0, 0}}, {{10, 0, 0}, {0, 90, 0}}, {{-10, 0, 5}, {0, 180, 0}}, {{0, 0, -10}, {-10, 0, 0}}};
    // The order matters: safeZone and lastSafeZone are positions in this list.
    for (const auto& [at, facing] : points) {
      engine::SceneObject& point = engine::CreateObject("Spawn Point", &root);
      point.transform().position(at);
      point.transform().localEulerAngles(facing);
      map.spawnPoints.emplace_back(point);
    }
  }

  // The finger 9 holds the joystick at this deflection (pad radii).
  void Hold(Vec2 deflection) {
    // Finger 9 is used by no look drag, so a test can hold the stick and drag a look at once. A
    // deflection of 1 lands 100 pixels from the centre, on the pad's edge.
    Input::FingerDown(9, kPadCentre + deflection * 100.0f);
    Frames(1);
  }
  void LetGo() {
    Input::FingerUp(9, kPadCentre);
    Frames(1);
  }

  Vec3 Position() const { return body_->transform().position(); }
  // How far the body goes over one second of frames: 50 physics steps.
  Vec3 Travel() {
    // Six frames of 1/60 s hold five steps of 0.02 s, and 60 frames are ten such rounds, so the
    // result does not depend on where in a round the measurement starts.
    const Vec3 from = Position();
    Frames(60);
    return Position() - from;
  }
  // A push of moveSpeed for one step moves the unit mass this far each step.
  float FullSecond() const { return input_->moveSpeed * 0.02f / body_->mass * 50 * 0.02f; }

  engine::Canvas* canvas_ = nullptr;
  RunBtn* runBtn_ = nullptr;
  Calculator* calculator_ = nullptr;
  // These five point into the player object without owning it. They dangle once it is destroyed,
  // until MakePlayer sets them again.
  engine::RigidBody* body_ = nullptr;
  engine::AudioSource* steps_ = nullptr;
  engine::Transform* rig_ = nullptr;
  Player* player_ = nullptr;
  InputManager* input_ = nullptr;
};

TEST_F(PlayerTest, ADeflectionBeyondATenthPushesFullyAndLessHoldsTheBodyStill) {
  struct Case {
    float deflection;
    float travel;  // of a full second's push
    bool moving;   // plays footsteps
  };
  // The push is all or nothing: 0.1 itself is still too little, while 0.101 already travels as far
  // as 1. Footsteps have a lower threshold, so 0.05 steps on the spot and 0.005 does neither.
  for (const Case c : {Case{0.05f, 0.0f, true}, Case{0.1f, 0.0f, true}, Case{0.101f, 1.0f, true},
                       Case{1.0f, 1.0f, true}, Case{0.005f, 0.0f, false}}) {
    // The spawn faces yaw 90; turning the rig back makes a push to the right go along +x.
    rig_->localRotation(engine::kIdentity);
    body_->velocity({0.3f, 0.0f, 0.3f});  // drifting: a deflection too small to push still holds it
    Hold({c.deflection, 0.0f});
    // Makes sure the small deflection arrives whole, so that the threshold measured below is the
    // player's and not the joystick's.
    ASSERT_NEAR(engine::Joystick::Horizontal("Player"), c.deflection, 1e-6f);
    EXPECT_EQ(input_->IsMoving(), c.moving) << c.deflection;
    // Five frames hold at least four physics steps, so the new input already governs the body when
    // the measurement starts.
    Frames(5);
    const Vec3 travel = Travel();
    EXPECT_NEAR(travel.x, c.travel * FullSecond(), 1e-4f) << c.deflection;
    EXPECT_NEAR(travel.z, 0.0f, 1e-5f) << c.deflection;
    if (c.travel == 0.0f) {
      EXPECT_EQ(Flat(body_->velocity()), Vec3(0.0f)) << c.deflection;
    }
    LetGo();
  }
}

TEST_F(PlayerTest, ThePushFollowsTheRigsYawAndAPitchWeakensOnlyForwardAndBack) {
  struct Case {
    float pitch, yaw;
    Vec2 stick;
    Vec3 travel;  // of a full second's push
  };
  // Pitched by 80 degrees, the rig's forward keeps only cos 80, about 0.17, of its length on the
  // ground, and the push is not stretched back to full. The rig's right axis stays level under
  // pitch, so sideways pushes keep their strength.
  const float cos80 = std::cos(glm::radians(80.0f));
  for (const Case c :
       {Case{0, 0, {0, 1}, {0, 0, 1}}, Case{0, 90, {0, 1}, {1, 0, 0}}, Case{80, 0, {0, 1}, {0, 0, cos80}},
        Case{-80, 0, {0, -1}, {0, 0, -cos80}}, Case{80, 0, {1, 0}, {1, 0, 0}}, Case{80, 90, {-1, 0}, {0, 0, 1}}}) {
    rig_->localEulerAngles({c.pitch, c.yaw, 0.0f});
    Hold(c.stick);
    Frames(5);
    const Vec3 travel = Travel();
    // The vertical axis is checked too: each case expects 0 there, so looking up or down must not
    // lift or sink the body.
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(travel[axis], c.travel[axis] * FullSecond(), 1e-4f) << c.pitch << " " << c.yaw << " axis " << axis;
    LetGo();
  }
}

TEST_F(PlayerTest, RunningPushesOneAndAHalfTimesAsHardByTheRunButtonOrWhileShiftIsHeld) {
  Hold({0.0f, 1.0f});
  // Set after the stick is held, which is fine because the push follows the rig's present yaw;
  // from here forward is +z.
  rig_->localEulerAngles({0.0f, 0.0f, 0.0f});
  Frames(5);
  EXPECT_NEAR(Travel().z, FullSecond(), 1e-4f);
  engine::Input::KeyDown(engine::Key::Shift);
  Frames(5);
  EXPECT_NEAR(Travel().z, 1.5f * FullSecond(), 1e-4f) << "Shift held";
  EXPECT_FALSE(RunBtn::isRun) << "the run button stays as it was";
  engine::Input::KeyUp(engine::Key::Shift);
  Frames(5);
  EXPECT_NEAR(Travel().z, FullSecond(), 1e-4f) << "Shift let go";
  // Sets the flag directly instead of pressing the button. Either source alone gives 1.5 m in the
  // second where walking gives 1 m.
  RunBtn::isRun = true;
  Frames(5);
  EXPECT_NEAR(Travel().z, 1.5f * FullSecond(), 1e-4f);
}

TEST_F(PlayerTest, EveryPhysicsStepMovesTheSameWhateverFramesFallBetween) {
  rig_->localRotation(engine::kIdentity);
  Hold({1.0f, 0.0f});
  Frames(5);
  std::vector<float> moves;
  for (int frame = 0; frame < 30; ++frame) {
    const float from = Position().x;
    Frames(1);
    moves.push_back(Position().x - from);
  }
  // One step's share of the push: 50 * 0.02 * 0.02 / 1 = 0.02 m.
  const float step = input_->moveSpeed * 0.02f * 0.02f / body_->mass;
  int still = 0;
  for (const float move : moves) {
    // An exact comparison works because a frame without a physics step leaves the position
    // untouched. A frame is shorter than a step, so it holds one step at most.
    if (move == 0.0f) {
      ++still;
    } else {
      EXPECT_NEAR(move, step, 1e-5f) << "a frame without a step doubles the next push";
    }
  }
  // Half a second divided by 0.02 s gives 25 steps, which leaves 5 of the 30 frames without one.
  EXPECT_EQ(still, 5) << "30 frames of 1/60 s hold 25 steps";
}

TEST_F(PlayerTest, LettingGoStopsHorizontalMotionInThatFrameWhileFallingGoesOn) {
  // Let go at each phase of the six frames in which five steps fall, and once in the air.
  for (int phase = 0; phase <= 6; ++phase) {
    const bool falling = phase == 6;
    body_->useGravity = falling;
    Hold({0.0f, 1.0f});
    // The growing frame count shifts the release by one frame each round, so it falls once on
    // every place in the pattern of steps and frames.
    Frames(20 + phase);
    LetGo();
    const Vec3 stopped = Position();
    const float fall = body_->velocity().y;
    EXPECT_EQ(Flat(body_->velocity()), Vec3(0.0f)) << phase;
    // Twelve frames hold ten steps, enough for any leftover speed or late push to show as a change
    // of position.
    Frames(12);
    EXPECT_EQ(Flat(Position()), Flat(stopped)) << "phase " << phase;
    if (falling) {
      EXPECT_LT(body_->velocity().y, fall);
      EXPECT_LT(Position().y, stopped.y);
    }
  }
}

TEST_F(PlayerTest, FootstepsKeepTheRealClocksPaceEvenWithTheGameClockStopped) {
  // With scale 0 game time stands still, so steps timed by it would never come.
  for (const float scale : {1.0f, 0.0f}) {
    engine::Time::scale(scale);
    Hold({0.05f, 0.0f});  // too little to push, enough to step
    std::vector<double> times;
    for (int frame = 0; frame < 150; ++frame) {
      // voiceCount serves as a running total of the clips played: a rise means that a footstep
      // began in this frame.
      const std::size_t before = steps_->voiceCount();
      Frames(1);
      if (steps_->voiceCount() > before) times.push_back(engine::Time::realtime());
    }
    // 150 frames of 1/60 s last 2.5 s, room for five steps half a second apart.
    ASSERT_EQ(times.size(), 5u) << "scale " << scale;
    // A step can only begin on a frame, so a gap may miss the set interval by up to one frame.
    for (std::size_t i = 1; i < times.size(); ++i)
      EXPECT_NEAR(times[i] - times[i - 1], player_->footstepFrequency, 1.0 / 60.0 + 1e-6) << "scale " << scale;
    LetGo();
    const std::size_t played = steps_->voiceCount();
    Frames(60);
    EXPECT_EQ(steps_->voiceCount(), played) << "no steps while standing";
  }
  // The index carries on across both rounds and the pause between them, so it equals the total
  // modulo the four clips.
  EXPECT_EQ(player_->fsIndex, steps_->voiceCount() % 4) << "the clips go round in order";
}

TEST_F(PlayerTest, TheActionUsesWhatLiesWithinReachOfTheFirstLayer) {
  struct Case {
    float distance;  // from the eye to the thing's face
    bool trigger;
    int layer;
    bool queriesSeeTriggers;
    bool usable;
    bool lit;  // the reticle's second dot, and the action button's picture
    int uses;
  };
  // The controller has no action button in the other tests; this one adds it to watch its picture
  // follow the reach.
  engine::Image& action = ImageAt("Action", {1100.0f, 600.0f}, {100, 100});
  calculator_->actionBtn = &action.sceneObject().AddComponent<engine::Button>();
  // Each case changes one condition against the first: distance beyond the reach of 1.5, another
  // layer, nothing usable, a trigger. The last shows that lighting and using differ: a trigger
  // that queries can see is used on a press, yet lights neither the dot nor the button.
  for (const Case c : {Case{1.0f, false, 0, false, true, true, 1}, Case{1.6f, false, 0, false, true, false, 0},
                       Case{1.0f, false, 3, false, true, false, 0}, Case{1.0f, false, 0, false, false, false, 0},
                       Case{1.0f, true, 0, false, true, false, 0}, Case{1.0f, true, 0, true, true, false, 1}}) {
    engine::PhysicsSettings::current.queriesSeeTriggers = c.queriesSeeTriggers;
    rig_->localEulerAngles({0.0f, 0.0f, 0.0f});
    const Vec3 eye = rig_->position();
    // The box is 0.5 deep, so its centre goes 0.25 behind the wanted face: a distance of 1 puts
    // the centre at 1.25.
    engine::SceneObject& thing = testsupport::MakeBox("Thing", eye + Vec3(0.0f, 0.0f, c.distance + 0.25f), Vec3(0.5f));
    thing.layer = c.layer;
    thing.GetComponent<engine::BoxCollider>()->isTrigger(c.trigger);
    Usable* usable = c.usable ? &thing.AddComponent<Usable>() : nullptr;
    Frames(2);
    EXPECT_TRUE(player_->normalRedDot->activeSelf());
    EXPECT_EQ(player_->interactiveRedDot->activeSelf(), c.lit) << c.distance << " " << c.trigger << " " << c.layer;
    EXPECT_EQ(action.enabled(), c.lit) << c.distance << " " << c.trigger << " " << c.layer;
    EXPECT_TRUE(action.sceneObject().activeSelf()) << "drawn or not, the button takes presses";
    // Press and release get a frame each, so the next case begins with the key up and its press
    // counts as a new one.
    Input::KeyDown(engine::Key::Q);
    Frames(1);
    Input::KeyUp(engine::Key::Q);
    Frames(1);
    EXPECT_EQ(usable ? usable->uses : 0, c.uses) << c.distance << " " << c.trigger << " " << c.layer;
    // Clears the way for the next case, whose thing stands on the same line of sight.
    engine::Destroy(&thing);
  }
}

TEST_F(PlayerTest, QAndTheSouthButtonActButNotWhileAQuestShows) {
  rig_->localEulerAngles({0.0f, 0.0f, 0.0f});
  // The centre is 1 m ahead and the near face 0.75 m, well within the reach of 1.5.
  Usable& usable = testsupport::MakeBox("Thing", rig_->position() + Vec3(0, 0, 1), Vec3(0.5f)).AddComponent<Usable>();
  Input::GamepadConnect(true);
  const auto press = [this](bool key) {
    if (key) {
      Input::KeyDown(engine::Key::Q);
    } else {
      Input::GamepadButtonDown(engine::GamepadButton::South);
    }
    Frames(1);
    // Releases both inputs whichever was pressed, so the lambda always ends with neither held.
    Input::KeyUp(engine::Key::Q);
    Input::GamepadButtonUp(engine::GamepadButton::South);
    Frames(1);
  };
  press(true);
  press(false);
  EXPECT_EQ(usable.uses, 2);
  // An active root is what counts as a quest showing; the usable thing is still in reach, so only
  // the screen can hold the action back.
  calculator_->root->SetActive(true);
  press(true);
  press(false);
  EXPECT_EQ(usable.uses, 2) << "the south button presses the calculator's keys then";
}

TEST_F(PlayerTest, AThingThatGoesWhenUsedLeavesTheReachInThatFrame) {
  rig_->localEulerAngles({0.0f, 0.0f, 0.0f});
  testsupport::MakeBox("Item", rig_->position() + Vec3(0, 0, 1), Vec3(0.3f)).AddComponent<Collectable>();
  Collectable::collected = 0;
  Frames(2);
  ASSERT_TRUE(player_->interactiveRedDot->activeSelf());
  Input::KeyDown(engine::Key::Q);
  // Use, removal and the new look at the reach all have to happen within this one frame; a reach
  // measured only before the use would leave the dot lit for a thing that is gone.
  Frames(1);
  EXPECT_EQ(Collectable::collected, 1);
  EXPECT_FALSE(player_->interactiveRedDot->activeSelf());
  EXPECT_FALSE(player_->IsInteractable());
}

TEST_F(PlayerTest, UsingALeafOfADoubleDoorOpensTheLeavesWithin5MetresOfTheHitPoint) {
  rig_->localEulerAngles({0.0f, 0.0f, 0.0f});
  const Vec3 ahead = rig_->position() + Vec3(0.0f, 0.0f, 1.0f);
  struct Case {
    float nearEdge;  // the leaf's nearest point, metres east of the hit point
    bool opens;
  };
  // The aimed leaf, its partner, and leaves of other doors just inside and just outside the
  // reach, which counts to a leaf's nearest point, not its middle.
  const Case cases[] = {{-0.75f, true}, {0.15f, true}, {4.9f, true}, {5.1f, false}, {7.0f, false}};
  std::vector<BigDoor*> leaves;
  for (const Case& c : cases) {
    // A leaf is 0.9 wide, so its middle lies 0.45 past its near edge. The leaf at 4.9 has its
    // middle at 5.35: measured to the middle it would stay shut.
    const Vec3 middle = ahead + Vec3(c.nearEdge + 0.45f, 0.0f, 0.0f);
    engine::SceneObject& panel = testsupport::MakeBox("Leaf", middle, {0.9f, 2.1f, 0.05f}, false);
    panel.AddComponent<engine::MeshRenderer>().mesh = engine::Primitives::Box({0.9f, 2.1f, 0.05f});
    leaves.push_back(&panel.AddComponent<BigDoor>());
  }
  Frames(2);
  Input::KeyDown(engine::Key::Q);
  Frames(1);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(leaves[i]->isOpenning, cases[i].opens) << "a leaf " << cases[i].nearEdge << " m away";
}

TEST_F(PlayerTest, TheStartWarpsToTheSafeZoneOrInLevelModeToTheSavedPoint) {
  struct Case {
    bool level;
    int lastSafeZone;
    int spawn;
    bool complaint;
  };
  // Outside level mode the saved 2 is ignored in favour of safe zone 1. In level mode 0 to 3 are
  // valid; 4 and -1 lie just outside the four points and fall back to point 0 with one error
  // logged.
  for (const Case c : {Case{false, 2, 1, false}, Case{true, 2, 2, false}, Case{true, 3, 3, false},
                       Case{true, 0, 0, false}, Case{true, 4, 0, true}, Case{true, -1, 0, true}}) {
    // The warp belongs to the player's start, so each case needs a new player, with the mode and
    // the saved data in place before it is made.
    engine::Destroy(&player_->sceneObject());
    Calculator::isLevel = c.level;
    Calculator::Data::_instance = std::make_shared<Calculator::Data>();
    Calculator::Data::instance().lastSafeZone = c.lastSafeZone;
    // Has to exist before the player starts, or the complaint about a bad index would be missed.
    engine::LogCapture log;
    Build([this] { MakePlayer(); });
    Frames(2);
    const engine::Transform& point = Map::instance->spawnPoints.at(static_cast<std::size_t>(c.spawn))->transform();
    // The body is placed 1 m above the spawn point, not on it.
    EXPECT_LT(glm::distance(Position(), point.position() + Vec3(0.0f, 1.0f, 0.0f)), 1e-4f) << c.lastSafeZone;
    EXPECT_NEAR(Yaw(*rig_), Yaw(point), 1e-3f) << c.lastSafeZone;
    EXPECT_NEAR(input_->currentRotation.x, Yaw(point), 1e-3f) << "the look starts from the spawn's facing";
    // Point 3 is pitched by -10, which may read back as 350; the look has to hold the signed
    // value, or its first drag would start from a wrong angle.
    EXPECT_NEAR(input_->currentRotation.y, SignedPitch(point), 1e-3f) << c.lastSafeZone;
    const std::size_t lines = log.Count("Calculator+Data: lastSafeZone " + std::to_string(c.lastSafeZone));
    EXPECT_EQ(lines, c.complaint ? 1u : 0u) << c.lastSafeZone;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), lines);
  }
}

TEST_F(PlayerTest, ReviveStandsTheCaughtBodyUprightAndLetsItMoveAgain) {
  const auto& ads = engine().AddServer<testsupport::CountingZobu>();
  Grandma::isOver = true;
  Calculator::adCount = 2;
  // Lets the body tip over as a caught one does; Revive has to undo both the free rotation and the
  // tilt set next.
  body_->constraints = engine::RigidBodyConstraints::None;
  body_->transform().rotation(engine::EulerToQuat({70.0f, 20.0f, 10.0f}));
  Hold({0.0f, 1.0f});
  Frames(10);
  EXPECT_EQ(Flat(Travel()), Vec3(0.0f)) << "a caught player neither walks";
  player_->Revive();
  EXPECT_EQ(ads.shown, 1) << "getting up costs an ad";
  EXPECT_FALSE(Grandma::isOver);
  EXPECT_EQ(Calculator::adCount, 0);
  EXPECT_EQ(body_->constraints, engine::RigidBodyConstraints::FreezeRotation);
  Frames(5);
  EXPECT_LT(glm::angle(body_->transform().rotation()), 1e-4f);
  // The stick has been held since before the revival, so walking resumes without new input. The
  // bound is loose because only the return of movement matters here.
  EXPECT_GT(glm::length(Flat(Travel())), 0.5f * FullSecond());
}

TEST_F(PlayerTest, GettingUpWarpsToTheSafeZoneClearsTheBloodAndClosesTheOffer) {
  engine().AddServer<testsupport::CountingZobu>();
  engine::SceneObject& offer = engine::UIBuilder::MakeImage(canvas_->sceneObject(), "Revive").sceneObject();
  calculator_->revive = offer;
  // Starts opaque, so an alpha of 0 at the end can only come from getting up.
  engine::Image& blood = engine::UIBuilder::MakeImage(canvas_->sceneObject(), "Blood", {0.5f, 0.0f, 0.0f, 1.0f});
  blood.sceneObject().tag = "Finish";
  // Caught far from the safe zone, spawn point 1, and thrown about.
  body_->transform().position({30.0f, 0.0f, 30.0f});
  // The safe zone faces yaw 90 as well, so it is the pitch, 20 here against 0 there, that tells
  // whether the look was really reset.
  rig_->localEulerAngles({20.0f, 90.0f, 0.0f});
  input_->currentRotation = {90.0f, 20.0f};  // as the drags before the catch left it
  Grandma::isOver = true;
  calculator_->ShowAdsOrRevive();
  ASSERT_TRUE(offer.activeSelf());
  Frames(1);

  calculator_->Revive();
  Frames(2);
  const engine::Transform& safe = Map::instance->spawnPoints.at(1)->transform();
  EXPECT_LT(glm::distance(Position(), safe.position() + Vec3(0.0f, 1.0f, 0.0f)), 1e-4f);
  EXPECT_NEAR(Yaw(*rig_), Yaw(safe), 1e-3f);
  EXPECT_NEAR(input_->currentRotation.x, Yaw(safe), 1e-3f) << "the next drag turns from the safe zone's facing";
  EXPECT_NEAR(input_->currentRotation.y, SignedPitch(safe), 1e-3f) << "not from the look of the catch";
  EXPECT_EQ(blood.color.a, 0.0f);
  EXPECT_FALSE(offer.activeSelf());
  EXPECT_FALSE(Grandma::isOver);
}

TEST_F(PlayerTest, TheRunFlagFollowsTheRunButtonTheEastButtonAndAReset) {
  // Reads the picture anew on each call, since the button swaps it during the test.
  const auto sprite = [this] { return runBtn_->GetComponent<engine::Image>()->sprite; };
  Input::FingerDown(1, kRunCentre);
  Frames(1);
  Input::FingerUp(1, kRunCentre);
  Frames(1);
  EXPECT_TRUE(RunBtn::isRun);
  EXPECT_EQ(sprite(), runBtn_->on);
  Input::GamepadConnect(true);
  Input::GamepadButtonDown(engine::GamepadButton::East);
  // The button stays down for two frames but may toggle only once; a toggle on each frame would
  // end with the flag on again.
  Frames(2);
  EXPECT_FALSE(RunBtn::isRun);
  EXPECT_EQ(sprite(), runBtn_->off);
  // Up and down without a frame between them still have to count as a new press.
  Input::GamepadButtonUp(engine::GamepadButton::East);
  Input::GamepadButtonDown(engine::GamepadButton::East);
  Frames(1);
  EXPECT_TRUE(RunBtn::isRun);
  // No frame follows, so the reset must change both the flag and the picture at once.
  RunBtn::instance->ResetRun();
  EXPECT_FALSE(RunBtn::isRun);
  EXPECT_EQ(sprite(), runBtn_->off);
}

TEST_F(PlayerTest, TheControllersSticksWalkAndLookAndUnpluggingStopsTheWalk) {
  Input::GamepadConnect(true);
  Input::GamepadAxisMove(engine::GamepadAxis::LeftY, 1.0f);
  Frames(5);
  EXPECT_GT(Travel().x, 0.99f * FullSecond()) << "the spawn point faces +x";
  // The stick was never moved back, so the walk can only stop because unplugging clears its
  // reading.
  Input::GamepadConnect(false);
  Frames(1);
  EXPECT_EQ(Flat(Travel()), Vec3(0.0f));

  Input::GamepadConnect(true);
  Input::GamepadAxisMove(engine::GamepadAxis::RightX, 1.0f);
  const float yaw = input_->currentRotation.x;
  // One priming frame plus 60 that turn make a full second, so the yaw gained equals the look
  // speed times the sensitivity.
  Frames(61);  // the first sample only primes
  EXPECT_NEAR(input_->currentRotation.x - yaw, input_->stickLookSpeed * input_->sensitivityX, 0.5f);
  // A small deflection counts as rest, so the look is let go although the axis is not quite 0.
  Input::GamepadAxisMove(engine::GamepadAxis::RightX, 0.1f);  // back at rest
  Frames(1);
  EXPECT_EQ(input_->lastMousePos, Vec3(0.0f)) << "the next look starts with a sample that only primes";
  Input::Block(true);  // a full-screen ad: the game reads nothing
  const float blocked = input_->currentRotation.x;
  Frames(10);
  EXPECT_EQ(input_->currentRotation.x, blocked);
}

TEST_F(PlayerTest, TheStickLooksAsFastAtThirtyFramesASecondAsAtSixty) {
  Input::GamepadConnect(true);
  Input::GamepadAxisMove(engine::GamepadAxis::RightY, -1.0f);  // down
  std::vector<float> rates;
  for (const int fps : {60, 30}) {
    clock().step(1.0 / fps);
    Frames(2);
    // Starting well above level leaves room to turn downwards without meeting the pitch limit.
    input_->currentRotation.y = -60.0f;
    // A fifth of a second at either rate, 12 frames at 60 and 6 at 30, so multiplying by 5 gives
    // degrees per second.
    Frames(fps / 5);
    rates.push_back((input_->currentRotation.y + 60.0f) * 5.0f);
  }
  EXPECT_NEAR(rates[0], input_->stickLookSpeed * input_->sensitivityY, 1.0f);
  EXPECT_NEAR(rates[1], rates[0], 1.0f);
}

// Look drags: finger `id` goes down at `from` and moves by each of `moves`, a frame each.
class LookTest : public PlayerTest {
 protected:
  // Moves are offsets from the previous position and get one frame each, so each one is a separate
  // sample. With lift false the finger stays down for the test to go on with.
  void Drag(int id, Vec2 from, const std::vector<Vec2>& moves, bool lift = true) {
    Input::FingerDown(id, from);
    Frames(1);
    Vec2 at = from;
    for (const Vec2 move : moves) {
      at += move;
      Input::FingerMove(id, at);
      Frames(1);
    }
    if (lift) {
      Input::FingerUp(id, at);
      Frames(1);
    }
  }
  // Degrees from `rotation` to where the look angles point.
  float Gap(engine::Quat rotation) const {
    // The look angles hold yaw in x and pitch in y, while Euler angles take pitch first, hence the
    // swap.
    const engine::Quat target = engine::EulerToQuat({input_->currentRotation.y, input_->currentRotation.x, 0.0f});
    return glm::degrees(glm::angle(glm::inverse(rotation) * target));
  }
};

TEST_F(LookTest, TheFirstSampleOnlyPrimesAndEachNextClosesATenthOfTheGap) {
  for (const int id : {Input::kMouseFinger, 3}) {  // the left mouse button is finger 0
    // Puts the rig exactly on its target, so that no gap left over from earlier disturbs the
    // fractions measured below.
    rig_->rotation(engine::EulerToQuat({input_->currentRotation.y, input_->currentRotation.x, 0.0f}));
    const float yaw = Yaw(*rig_);
    const Vec2 start = input_->currentRotation;
    Drag(id, kFree, {{10, 0}}, false);
    EXPECT_EQ(input_->currentRotation, start) << id;
    EXPECT_NEAR(Yaw(*rig_), yaw, 1e-4f) << id;
    // The sample is kept as the offset from where the finger went down, not as a screen position.
    EXPECT_EQ(input_->lastMousePos, Vec3(10, 0, 0));
    Input::FingerMove(id, kFree + Vec2(30, 0));
    Frames(1);
    // From offset 10 to 30 is 20 pixels, or 10 degrees at 0.5 each. The rig follows by a tenth of
    // that, 1 degree, in the same frame.
    EXPECT_NEAR(input_->currentRotation.x, start.x + 20 * input_->sensitivityX, 1e-4f) << id;
    EXPECT_NEAR(Yaw(*rig_), yaw + 0.1f * 20 * input_->sensitivityX, 1e-3f) << id;
    const engine::Quat before = rig_->rotation();
    Input::FingerMove(id, kFree + Vec2(30, 1));
    Frames(1);
    // Both gaps are taken after the frame, against the same new target, so their ratio shows the
    // smoothing alone: nine tenths remain.
    EXPECT_NEAR(Gap(rig_->rotation()), 0.9f * Gap(before), 0.01f) << id;
    Input::FingerUp(id, kFree + Vec2(30, 1));
    Frames(1);
    EXPECT_EQ(input_->lastMousePos, Vec3(0.0f));
    EXPECT_FALSE(input_->rotateJob.has_value());
  }
}

TEST_F(LookTest, DraggingUpLooksUpAndThePitchStaysWithinItsLimit) {
  // The first move only primes, so just the 10 pixels count: 5 degrees, negative because up is
  // negative.
  Drag(1, kFree, {{0, 1}, {0, 10}});
  EXPECT_NEAR(input_->currentRotation.y, -10 * input_->sensitivityY, 1e-4f);
  for (const float way : {1.0f, -1.0f}) {
    // 200 moves of 50 pixels ask for about 5000 degrees, far past any limit, and give the rig
    // enough frames to close the gap at a tenth each.
    Drag(1, {640, 10}, std::vector<Vec2>(200, {0, way * 50}));
    EXPECT_EQ(input_->currentRotation.y, -way * input_->maxYAngle);
    EXPECT_NEAR(SignedPitch(*rig_), -way * input_->maxYAngle, 0.01f);
    EXPECT_LE(std::abs(SignedPitch(*rig_)), input_->maxYAngle + 1e-3f);
  }
}

TEST_F(LookTest, UIUnderTheFingerDecidesWhoseTheFingerIs) {
  // A finger moving over the UI while no look is held does not look.
  Drag(1, kButtonCentre, {{5, 0}, {5, 0}, {5, 0}});
  EXPECT_FALSE(input_->rotateJob.has_value());
  EXPECT_EQ(input_->currentRotation.x, 90.0f);

  // A look finger that moves onto a button lets the look go at once; moving off it takes the
  // look again, starting with a sample that only primes.
  Drag(1, kButtonCentre + Vec2(-300, 0), {{10, 0}, {10, 0}}, false);
  const float looked = input_->currentRotation.x;
  EXPECT_GT(looked, 90.0f);
  Input::FingerMove(1, kButtonCentre);
  Frames(1);
  EXPECT_FALSE(input_->rotateJob.has_value());
  EXPECT_EQ(input_->lastMousePos, Vec3(0.0f));
  EXPECT_EQ(input_->currentRotation.x, looked);
  Input::FingerMove(1, kButtonCentre + Vec2(-300, 0));
  Frames(1);
  ASSERT_TRUE(input_->rotateJob.has_value());
  EXPECT_EQ(input_->currentRotation.x, looked);
  Input::FingerUp(1, kButtonCentre + Vec2(-300, 0));
  Frames(1);

  // A finger that began on the joystick and leaves every UI element becomes the look finger.
  Drag(2, kPadCentre, {{10, 0}, {300, 0}, {10, 0}}, false);
  ASSERT_TRUE(input_->rotateJob.has_value());
  EXPECT_EQ(input_->rotateJob->fingerId, 2);
  EXPECT_NEAR(input_->currentRotation.x, looked + 10 * input_->sensitivityX, 1e-4f);
}

TEST_F(LookTest, ACancelledTouchKeepsTheLookForItsFinger) {
  Drag(1, kFree, {{10, 0}, {10, 0}}, false);
  // Unlike a lifted finger, a cancelled one leaves rotateJob set, and with it the claim of finger
  // 1.
  Input::FingerCancel(1);
  Frames(1);
  ASSERT_TRUE(input_->rotateJob.has_value());
  const float yaw = input_->currentRotation.x;
  Drag(2, kFree, {{10, 0}, {10, 0}});
  EXPECT_EQ(input_->currentRotation.x, yaw) << "another finger cannot take the look";
  // A single move turns at once here, where a new look would spend it on priming.
  Drag(1, kFree, {{10, 0}}, false);
  EXPECT_NEAR(input_->currentRotation.x, yaw + 10 * input_->sensitivityX, 1e-4f) << "the same finger goes on at once";
}

TEST_F(LookTest, ACaughtPlayerNeitherLooksNorWalksButStillSteps) {
  Grandma::isOver = true;
  // Counted before the drag, as footsteps are expected to go on for a caught player whose stick is
  // held.
  const std::size_t played = steps_->voiceCount();
  Drag(1, kFree, {{10, 0}, {10, 0}});
  EXPECT_EQ(input_->currentRotation.x, 90.0f);
  Hold({0.0f, 1.0f});
  EXPECT_EQ(Flat(Travel()), Vec3(0.0f));
  EXPECT_GT(steps_->voiceCount(), played);
}

}  // namespace
