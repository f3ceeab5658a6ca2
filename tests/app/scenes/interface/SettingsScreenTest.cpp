// The settings screen as a player uses it: opened from the main menu's gear, every slider stepped
// by its buttons and dragged, every switch pressed, the keys and a controller on it, and the
// progress reset only once it is asked for twice. Every value is kept in the settings record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Assets.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Controls.h"
#include "game/gameplay/GameSettings.h"
#include "support/InterfaceFixture.h"

namespace {

using Data = GameSettings::Data;

class SettingsScreenTest : public testsupport::InterfaceFixture {
 protected:
  SettingsScreenTest() { Press("settingsBtn"); }
  ~SettingsScreenTest() override {
    Controls::current = Controls::Defaults();
    GameSettings::runRenderScale.reset();
  }

  static std::string TextIn(const char* object, const char* child) {
    engine::SceneObject* found = engine::FindByName(object);
    return found->transform().Find(child)->sceneObject().GetComponent<engine::Text>()->text;
  }
  void Key(engine::Key key) {
    engine::Input::KeyDown(key);
    Frames(1);
    engine::Input::KeyUp(key);
    Frames(1);
  }
  // A finger down on the slider `name` a fraction `along` of its width, and up a frame later.
  void Touch(const char* name, float along) {
    const engine::Rect rect = engine::FindByName(name)->GetComponent<engine::RectTransform>()->ScreenRect().rect;
    const engine::Vec2 at{rect.min.x + along * rect.size().x, rect.center().y};
    engine::Input::FingerDown(1, at);
    Frames(1);
    engine::Input::FingerUp(1, at);
    Frames(1);
  }
};

TEST_F(SettingsScreenTest, EachSliderStepsWithItsButtonsAndATouchWithinItsRangeAndShowsItsValue) {
  struct Case {
    const char* name;
    float Data::*field;
    float first, up, low, high;
    const char* shownUp;
    const char* shownLow;
  };
  const Case cases[] = {
      {"lookSensitivity", &Data::lookSensitivity, 0.15f, 0.2f, 0.05f, 0.5f, "0.20\u00b0", "0.05\u00b0"},
      {"soundVolume", &Data::soundVolume, 1.0f, 1.0f, 0.0f, 1.0f, "100%", "0%"},
      {"musicVolume", &Data::musicVolume, 1.0f, 1.0f, 0.0f, 1.0f, "100%", "0%"},
      {"renderScale", &Data::renderScale, 1.0f, 1.0f, 0.5f, 1.0f, "100%", "50%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    EXPECT_FLOAT_EQ(Data::instance().*c.field, c.first);
    Press(name + "Up");
    EXPECT_FLOAT_EQ(Data::instance().*c.field, c.up);
    EXPECT_EQ(TextIn(c.name, "Value"), c.shownUp);
    Press(name + "Down");
    Press(name + "Down");
    EXPECT_FLOAT_EQ(Data::instance().*c.field, c.up == c.first ? c.first - 0.2f : c.first - 0.05f);
    Touch(c.name, 0.0f);
    EXPECT_FLOAT_EQ(Data::instance().*c.field, c.low);
    EXPECT_EQ(TextIn(c.name, "Value"), c.shownLow);
    Press(name + "Down");
    EXPECT_FLOAT_EQ(Data::instance().*c.field, c.low) << "no step below the low end";
    Touch(c.name, 1.0f);
    EXPECT_FLOAT_EQ(Data::instance().*c.field, c.high);
  }
}

// --render-scale stands in for the saved one, unsaved, until the player slides it.
TEST_F(SettingsScreenTest, TheRunsRenderScaleShowsUntilTheSliderMovesThenThePlayersIsSaved) {
  Press("settingsBack");
  GameSettings::runRenderScale = 0.6f;
  Press("settingsBtn");
  EXPECT_EQ(TextIn("renderScale", "Value"), "60%");
  EXPECT_FLOAT_EQ(GameSettings::renderScale(), 0.6f);
  EXPECT_FLOAT_EQ(Data::instance().renderScale, 1.0f) << "the saved one stays";
  Press("renderScaleUp");
  EXPECT_FALSE(GameSettings::runRenderScale.has_value());
  EXPECT_FLOAT_EQ(Data::instance().renderScale, 0.7f);
  EXPECT_FLOAT_EQ(GameSettings::renderScale(), 0.7f);
}

TEST_F(SettingsScreenTest, EachSwitchFlipsAndShowsWhereItStandsAndTheDifficultyGoesRound) {
  EXPECT_EQ(TextIn("invertLook", "State"), "OFF");
  EXPECT_EQ(TextIn("captions", "State"), "ON");
  Press("invertLook");
  Press("captions");
  EXPECT_TRUE(Data::instance().invertLook);
  EXPECT_FALSE(Data::instance().captions);
  EXPECT_EQ(TextIn("invertLook", "State"), "ON");
  EXPECT_EQ(TextIn("captions", "State"), "OFF");
  for (const auto& [shown, difficulty] :
       {std::pair{"HARD", GameSettings::Difficulty::Hard}, std::pair{"EASY", GameSettings::Difficulty::Easy}}) {
    Press("difficulty");
    EXPECT_EQ(TextIn("difficulty", "State"), shown);
    EXPECT_EQ(Data::instance().difficulty, difficulty);
  }
  Press("settingsBack");
  Press("playBtn");
  EXPECT_EQ(ButtonNamed("difficulty")->sceneObject().GetComponentInChildren<engine::Text>()->text, "EASY")
      << "the selector's switch shows the same";
}

TEST_F(SettingsScreenTest, TheVolumesSetTheirGroupsAtOnceAndTheMainMenusSwitchesStillMute) {
  engine::Assets::Load<engine::AudioMixerSettings>("AudioMixer")->Register();  // as the audio server does
  const auto effects = engine::Assets::Get<engine::AudioMixerGroup>("Effects");
  const auto music = engine::Assets::Get<engine::AudioMixerGroup>("Music");
  ASSERT_NE(effects, nullptr);
  ASSERT_NE(music, nullptr);
  Press("soundVolumeDown");
  Touch("musicVolume", 0.0f);
  EXPECT_FLOAT_EQ(effects->level, 0.9f);
  EXPECT_FLOAT_EQ(music->level, 0.0f);
  Press("settingsBack");
  Press("SoundSwitch");
  EXPECT_FALSE(Pelk::Audio::Data::instance().enableSound);
  EXPECT_FLOAT_EQ(Data::instance().soundVolume, 0.9f) << "the switch mutes; the volume stays";
}

TEST_F(SettingsScreenTest, TheArrowsMoveTheFocusEnterPressesAndLeftAndRightStepASlider) {
  // Up and Down go along a column and to the buttons under it; Left and Right step a slider, or
  // go across where there is none.
  Key(engine::Key::Down);  // the first key only shows the focus, on the look speed
  Key(engine::Key::Right);
  EXPECT_FLOAT_EQ(Data::instance().lookSensitivity, 0.2f);
  Key(engine::Key::Down);
  Key(engine::Key::Left);
  EXPECT_FLOAT_EQ(Data::instance().soundVolume, 0.9f);
  for (const engine::Key key : {engine::Key::Down, engine::Key::Down, engine::Key::Down, engine::Key::Right,
                                engine::Key::Up, engine::Key::Up, engine::Key::Up, engine::Key::Up, engine::Key::Return})
    Key(key);
  EXPECT_TRUE(Data::instance().invertLook);
  // The controller the same way: down to captions, south presses it.
  engine::Input::GamepadConnect(true);
  for (const engine::GamepadButton button : {engine::GamepadButton::DpadDown, engine::GamepadButton::South}) {
    engine::Input::GamepadButtonDown(button);
    Frames(1);
    engine::Input::GamepadButtonUp(button);
    Frames(1);
  }
  EXPECT_FALSE(Data::instance().captions);
  engine::Input::GamepadButtonDown(engine::GamepadButton::East);
  Frames(1);
  engine::Input::GamepadButtonUp(engine::GamepadButton::East);
  Frames(1);
  EXPECT_FALSE(menus().settings->activeSelf()) << "east goes back";
  EXPECT_TRUE(menus().mainMenu->activeSelf());
}

TEST_F(SettingsScreenTest, ResetProgressAsksAgainAndOnlyTheConfirmationClearsTheLevelRecord) {
  Calculator::Data& progress = Calculator::Data::instance();
  progress.level = 4;
  progress.book = 7;
  progress.lastSafeZone = 3;
  Press("resetProgress");
  EXPECT_TRUE(menus().resetQuestion->activeSelf());
  Press("resetCancel");
  EXPECT_EQ(progress.level, 4);
  Press("resetProgress");
  engine::LogCapture log;
  Press("resetConfirm");
  EXPECT_EQ(progress.level, 0);
  EXPECT_EQ(progress.book, 1);
  EXPECT_EQ(progress.lastSafeZone, 0);
  EXPECT_TRUE(log.Contains("level progress reset"));
  EXPECT_FALSE(menus().resetQuestion->activeSelf());
  EXPECT_TRUE(menus().settings->activeSelf());
}

// A level game waiting under the menu was played on the old record: it ends with it. Another
// mode's game goes on waiting.
TEST_F(SettingsScreenTest, AResetEndsAWaitingLevelGameOnly) {
  Press("settingsBack");
  for (const auto& [mode, panel, waits] : {std::tuple{"storyMode", 0, true}, std::tuple{"levelMode", 3, false}}) {
    SCOPED_TRACE(mode);
    Press("playBtn");
    Press(mode);
    CloseModeTutorial(panel);
    Press("homeBtn");
    Press("settingsBtn");
    Press("resetProgress");
    Press("resetConfirm");
    Press("settingsBack");
    EXPECT_EQ(ButtonNamed("continueBtn") != nullptr, waits);
  }
}

// The keys page lists the game's table of controls as it stands when it opens; Escape closes the
// page, then the settings.
TEST_F(SettingsScreenTest, TheKeysPageListsEachActionsKeysAndButtonsFromTheTableAsItStands) {
  const auto shown = [](const char* cell) {
    return engine::FindByName(cell)->GetComponent<engine::Text>()->text;
  };
  Press("keysBtn");
  const std::pair<const char*, const char*> cells[] = {
      {"Walk Keys", "W/Up A/Left S/Down D/Right"}, {"Walk Buttons", "left stick"},
      {"Use Keys", "Q"},                           {"Use Buttons", "South"},
      {"Run on/off Keys", "-"},                    {"Run held Keys", "Shift"},
      {"Pause Buttons", "Start"},                  {"Digits Keys", "0-9/Kp0-Kp9"},
      {"Digits Buttons", "D-pad South"},           {"Press, back Keys", "Return/KpEnter Escape"},
  };
  for (const auto& [cell, text] : cells) EXPECT_EQ(shown(cell), text) << cell;

  Controls::current.at(static_cast<std::size_t>(Action::Use)) = {{engine::Key::E}, {engine::GamepadButton::North}};
  Press("keysBack");
  Press("keysBtn");
  EXPECT_EQ(shown("Use Keys"), "E");
  EXPECT_EQ(shown("Use Buttons"), "North");

  Key(engine::Key::Escape);
  EXPECT_FALSE(menus().keysPage->activeSelf());
  EXPECT_TRUE(menus().settings->activeSelf());
  Key(engine::Key::Escape);
  EXPECT_FALSE(menus().settings->activeSelf());
}

}  // namespace
