#include "app/scenes/game/PlayerRig.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Objects.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "framework/media/Audio.h"
#include "framework/media/AudioState.h"
#include "game/gameplay/GameSettings.h"
#include "game/gameplay/InputManager.h"
#include "game/gameplay/Player.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;

// Heights above the floor. The body's origin stands 1 m up, where a warp puts it.
constexpr float kBodyHeight = 1.8f;
constexpr float kBodyRadius = 0.25f;
constexpr float kEyeHeight = 1.65f;
// Off the reach ray's layer, so the ray never meets the player's own body.
constexpr int kBodyLayer = 2;

// The feel. One physics step's push sets the walking speed: moveSpeed × 0.02 s / mass = 3.05 m/s,
// 3 after the floor's friction. At this mass Grandma's catch (5000 N for a step) gives 2 m/s, a
// tumble of about 1.6 m. From the eye above, the reach uses every book point of the house, the
// one on top of the wardrobe too.
constexpr float kMass = 50.0f;
constexpr float kMoveSpeed = 7625.0f;
constexpr float kReach = 1.9f;
constexpr float kFootstepSeconds = 0.5f;

// The eye: the camera with a torch and a faint glow around it, wherever the view turns.
SceneObject& BuildEye(SceneObject& body) {
  SceneObject& eye = engine::CreateObject("Main Camera", &body);
  eye.tag = "MainCamera";
  eye.transform().localPosition({0.0f, kEyeHeight - 1.0f, 0.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 62.0f;
  camera.nearClipPlane = 0.05f;
  camera.backgroundColor = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
  eye.AddComponent<engine::AudioListener>();

  SceneObject& torch = engine::CreateObject("Torch", &eye);
  torch.transform().localPosition({0.18f, -0.25f, 0.1f});
  auto& beam = torch.AddComponent<engine::Light>();
  beam.type = engine::LightType::Spot;
  beam.color = Vec3(1.0f, 0.9f, 0.75f);
  beam.intensity = 2.0f;
  beam.range = 10.0f;
  beam.spotAngle = 58.0f;
  auto& glow = eye.AddComponent<engine::Light>();
  glow.color = Vec3(0.7f, 0.75f, 0.9f);
  glow.intensity = 0.5f;
  glow.range = 5.0f;
  return eye;
}

void BuildBody(SceneObject& body) {
  auto& capsule = body.AddComponent<engine::CapsuleCollider>();
  capsule.radius = kBodyRadius;
  capsule.height = kBodyHeight;
  capsule.center = Vec3(0.0f, kBodyHeight * 0.5f - 1.0f, 0.0f);
  auto& rigid = body.AddComponent<engine::RigidBody>();
  rigid.mass = kMass;
  rigid.constraints = engine::RigidBodyConstraints::FreezeRotation;

  auto& steps = body.AddComponent<engine::AudioSource>();
  steps.output = engine::Assets::Get<engine::AudioMixerGroup>("Effects");
  steps.playOnAwake = false;
  steps.mute = !Pelk::Audio::Data::instance().enableSound;
  body.AddComponent<AudioState>();  // the sound switch silences them
}

}  // namespace

SceneObject& BuildPlayer(const House& house, GameInterface& ui) {
  const engine::Transform& spawn = house.spawnPoints.at(0)->transform();
  SceneObject& body = engine::CreateObject("Player");
  body.tag = "Player";
  body.layer = kBodyLayer;
  body.transform().position(spawn.position() + Vec3(0.0f, 1.0f, 0.0f));
  BuildBody(body);
  SceneObject& eye = BuildEye(body);
  eye.transform().rotation(spawn.rotation());

  // Player first: its warp places the rig before InputManager takes its angles from it.
  auto& player = body.AddComponent<Player>();
  player.interactiveDistance = kReach;
  player.footstepFrequency = kFootstepSeconds;
  for (int i = 1; i <= 4; ++i)
    player.footsteps.push_back(engine::Assets::Get<engine::AudioClip>("Footstep" + std::to_string(i) + ".wav"));
  player.normalRedDot = ui.normalRedDot;
  player.interactiveRedDot = ui.interactiveRedDot;

  auto& input = body.AddComponent<InputManager>();
  input.rotator = eye;
  input.moveSpeed = kMoveSpeed;
  ApplyLook(input);
  return body;
}

// Either way alike, 0.15° a pixel at first: a drag across a 1280-pixel window turns 192°.
void ApplyLook(InputManager& input) {
  const GameSettings::Data& settings = GameSettings::Data::instance();
  input.sensitivityX = settings.lookSensitivity;
  input.sensitivityY = settings.invertLook ? -settings.lookSensitivity : settings.lookSensitivity;
}

}  // namespace app::scenes
