#include "app/scenes/GameScene.h"

#include "app/scenes/Managers.h"
#include "app/scenes/game/GrandmaRig.h"
#include "app/scenes/game/Pickups.h"
#include "app/scenes/game/PlayerRig.h"
#include "app/scenes/house/HouseBuilder.h"
#include "app/scenes/house/HouseModel.h"
#include "app/scenes/house/HouseNavigation.h"
#include "app/scenes/interface/GameInterface.h"
#include "app/scenes/interface/InterfaceSprites.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Objects.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "framework/media/MusicState.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/Grandma.h"
#include "game/screens/UIManager.h"

namespace app::scenes {
namespace {

using engine::SceneObject;

// Off the main thread while the loader runs: lays the house out, paints and meshes it, and paints
// the interface's pictures, once.
void Prepare() {
  HouseModel::Shipped();
  InterfaceSprites::PaintAll();
}

void ApplyLook(const PlanLook& look) {
  engine::RenderSettings::current.ambientLight = look.ambient;
  engine::RenderSettings::current.fog = true;
  engine::RenderSettings::current.fogColor = look.fog;
  engine::RenderSettings::current.fogStartDistance = look.fogStart;
  engine::RenderSettings::current.fogEndDistance = look.fogEnd;
  engine::RenderSettings::current.vignette = 0.55f;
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

void Build() {
  const std::shared_ptr<const HouseModel> model = HouseModel::Shipped();
  const HousePlan& plan = model->layout->plan;
  // The story and level modes keep the warm house; the free modes see it in a colder light.
  const PlanLook& look = Calculator::isStoryMode ? plan.story : plan.free;
  ApplyLook(look);
  // The player's reach and his action then agree, and an open door's trigger never takes the action.
  engine::PhysicsSettings::current.queriesSeeTriggers = false;
  const House house = HouseBuilder::Build(*model, look);
  GameInterface& ui = GameInterface::Ensure();
  BuildPlayer(house, ui);
  // A mode's first page is read in peace: she holds off while it shows.
  BuildGrandma().GetComponent<Grandma>()->holdingScreens = ui.GetComponent<UIManager>()->tutorialsPanel;
  BuildPickups(house);
  BuildAmbience();
  BuildManagers();
}

}  // namespace

engine::SceneDefinition GameScene() {
  return {.name = "Game", .buildIndex = 1, .prepare = Prepare, .level = HouseNavLevel::Shipped(), .build = Build};
}

}  // namespace app::scenes
