/*
 * Connects the menu buttons to the screens they open and close, and turns a mode choice into a
 * fresh game. Opening the main menu or the selector stops the game clock; of the closing methods
 * only CloseSelector starts it again, so Choose calls it even when the selector is not open. The
 * mode itself is kept in Calculator's static flags, which OnUpdate reads to decide whether the
 * next-level button shows.
 */
#include "game/screens/UIManager.h"

#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "framework/services/FAdsK.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/ItemManager.h"
#include "game/gameplay/RunBtn.h"

namespace {

constexpr int kGameScene = 1;

}  // namespace

void UIManager::OnStart() {
  if (isFirstTime) {
    isFirstTime = false;
    mainMenu->SetActive(true);
  }
  levelMode->onClick.Subscribe([this] { SelectLevel(); });
  noTimer->onClick.Subscribe([this] { SelectNoTimer(); });
  timer->onClick.Subscribe([this] { SeletWithTimer(); });
  for (const engine::Ref<engine::Button>& back : {homeBtn, backBtn, victoryBack})
    back->onClick.Subscribe([this] { OpenMainMenu(); });
  tutorialBtn->onClick.Subscribe([this] { OpenTutorial(); });
  tutorialBackBtn->onClick.Subscribe([this] { CloseTutorial(); });
  // Passing through the main menu hides the victory screen and stops the clock; SelectLevel starts
  // the clock again through Choose.
  nextLevel->onClick.Subscribe([this] {
    OpenMainMenu();
    CloseMainMenu();
    SelectLevel();
  });
  for (const engine::Ref<engine::Button>& close : tutorialCloseBtns) close->onClick.Subscribe([this] { CloseTuts(); });
  OpenMainMenu();
}

void UIManager::OnUpdate() { nextLevel->sceneObject().SetActive(Calculator::isLevel); }

void UIManager::OpenMainMenu() {
  selector->SetActive(false);
  mainMenu->SetActive(true);
  Calculator::instance->victory->SetActive(false);
  engine::Time::scale(0.0f);
}

void UIManager::CloseMainMenu() { mainMenu->SetActive(false); }

void UIManager::OpenSelector() {
  selector->SetActive(true);
  engine::Time::scale(0.0f);
}

void UIManager::CloseSelector() {
  selector->SetActive(false);
  engine::Time::scale(1.0f);
}

void UIManager::OpenTutorial() { tutorial->SetActive(true); }

void UIManager::CloseTutorial() { tutorial->SetActive(false); }

void UIManager::CloseTuts() {
  for (const engine::Ref<engine::SceneObject>& panel : tutorialsPanel) panel->SetActive(false);
}

// Level mode sets the story flag as well as its own, so a test of isStoryMode alone does not tell
// the two modes apart.
void UIManager::SelectLevel() { Choose({.event = "Mode 1", .panel = 3, .story = true, .level = true}); }

void UIManager::SelectStory() { Choose({.event = "Mode 2", .panel = 0, .story = true}); }

void UIManager::SelectNoTimer() { Choose({.event = "Mode 3", .panel = 1}); }

void UIManager::SeletWithTimer() { Choose({.event = "Mode 4", .panel = 2, .timer = true}); }

// Clears the flags only: the clock, the menus and the loaded scene stay as they are.
void UIManager::ResetMode() {
  Calculator::isStoryMode = false;
  Calculator::isUseTimer = false;
  Calculator::isLevel = false;
}

void UIManager::Choose(const Mode& mode) {
  engine::Analytics::CustomEvent(mode.event);
  FAdsK::ShowAds();
  // `at` throws if the list has no such panel, before this method has changed a flag or closed a
  // menu.
  tutorialsPanel.at(mode.panel)->SetActive(true);
  RunBtn::instance->ResetRun();
  // Every flag is set: those the mode leaves off are cleared.
  Calculator::isStoryMode = mode.story;
  Calculator::isLevel = mode.level;
  Calculator::isUseTimer = mode.timer;
  // Served after this frame, so the new scene's objects start with the flags set here.
  engine::Scenes::Load(kGameScene);
  CloseMainMenu();
  CloseSelector();
  Calculator::instance->Reload();
  ItemManager::instance->ResetItem();
}
