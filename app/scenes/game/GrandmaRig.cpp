#include "app/scenes/game/GrandmaRig.h"

#include <cstddef>

#include "app/figures/Grandma.h"
#include "app/figures/GrandmaMotion.h"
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
#include "game/gameplay/Grandma.h"
#include "game/gameplay/Player.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Her walk: faster than the player's (3 m/s), so walking he is caught, and slower than his run
// (4.5 m/s), so running he gets away; the figure's steps are made for this speed.
constexpr float kSpeed = figures::kWalkSpeed;
constexpr float kAcceleration = 12.0f;  // up to speed in about a quarter of a second: she rounds corners briskly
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

// Beside the book point farthest from where the mode starts the player, on the floor there: she
// starts as far from him as the house allows.
Vec3 StartPoint(const House& house) {
  if (house.spawnPoints.empty()) return Vec3(0.0f);
  const std::size_t start = static_cast<std::size_t>(Player::StartSpawn(house.spawnPoints.size()));
  const Vec3 player = house.spawnPoints.at(start)->transform().position();
  Vec3 farthest = player;
  float widest = -1.0f;
  for (const auto& book : house.bookPoints) {
    const Vec3 at = book->transform().position();
    const Vec3 floor(at.x, house.FloorUnder(at), at.z);
    if (const float d = glm::distance(floor, player); d > widest) {
      widest = d;
      farthest = floor;
    }
  }
  return farthest;
}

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

SceneObject& BuildGrandma(const House& house) {
  SceneObject& grandma = engine::CreateObject("Grandma");
  grandma.transform().position(StartPoint(house));

  auto& agent = grandma.AddComponent<engine::NavAgent>();  // brings the kinematic body her collider moves with
  agent.speed = kSpeed;
  agent.acceleration = kAcceleration;
  agent.angularSpeed = kAngularSpeed;
  agent.radius = kAgentRadius;
  auto& body = grandma.AddComponent<engine::CapsuleCollider>();
  body.radius = kBodyRadius;
  body.height = kHeight;
  body.center = Vec3(0.0f, 0.5f * kHeight, 0.0f);
  grandma.AddComponent<Grandma>();

  HerSound(grandma, "GrandmaSteps.wav").loop = true;
  grandma.AddComponent<FootstepLoop>();

  SceneObject& figure = figures::MakeGrandma(grandma);
  HerSound(figure, "EnemyAttack.wav");
  figure.AddComponent<AnimationCallback>();
  return grandma;
}

}  // namespace app::scenes
