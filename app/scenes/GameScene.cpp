#include "app/scenes/GameScene.h"

#include "app/scenes/Managers.h"
#include "app/scenes/RoomLook.h"
#include "app/scenes/house/HouseBuilder.h"
#include "app/scenes/house/HouseModel.h"
#include "app/scenes/house/HouseNavigation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Objects.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UIBuilder.h"
#include "framework/media/MusicState.h"
#include "game/gameplay/Calculator.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;

constexpr float kEyeHeight = 1.62f;

// Off the main thread while the loader runs: lays the house out, paints and meshes it, once.
void Prepare() { HouseModel::Shipped(); }

void ApplyLook(const PlanLook& look) {
  engine::RenderSettings::ambientLight = look.ambient;
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogColor = look.fog;
  engine::RenderSettings::fogStartDistance = look.fogStart;
  engine::RenderSettings::fogEndDistance = look.fogEnd;
  engine::RenderSettings::vignette = 0.55f;
}

// The player's eye, standing at the first spawn point: a torch and a faint glow around it go
// wherever the view turns.
void BuildEye(const SceneObject& spawn) {
  SceneObject& eye = engine::CreateObject("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().localPosition(spawn.transform().position() + Vec3(0.0f, kEyeHeight, 0.0f));
  eye.transform().localEulerAngles({8.0f, spawn.transform().eulerAngles().y, 0.0f});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 62.0f;
  camera.backgroundColor = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
  eye.AddComponent<RoomLook>();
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
}

// The house's own air: a source of its own loops the ambient sound, and the music switch silences it.
void BuildAmbience() {
  SceneObject& air = engine::CreateObject("Ambience");
  air.transform().localPosition({0.0f, 1.5f, 0.0f});
  auto& source = air.AddComponent<engine::AudioSource>();
  source.clip = engine::Assets::Get<engine::AudioClip>("Ambient.wav");
  source.output = engine::Assets::Get<engine::AudioMixerGroup>("Music");
  source.loop = true;
  source.priority = 0;
  air.AddComponent<MusicState>();
}

void BuildHud() {
  engine::Canvas& canvas = engine::UIBuilder::MakeCanvas("HUD");
  engine::Text& line = engine::UIBuilder::MakeText(canvas.sceneObject(), "Objective",
                                                   "The books hold the sums. Answer them, and find a way out.", 26.0f);
  line.color = Vec4(0.9f, 0.86f, 0.76f, 0.9f);
  engine::UIBuilder::Place(line, {0.5f, 0.0f}, {1100, 48}, {0, 44});
}

void Build() {
  const std::shared_ptr<const HouseModel> model = HouseModel::Shipped();
  const HousePlan& plan = model->layout->plan;
  // The story and level modes keep the warm house; the free modes see it in a colder light.
  const PlanLook& look = Calculator::isStoryMode ? plan.story : plan.free;
  ApplyLook(look);
  // The player's reach and his action then agree, and an open door's trigger never takes the action.
  engine::Physics::queriesSeeTriggers = false;
  const House house = HouseBuilder::Build(*model, look);
  BuildEye(*house.spawnPoints.at(0));
  BuildAmbience();
  BuildHud();
  BuildManagers();
}

}  // namespace

engine::SceneDefinition GameScene() {
  return {.name = "Game", .buildIndex = 1, .prepare = Prepare, .level = HouseNavLevel::Shipped(), .build = Build};
}

}  // namespace app::scenes
