#include "app/scenes/interface/GameInterface.h"

#include <initializer_list>
#include <string>

#include "app/scenes/interface/CalculatorScreen.h"
#include "app/scenes/interface/CoveredCanvas.h"
#include "app/scenes/interface/InterfaceScreens.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/media/Audio.h"
#include "framework/media/AudioState.h"

namespace app::scenes {
namespace {

using engine::SceneObject;

// The game's canvases from the lowest; the services draw over them from 100 up.
constexpr int kBloodOrder = 5, kPlayOrder = 10, kCalculatorOrder = 20, kPanelsOrder = 30, kMenusOrder = 40;

// A canvas whose 1280 by 720 reference always fits the screen; a wider or taller screen gives
// room at the sides or above and below, where the corners' controls move to.
SceneObject& ScreenLayer(SceneObject& root, std::string name, int sortingOrder) {
  SceneObject& layer = engine::CreateObject(std::move(name), &root);
  auto& canvas = layer.AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.screenMatchMode = engine::ScreenMatchMode::Expand;
  return layer;
}

// Every button of these screens clicks when pressed, on a source the sound switch mutes.
void ClickOnPress(SceneObject& root, std::initializer_list<SceneObject*> screens) {
  auto& source = root.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  source.output = engine::Assets::Get<engine::AudioMixerGroup>("Effects");
  // The switch was applied at start-up, before this source existed.
  source.mute = !Pelk::Audio::Data::instance().enableSound;
  root.AddComponent<AudioState>();
  const auto click = engine::Assets::Get<engine::AudioClip>("Click.wav");
  for (SceneObject* screen : screens)
    for (engine::Button* button : screen->GetComponentsInChildren<engine::Button>(true))
      button->onClick.Subscribe([&source, click] { source.PlayOneShot(click); });
}

}  // namespace

GameInterface& GameInterface::Ensure() {
  if (instance) return *instance;
  SceneObject& root = engine::CreateObject("Interface");
  engine::KeepAcrossScenes(root);
  root.AddComponent<engine::EventSystem>();
  GameInterface& ui = root.AddComponent<GameInterface>();
  instance = ui;
  auto& calculator = root.AddComponent<Calculator>();
  auto& menus = root.AddComponent<UIManager>();
  auto& items = root.AddComponent<ItemManager>();

  BuildBloodOverlay(ScreenLayer(root, "Blood", kBloodOrder));
  SceneObject& play = ScreenLayer(root, "Play Screen", kPlayOrder);
  BuildPlayScreen(play, ui, calculator, items, menus);
  BuildCalculatorScreen(ScreenLayer(root, "Calculator", kCalculatorOrder), calculator);
  SceneObject& panels = ScreenLayer(root, "Panels", kPanelsOrder);
  BuildModeTutorials(panels, menus);
  BuildPanels(panels, calculator, menus);
  SceneObject& menuLayer = ScreenLayer(root, "Menus", kMenusOrder);
  BuildMainMenu(menuLayer, menus);
  BuildSelector(menuLayer, menus);
  BuildHowToPlay(menuLayer, menus);

  play.AddComponent<CoveredCanvas>().covers = {menus.mainMenu, menus.selector, calculator.root};
  ClickOnPress(root, {&panels, &menuLayer});
  return ui;
}

}  // namespace app::scenes
