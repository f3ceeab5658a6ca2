/*
 * Builds the main menu under the canvas and hands its parts to the UIManager. BuildMainMenu lays
 * out the title, two large buttons and a row of icons, wires what PLAY and the star do, and fills
 * menus with the buttons and the hidden root. The handlers run later, on a click, and reach the
 * manager through the reference they captured.
 */
#include "app/scenes/ScreenWidgets.h"
#include "app/scenes/interface/AudioSwitch.h"
#include "app/scenes/interface/InterfaceScreens.h"
#include "app/scenes/interface/InterfaceSprites.h"
#include "engine/core/Time.h"
#include "framework/services/SocialManager.h"
#include "game/screens/DynamicTitle.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::UIBuilder;
using engine::Vec2;
using engine::Vec4;

constexpr Vec2 kCorner{1.0f, 0.0f};
// One place in the icon row is 130 units: an icon of 110 and a gap of 20. Counted from the right
// corner, music sits at -28, sound at -158 and the star at -288.
constexpr float kIcon = 110.0f, kMargin = 28.0f, kStep = kIcon + 20.0f;

// The button is made with its "on" picture, and the AudioSwitch on it gets both pictures of its
// kind.
void Switch(SceneObject& menu, const char* name, AudioSwitch::Kind kind, float x) {
  const bool sound = kind == AudioSwitch::Kind::Sound;
  engine::Button& button =
      MakeIconButton(menu, name, sound ? InterfaceSprites::Sound(true) : InterfaceSprites::Music(true), {kIcon, kIcon},
                     {x, kMargin}, kCorner);
  auto& audio = button.sceneObject().AddComponent<AudioSwitch>();
  audio.kind = kind;
  audio.on = sound ? InterfaceSprites::Sound(true) : InterfaceSprites::Music(true);
  audio.off = sound ? InterfaceSprites::Sound(false) : InterfaceSprites::Music(false);
}

}  // namespace

void BuildMainMenu(SceneObject& canvas, UIManager& menus) {
  SceneObject& menu = MakeVeil(canvas, "Main Menu", 0.62f);

  engine::Text& title = MakeTitle(menu, "Game Title", "", 104.0f);
  UIBuilder::Place(title, Vec2(0.5f), {1100, 130}, {0, 150});
  title.sceneObject().AddComponent<DynamicTitle>().input = "#";
  UIBuilder::Place(
      MakeLabel(menu, "Tagline", "Solve the sums. Find the way out. Stay quiet.", 26.0f, Faded(kPaper, 0.6f)),
      Vec2(0.5f), {1100, 40}, {0, 66});

  menus.playBtn = MakeButton(menu, "playBtn", "PLAY", kEmber, {380, 110}, {0, -40});
  // The lambda keeps a reference, so the manager must outlive this button.
  menus.playBtn->onClick.Subscribe([&menus] {
    menus.CloseMainMenu();
    menus.OpenSelector();
  });
  menus.tutorialBtn = MakeButton(menu, "tutorialBtn", "HOW TO PLAY", kQuiet, {380, 110}, {0, -170});

  MakeIconButton(menu, "RateMenu", InterfaceSprites::Star(), {kIcon, kIcon}, {-kMargin - 2.0f * kStep, kMargin},
                 kCorner)
      .onClick.Subscribe([] {
        Pelk::SocialManager::instance->DoMenuRating();
        // Rating starts the clock for the prompt it closes; the main menu keeps the game paused.
        engine::Time::scale(0.0f);
      });
  Switch(menu, "SoundSwitch", AudioSwitch::Kind::Sound, -kMargin - kStep);
  Switch(menu, "MusicSwitch", AudioSwitch::Kind::Music, -kMargin);

  menu.SetActive(false);
  menus.mainMenu = &menu;
}

}  // namespace app::scenes
