// The menus as a player goes through them: every step a press on the real interface.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameSettings.h"
#include "support/InterfaceFixture.h"

namespace {

using engine::SceneObject;

// Drives the menus by pressing named buttons and then reads what the presses left: the active
// screens, the mode flags in Calculator, the time scale, the scene loads counted in loads_ and the
// analytics file. Choosing a mode loads the game scene again, so objects from before the press are
// gone, while static flags live on unless they are reset. Home only lays the menu over the game,
// which stays as it was.
class MenuTest : public testsupport::InterfaceFixture {
 protected:
  // A screen counts as shown only if its parents are active too, unlike the tutorial panels below,
  // which are judged by their own flag.
  bool Shown(const engine::Ref<SceneObject>& screen) const { return screen->activeInHierarchy(); }

  // Which of the mode tutorials show, in their order.
  std::vector<bool> TutorialsShown() {
    std::vector<bool> shown;
    for (const auto& panel : menus().tutorialsPanel) shown.push_back(panel->activeSelf());
    return shown;
  }

  std::vector<std::string> AnalyticsEvents() const {
    std::vector<std::string> events;
    // The file is read afresh on each call and holds one JSON object a line, so the result lists
    // the events so far in the order they were written.
    std::istringstream lines(testsupport::ReadFileBytes(dataFolder() / engine::AnalyticsFile::kFileName));
    for (std::string line; std::getline(lines, line);) events.push_back(engine::Json::parse(line).at("event"));
    return events;
  }

  // Main menu, Play, then a mode, as a player starts a game.
  void Choose(const char* mode) {
    // This leaves the mode's tutorial open; a test that plays on closes it with CloseModeTutorial
    // and the panel's number.
    Press("playBtn");
    Press(mode);
  }
};

TEST_F(MenuTest, TheFirstStartShowsTheMainMenuOverAStoppedGameAndHidesThePlayScreen) {
  EXPECT_TRUE(Shown(menus().mainMenu));
  EXPECT_FALSE(Shown(menus().selector));
  EXPECT_FALSE(Shown(calculator().victory));
  EXPECT_EQ(TutorialsShown(), std::vector<bool>(4, false));
  EXPECT_EQ(engine::Time::scale(), 0.0f);
  // The Canvas component is what gets switched off; the object stays active, so it can still be
  // found by name.
  EXPECT_FALSE(engine::FindByName("Play Screen")->GetComponent<engine::Canvas>()->enabled())
      << "the play screen's controls hide under the menu";
  // W is not released in this test: the same held key gives 0 under the menu and 1 at the end,
  // once the game is in front.
  engine::Input::KeyDown(engine::Key::W);
  Frames(1);
  EXPECT_EQ(engine::Joystick::Vertical("Player"), 0.0f) << "and the keys do not walk under it";

  Choose("storyMode");
  CloseModeTutorial(0);
  EXPECT_TRUE(engine::FindByName("Play Screen")->GetComponent<engine::Canvas>()->enabled());
  EXPECT_EQ(engine::Joystick::Vertical("Player"), 1.0f);
}

TEST_F(MenuTest, TheModeWithTimerFromTheSelectorReloadsTheGameAndStartsTheClock) {
  Press("playBtn");
  EXPECT_FALSE(Shown(menus().mainMenu));
  EXPECT_TRUE(Shown(menus().selector));
  EXPECT_EQ(engine::Time::scale(), 0.0f);

  // A game under way: a book counted, an item held, running.
  calculator().currentBook(1);
  // The slot must hold some picture here, since the check after the reload is that it is null.
  items().itemSlots.at(0)->itemData.render = items().emptyItem;
  // A static flag survives a scene load, so it is set here to prove that starting a mode puts it
  // back.
  RunBtn::isRun = true;
  // A Ref turns null when its object is destroyed, which is how the reload is detected further
  // down.
  const engine::Ref<SceneObject> before = house_;
  engine::LogCapture log;
  Press("timer");

  EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"Mode 4"});
  EXPECT_EQ(TutorialsShown(), (std::vector<bool>{false, false, true, false}));
  EXPECT_TRUE(Calculator::isUseTimer);
  EXPECT_FALSE(Calculator::isStoryMode);
  EXPECT_FALSE(Calculator::isLevel);
  EXPECT_EQ(before, nullptr) << "the game scene was loaded again";
  // One load for the first start and one for the mode.
  EXPECT_EQ(loads_, 2);
  EXPECT_FALSE(Shown(menus().mainMenu));
  EXPECT_FALSE(Shown(menus().selector));
  // The clock already runs although the mode's tutorial is still open.
  EXPECT_EQ(engine::Time::scale(), 1.0f);
  // This mode shows the bare count; a story game shows it against the total, as in "2/8".
  EXPECT_EQ(calculator().bookText->text, "0");
  EXPECT_EQ(items().itemSlots.at(0)->itemData.render, nullptr);
  EXPECT_TRUE(log.Contains("RESET ITEM"));
  EXPECT_FALSE(RunBtn::isRun);
}

TEST_F(MenuTest, EachModeTellsTheAnalyticsAndOpensItsOwnTutorial) {
  struct Case {
    const char* button;
    const char* event;
    int panel;
    bool story, level, timer;
  };
  // The event numbers do not follow the panels: levelMode sends "Mode 1" but opens panel 3. It
  // also sets the story flag, so a level game counts as a story game with isLevel on top.
  const Case cases[] = {{"levelMode", "Mode 1", 3, true, true, false},
                        {"storyMode", "Mode 2", 0, true, false, false},
                        {"noTimer", "Mode 3", 1, false, false, false},
                        {"timer", "Mode 4", 2, false, false, true}};
  // The list grows with the loop because the file keeps the events of the earlier modes: after the
  // second mode it holds "Mode 1" and "Mode 2".
  std::vector<std::string> events;
  for (const Case& mode : cases) {
    SCOPED_TRACE(mode.button);
    Choose(mode.button);
    events.push_back(mode.event);
    EXPECT_EQ(AnalyticsEvents(), events);
    std::vector<bool> panels(4, false);
    panels[mode.panel] = true;
    EXPECT_EQ(TutorialsShown(), panels);
    EXPECT_EQ(Calculator::isStoryMode, mode.story);
    EXPECT_EQ(Calculator::isLevel, mode.level);
    EXPECT_EQ(Calculator::isUseTimer, mode.timer);
    CloseModeTutorial(mode.panel);
    EXPECT_EQ(TutorialsShown(), std::vector<bool>(4, false));
    // Choose begins at the main menu's Play button, so the next round needs the way home first.
    Press("homeBtn");
  }
}

TEST_F(MenuTest, StoryAfterALevelGameTakesTheNextLevelButtonAway) {
  // The level game comes first so that the button is seen active; its later absence is then the
  // story mode's doing.
  Choose("levelMode");
  CloseModeTutorial(3);
  EXPECT_TRUE(menus().nextLevel->sceneObject().activeSelf());
  Press("homeBtn");
  Choose("storyMode");
  EXPECT_FALSE(Calculator::isLevel);
  EXPECT_FALSE(menus().nextLevel->sceneObject().activeSelf());
}

TEST_F(MenuTest, NextLevelAfterALevelVictoryStartsTheNextLevelAtOnce) {
  Choose("levelMode");
  CloseModeTutorial(3);
  // What a level victory leaves: the record advanced, the panel up, the clock stopped.
  Calculator::Data::instance().level = 1;
  // The level's need of three books comes back as "0/3" below, and level 1, counted from zero,
  // reads "LEVEL 2".
  Calculator::Data::instance().book = 3;
  calculator().victory->SetActive(true);
  engine::Time::scale(0.0f);
  Frames(1);

  Press("nextLevel");
  EXPECT_FALSE(Shown(calculator().victory));
  EXPECT_FALSE(Shown(menus().mainMenu));
  EXPECT_FALSE(Shown(menus().selector));
  EXPECT_EQ(TutorialsShown(), (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(Calculator::isLevel);
  // The first start, the level mode and the next level make three loads.
  EXPECT_EQ(loads_, 3);
  EXPECT_EQ(engine::Time::scale(), 1.0f);
  EXPECT_EQ(calculator().levelText->text, "LEVEL 2");
  EXPECT_TRUE(calculator().levelText->sceneObject().activeSelf());
  EXPECT_EQ(calculator().bookText->text, "0/3");
}

TEST_F(MenuTest, HomeDuringPlayStopsTheClockAndShowsTheMenuWithoutResettingTheGame) {
  Choose("storyMode");
  CloseModeTutorial(0);
  calculator().currentBook(2);
  EXPECT_EQ(engine::Time::scale(), 1.0f);

  Press("homeBtn");
  EXPECT_TRUE(Shown(menus().mainMenu));
  EXPECT_EQ(engine::Time::scale(), 0.0f);
  // The two loads are the first start and the story mode; going home adds none, so the two books
  // counted above still stand.
  EXPECT_EQ(loads_, 2) << "no reload until a mode is chosen";
  EXPECT_EQ(calculator().bookText->text, "2/8");
  EXPECT_TRUE(Calculator::isStoryMode);
}

TEST_F(MenuTest, TheBackButtonsAndTheGeneralTutorialLeadWhereTheySay) {
  Press("playBtn");
  Press("backBtn");
  EXPECT_TRUE(Shown(menus().mainMenu));
  EXPECT_FALSE(Shown(menus().selector));
  EXPECT_EQ(engine::Time::scale(), 0.0f);

  Press("tutorialBtn");
  EXPECT_TRUE(Shown(menus().tutorial));
  Press("tutorialBackBtn");
  EXPECT_FALSE(Shown(menus().tutorial));
  EXPECT_TRUE(Shown(menus().mainMenu));

  Choose("storyMode");
  CloseModeTutorial(0);
  // The panel is put up by hand, as this test is about its back button and not about winning.
  calculator().victory->SetActive(true);
  Frames(1);
  Press("victoryBack");
  EXPECT_FALSE(Shown(calculator().victory));
  EXPECT_TRUE(Shown(menus().mainMenu));
  EXPECT_EQ(engine::Time::scale(), 0.0f);
}

// The switch shows the difficulty the game plays at, this run's first (as --difficulty gives it),
// and each press moves it on and keeps it.
TEST_F(MenuTest, TheDifficultySwitchShowsTheChoiceAndAPressMovesToTheNextAndKeepsIt) {
  using Difficulty = GameSettings::Difficulty;
  // Starting at the last choice makes the first press wrap round to EASY; three presses then come
  // full circle to HARD.
  GameSettings::runDifficulty = Difficulty::Hard;
  Press("playBtn");
  // The text is looked up again at each call, so it is the one on screen after the latest press.
  const auto shown = [] {
    return ButtonNamed("difficulty")->sceneObject().GetComponentInChildren<engine::Text>()->text;
  };
  EXPECT_EQ(shown(), "HARD");
  for (const auto& [name, difficulty] : {std::pair{"EASY", Difficulty::Easy}, std::pair{"NORMAL", Difficulty::Normal},
                                         std::pair{"HARD", Difficulty::Hard}}) {
    Press("difficulty");
    EXPECT_EQ(shown(), name);
    // The press also writes the choice to the settings record, beyond what the label shows.
    EXPECT_EQ(GameSettings::Data::instance().difficulty, difficulty);
  }
  EXPECT_TRUE(Shown(menus().selector)) << "the switch leaves the mode to choose";
}

}  // namespace
