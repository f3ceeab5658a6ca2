// The persisting interface: built once and kept across loads, its objects named as scripts press
// them, the managers wired to it, the blood overlay out of the way, and the main menu's switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/scenes/interface/InterfaceSprites.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "framework/media/Audio.h"
#include "framework/services/SocialManager.h"
#include "support/AudioFixture.h"
#include "support/InterfaceFixture.h"

namespace {

using app::scenes::GameInterface;
using engine::SceneObject;

// These tests look at the interface as the game scene builds it, reaching it through
// GameInterface::instance and finding its buttons by object name. Some check structure: one copy
// after repeated loads, unique names, filled references and the drawing order of the canvases.
// Others press buttons and compare the sprites, mute flags and saved settings that result. Sprites
// are compared by pointer with those InterfaceSprites hands out, so a lookalike made elsewhere
// would not pass.
class GameInterfaceTest : public testsupport::InterfaceFixture {
 protected:
  // The instance is looked up on each call, so this stays right after a test destroys the
  // interface and has it built anew.
  SceneObject& root() { return GameInterface::instance->sceneObject(); }

  // The button must carry an Image on its own object; the result is not checked for null.
  std::shared_ptr<engine::Sprite> SpriteOf(const char* button) {
    return ButtonNamed(button)->GetComponent<engine::Image>()->sprite;
  }

  // Out of the menus and into a game, its tutorial read and closed.
  void Play() {
    // The order follows the screens: the mode choice is reached from the main menu, and the
    // tutorial opens over the game once a mode is chosen.
    Press("playBtn");
    Press("storyMode");
    CloseModeTutorial(0);
  }
};

TEST_F(GameInterfaceTest, IsBuiltOnceAndEveryLoadOfTheGameKeepsIt) {
  // Only addresses are kept, to be compared after the loads; an interface built a second time
  // would show up as a different object.
  const GameInterface* first = GameInterface::instance.get();
  const engine::Button* play = ButtonNamed("playBtn");
  for (int load = 0; load < 2; ++load) {
    engine::Scenes::Load(1);
    Frames(1);
  }
  // Two loads here and the one the fixture made before the test give three.
  EXPECT_EQ(loads_, 3);
  EXPECT_EQ(GameInterface::instance.get(), first);
  EXPECT_EQ(ButtonNamed("playBtn"), play);
  EXPECT_EQ(engine::FindObjectsOfType<UIManager>(true).size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<Calculator>(true).size(), 1u);
  // Inactive objects are included in these searches, so a hidden second copy would be counted too.
  // The five canvases are Blood, Play Screen, Calculator, Panels and Menus.
  EXPECT_EQ(engine::FindObjectsOfType<engine::Canvas>(true).size(), 5u) << "nothing shows twice";
  EXPECT_TRUE(root().keptAcrossScenes());
}

TEST_F(GameInterfaceTest, EveryButtonTheScriptsPressCarriesItsNameOnce) {
  std::map<std::string, int> names;
  // Most screens are closed at this point, so inactive buttons have to be included in the count.
  for (const engine::Button* button : root().GetComponentsInChildren<engine::Button>(true))
    ++names[button->sceneObject().name];
  for (const char* name :
       {"levelMode",      "storyMode",      "noTimer",         "timer",       "playBtn",   "homeBtn",
        "backBtn",        "tutorialBtn",    "tutorialBackBtn", "victoryBack", "nextLevel", "tutorialClose0",
        "tutorialClose1", "tutorialClose2", "tutorialClose3",  "ReviveYes",   "ReviveNo",  "OutOfTimeYes",
        "OutOfTimeNo",    "actionBtn",      "RunBtn",          "RateMenu"})
    EXPECT_EQ(names[name], 1) << name;
}

TEST_F(GameInterfaceTest, TheManagersAndTheHouseFindWhatTheyUseOnIt) {
  const Calculator& quests = calculator();
  EXPECT_NE(quests.bookText, nullptr);
  EXPECT_NE(quests.levelText, nullptr);
  EXPECT_NE(quests.revive, nullptr);
  EXPECT_NE(quests.outOfTime, nullptr);
  EXPECT_NE(quests.victory, nullptr);
  EXPECT_NE(quests.root, nullptr);
  // Comparing addresses shows that the calculator holds the very button a press by name would
  // reach, not another of the same look.
  EXPECT_EQ(quests.actionBtn.get(), ButtonNamed("actionBtn"));
  EXPECT_NE(items().currentItemText, nullptr);
  EXPECT_NE(items().emptyItem, nullptr);
  EXPECT_EQ(items().itemSlots.size(), 3u);

  const GameInterface& ui = *GameInterface::instance;
  // Stops the test here on a null, because both dots are dereferenced just below.
  ASSERT_NE(ui.normalRedDot, nullptr);
  ASSERT_NE(ui.interactiveRedDot, nullptr);
  EXPECT_TRUE(ui.normalRedDot->activeSelf());
  EXPECT_FALSE(ui.interactiveRedDot->activeSelf());

  Play();
  EXPECT_NE(engine::Joystick::Find("Player"), nullptr);
  const RunBtn& run = *RunBtn::instance;
  EXPECT_EQ(run.sceneObject().name, "RunBtn");
  EXPECT_EQ(run.on, app::scenes::InterfaceSprites::Run(true));
  EXPECT_EQ(run.off, app::scenes::InterfaceSprites::Run(false));
  // Running starts switched off; one press has to change both the static flag and the picture.
  EXPECT_EQ(SpriteOf("RunBtn"), run.off);
  Press("RunBtn");
  EXPECT_TRUE(RunBtn::isRun);
  EXPECT_EQ(SpriteOf("RunBtn"), app::scenes::InterfaceSprites::Run(true));
}

TEST_F(GameInterfaceTest, TheGameDrawsBelowTheServicesWithTheBloodUnderThePlayScreen) {
  std::map<std::string, int> orders;
  for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>(true)) {
    EXPECT_LT(canvas->sortingOrder, 100) << canvas->sceneObject().name;
    orders[canvas->sceneObject().name] = canvas->sortingOrder;
  }
  // Using at() makes a missing or renamed canvas throw and fail the test, where the index operator
  // would quietly compare a 0.
  EXPECT_LT(orders.at("Blood"), orders.at("Play Screen"));
  EXPECT_LT(orders.at("Play Screen"), orders.at("Calculator"));
  EXPECT_LT(orders.at("Calculator"), orders.at("Panels"));
  EXPECT_LT(orders.at("Panels"), orders.at("Menus"));
}

TEST_F(GameInterfaceTest, TheBloodOverlayCoversTheScreenClearAndLeavesItsMiddleToTheLook) {
  SceneObject* blood = engine::FindWithTag("Finish");
  ASSERT_NE(blood, nullptr);
  auto* image = blood->GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->alpha(), 0.0f);
  // Being clear is not enough to let touches through; this flag is what keeps the overlay out of
  // raycasts when its alpha rises.
  EXPECT_FALSE(image->raycastTarget);
  const engine::Rect rect = blood->GetComponent<engine::RectTransform>()->ScreenRect().rect;
  EXPECT_EQ(rect.min, engine::Vec2(0.0f));
  EXPECT_EQ(rect.max, engine::Vec2(1280.0f, 720.0f));

  // During play a finger on the middle of the screen is over no UI, so it turns the view: even
  // with the blood at full strength.
  Play();
  // Full alpha is the hardest case: if touches were let through only while the overlay is clear,
  // the raycasts below would hit it.
  image->alpha(1.0f);
  // The first point is the centre of the 1280 by 720 screen and the second lies 240 pixels from
  // it, so more than a single spot is known to be free of controls.
  EXPECT_TRUE(engine::EventSystem::current()->RaycastAll({640.0f, 360.0f}).empty());
  EXPECT_TRUE(engine::EventSystem::current()->RaycastAll({640.0f, 600.0f}).empty());
}

TEST_F(GameInterfaceTest, TheSwitchesShowTheSavedSoundAndMusicAndToggleThem) {
  // The saved switches as the menu opens: sound off, music on.
  menus().CloseMainMenu();
  // The setting is changed while the menu is closed, so the pictures can only be right if opening
  // the menu reads the saved values again.
  Pelk::Audio::settings().ChangeSound(false);
  menus().OpenMainMenu();
  EXPECT_EQ(SpriteOf("SoundSwitch"), app::scenes::InterfaceSprites::Sound(false));
  EXPECT_EQ(SpriteOf("MusicSwitch"), app::scenes::InterfaceSprites::Music(true));
  auto& clicks = *root().GetComponent<engine::AudioSource>();
  EXPECT_TRUE(clicks.mute) << "the menus' clicks follow the sound switch";

  // One press has to reach four places: the saved data, the effects source, the source of the
  // menus' clicks and the picture on the button.
  Press("SoundSwitch");
  EXPECT_TRUE(Pelk::Audio::Data::instance().enableSound);
  EXPECT_FALSE(Pelk::Audio::soundEffect->mute);
  EXPECT_FALSE(clicks.mute);
  EXPECT_EQ(SpriteOf("SoundSwitch"), app::scenes::InterfaceSprites::Sound(true));

  // Music is switched off and on again, which shows that the button toggles rather than sets, and
  // that each step is saved.
  Press("MusicSwitch");
  EXPECT_FALSE(Pelk::Audio::Data::instance().enableMusic);
  EXPECT_TRUE(Pelk::Audio::backgroundMusic->mute);
  EXPECT_EQ(SpriteOf("MusicSwitch"), app::scenes::InterfaceSprites::Music(false));
  Press("MusicSwitch");
  EXPECT_TRUE(Pelk::Audio::Data::instance().enableMusic);
  EXPECT_EQ(SpriteOf("MusicSwitch"), app::scenes::InterfaceSprites::Music(true));
}

TEST_F(GameInterfaceTest, TheMenusClickWhenPressedOnASourceMutedWhileTheSoundIsOff) {
  // The clip is registered before the interface is rebuilt, so it is there to be found when the
  // new one is set up.
  engine::Assets::Register<engine::AudioClip>("Click.wav", testsupport::AudioTap::Constant(0.5f, 480, "Click.wav"));
  Pelk::Audio::settings().ChangeSound(false);
  // Built anew, as at start-up: after the saved switch was applied.
  engine::Destroy(&root());
  engine::Scenes::Load(1);
  Frames(2);  // built at the end of the first, started in the second
  // The source is fetched after the rebuild; a reference taken earlier would point into the
  // destroyed interface.
  auto& clicks = *root().GetComponent<engine::AudioSource>();
  EXPECT_TRUE(clicks.mute);

  Press("playBtn");
  // A muted source still starts a voice for each press, so the clicks can be counted although none
  // is heard.
  EXPECT_EQ(clicks.voiceCount(), 1u);
  Press("backBtn");
  EXPECT_EQ(clicks.voiceCount(), 2u);
  Press("SoundSwitch");
  EXPECT_FALSE(clicks.mute);
}

TEST_F(GameInterfaceTest, TheRatingButtonOpensTheStorePageAndTheMenuStaysPaused) {
  SceneObject& object = engine::CreateObject("Social Manager");
  auto& social = object.AddComponent<Pelk::SocialManager>();
  social.rating = &engine::CreateObject("Rating", &object);
  // The saved rating is static and outlives a test. Dropping it here starts from an unrated
  // player, and dropping it again at the end keeps this test's rating from the ones that follow.
  Pelk::SocialManager::Data::_instance.reset();
  engine::LogCapture log;
  Press("RateMenu");
  // Opening a page leaves its address in the log, so the test can check it there; only the part
  // before the app's own id is compared.
  EXPECT_TRUE(log.Contains("url: https://play.google.com/store/apps/details?id="));
  EXPECT_TRUE(Pelk::SocialManager::Data::instance().isUserRated);
  EXPECT_TRUE(menus().mainMenu->activeSelf());
  // A scale of 0 means the game clock still stands: asking for a rating must not set the game
  // going behind the open menu.
  EXPECT_EQ(engine::Time::scale(), 0.0f);
  Pelk::SocialManager::Data::_instance.reset();
}

}  // namespace
