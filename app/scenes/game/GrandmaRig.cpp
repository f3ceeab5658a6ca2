#include "app/scenes/game/GrandmaRig.h"

#include <cstddef>

#include "app/figures/Grandma.h"
#include "app/scenes/game/FootstepLoop.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "framework/media/AnimationCallback.h"
#include "framework/media/Audio.h"
#include "framework/media/AudioState.h"
#include "game/gameplay/GameSettings.h"
#include "game/gameplay/Grandma.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Her walk at each difficulty, against the player's walk (3 m/s) and run (4.5 m/s): on Easy and
// Normal a walking player keeps ahead of her, on Hard only a running one; she rounds corners
// more briskly the harder it is. The figure's pace follows her speed.
struct Pace {
  float speed;         // metres a second
  float acceleration;  // metres a second squared
  float rest;          // game seconds she waits at a fair start
  Grandma::Rounds rounds = Grandma::Rounds::AnyPoint;
};
constexpr Pace kPaces[] = {
    {.speed = 2.0f, .acceleration = 7.0f, .rest = 30.0f},
    {.speed = 2.6f, .acceleration = 10.0f, .rest = 12.0f},
    {.speed = 3.4f, .acceleration = 12.0f, .rest = 4.0f, .rounds = Grandma::Rounds::TowardHisSteps}};
constexpr float kAngularSpeed = 360.0f;
constexpr float kAgentRadius = 0.3f;  // the house's mesh is baked for this radius
// Her body: dress and cane a little wider than her path. Her origin is at her feet and the
// player's at his middle, about 0.9 m up, so she touches him before she comes within 1 m of his
// origin, where she would take her next patrol goal.
constexpr float kBodyRadius = 0.35f;
constexpr float kHeight = 1.6f;
// Her sounds, placed at her: full up to 2 m, then fading with distance, so the player hears her
// come closer through the walls.
constexpr float kHeardFull = 2.0f;
constexpr float kHeardFarthest = 25.0f;  // about the house's diagonal

// A looping or one-shot sound of hers: placed, on the effects' group, silenced by the sound switch.
engine::AudioSource& HerSound(SceneObject& object, const char* clip) {
  auto& source = object.AddComponent<engine::AudioSource>();
  source.clip = engine::Assets::Get<engine::AudioClip>(clip);
  source.output = engine::Assets::Get<engine::AudioMixerGroup>("Effects");
  source.playOnAwake = false;
  source.spatialBlend = 1.0f;
  source.minDistance = kHeardFull;
  source.maxDistance = kHeardFarthest;
  // The switch's subscribers hear of it when it changes; a source made later starts as it stands.
  source.mute = !Pelk::Audio::Data::instance().enableSound;
  object.AddComponent<AudioState>();
  return source;
}

}  // namespace

SceneObject& BuildGrandma() {
  // Where she stands is hers to choose on her first frame, once her patrol points are known.
  SceneObject& grandma = engine::CreateObject("Grandma");

  auto& agent = grandma.AddComponent<engine::NavAgent>();  // brings the kinematic body her collider moves with
  agent.angularSpeed = kAngularSpeed;
  agent.radius = kAgentRadius;
  auto& body = grandma.AddComponent<engine::CapsuleCollider>();
  body.radius = kBodyRadius;
  body.height = kHeight;
  body.center = Vec3(0.0f, 0.5f * kHeight, 0.0f);
  PaceGrandma(agent, grandma.AddComponent<Grandma>());

  HerSound(grandma, "GrandmaSteps.wav").loop = true;
  grandma.AddComponent<FootstepLoop>();

  SceneObject& figure = figures::MakeGrandma(grandma);
  HerSound(figure, "EnemyAttack.wav");
  figure.AddComponent<AnimationCallback>();
  return grandma;
}

void PaceGrandma(engine::NavAgent& agent, Grandma& grandma) {
  const Pace& pace = kPaces[static_cast<std::size_t>(GameSettings::difficulty())];
  agent.speed = pace.speed;
  agent.acceleration = pace.acceleration;
  grandma.restAfterStart = pace.rest;
  grandma.rounds = pace.rounds;
}

}  // namespace app::scenes
