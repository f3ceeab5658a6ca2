#include "app/scenes/game/PlayerRig.h"

#include "app/scenes/RoomLook.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::Vec4;

constexpr float kEyeHeight = 1.62f;

}  // namespace

// For now the free-look eye of the first room, standing at the first spawn point: a torch and a
// faint glow around it go wherever the view turns.
SceneObject& BuildPlayer(const House& house, GameInterface&) {
  const SceneObject& spawn = *house.spawnPoints.at(0);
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
  return eye;
}

}  // namespace app::scenes
