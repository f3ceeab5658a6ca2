/*
 * Builds the main menu on the canvas, hidden, and hands it to the UIManager together with its
 * buttons. Play and the rating star get their click handlers here; continue, tutorial and settings
 * are only stored in menus. The two sound switches are icon buttons that carry an AudioSwitch.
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

constexpr Vec2 kBottomLeft{0.0f, 0.0f}, kBottomRight{1.0f, 0.0f};
// kStep is one icon and the gap after it: 110 + 20 = 130.
constexpr float kIcon = 110.0f, kMargin = 28.0f, kStep = kIcon + 20.0f;
constexpr Vec2 kButton{380, 110};

void Switch(SceneObject& menu, const char* name, AudioSwitch::Kind kind, float x) {
  const bool sound = kind == AudioSwitch::Kind::Sound;
  engine::Button& button =
      MakeIconButton(menu, name, sound ? InterfaceSprites::Sound(true) : InterfaceSprites::Music(true), {kIcon, kIcon},
                     {x, kMargin}, kBottomRight);
  // The button is built with its on picture, while the switch holds both pictures of its own kind.
  auto& audio = button.sceneObject().AddComponent<AudioSwitch>();
  audio.kind = kind;
  audio.on = sound ? InterfaceSprites::Sound(true) : InterfaceSprites::Music(true);
  audio.off = sound ? InterfaceSprites::Sound(false) : InterfaceSprites::Music(false);
}

}  // namespace

void BuildMainMenu(SceneObject& canvas, UIManager& menus) {
  SceneObject& menu = MakeVeil(canvas, "Main Menu", 0.62f);

  engine::Text& title = MakeTitle(menu, "Game Title", "", 104.0f);
  UIBuilder::Place(title, Vec2(0.5f), {1100, 130}, {0, 180});
  title.sceneObject().AddComponent<DynamicTitle>().input = "#";
  UIBuilder::Place(
      MakeLabel(menu, "Tagline", "Solve the sums. Find the way out. Stay quiet.", kSmallText, Faded(kPaper, 0.6f)),
      Vec2(0.5f), {1100, 48}, {0, 96});

  // Continue shows only while a game waits under the menu; the rest keep their places.
  menus.continueBtn = MakeButton(menu, "continueBtn", "CONTINUE", kEmber, kButton, {0, 10});
  menus.continueBtn->sceneObject().SetActive(false);
  menus.playBtn = MakeButton(menu, "playBtn", "PLAY", kEmber, kButton, {0, -112});
  // The handler keeps menus by reference, so the UIManager must outlive the button. The menu
  // closes before the selector opens.
  menus.playBtn->onClick.Subscribe([&menus] {
    menus.CloseMainMenu();
    menus.OpenSelector();
  });
  menus.tutorialBtn = MakeButton(menu, "tutorialBtn", "HOW TO PLAY", kQuiet, kButton, {0, -234});

  menus.settingsBtn =
      MakeIconButton(menu, "settingsBtn", InterfaceSprites::Gear(), {kIcon, kIcon}, {kMargin, kMargin}, kBottomLeft);
  MakeIconButton(menu, "RateMenu", InterfaceSprites::Star(), {kIcon, kIcon}, {kMargin + kStep, kMargin}, kBottomLeft)
      .onClick.Subscribe([] {
        Pelk::SocialManager::instance->DoMenuRating();
        // Rating starts the clock for the prompt it closes; the main menu keeps the game paused.
        engine::Time::scale(0.0f);
      });
  // Offsets count from the right edge: -28 - 130 = -158 for the sound and -28 for the music, which
  // leaves 20 units between the two icons.
  Switch(menu, "SoundSwitch", AudioSwitch::Kind::Sound, -kMargin - kStep);
  Switch(menu, "MusicSwitch", AudioSwitch::Kind::Music, -kMargin);

  // The menu is hidden only once it is complete; menus.mainMenu is the handle for showing it
  // later.
  menu.SetActive(false);
  menus.mainMenu = &menu;
}

}  // namespace app::scenes
