#include "game/screens/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "framework/services/FAdsK.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/Controls.h"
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
  nextLevel->onClick.Subscribe([this] {
    OpenMainMenu();
    CloseMainMenu();
    SelectLevel();
  });
  for (const engine::Ref<engine::Button>& close : tutorialCloseBtns) close->onClick.Subscribe([this] { CloseTuts(); });
  continueBtn->onClick.Subscribe([this] { Continue(); });
  settingsBtn->onClick.Subscribe([this] { OpenSettings(); });
  settingsBack->onClick.Subscribe([this] { CloseSettings(); });
  resetProgress->onClick.Subscribe([this] { AskResetProgress(); });
  resetConfirm->onClick.Subscribe([this] { ResetProgress(); });
  resetCancel->onClick.Subscribe([this] { resetQuestion->SetActive(false); });
  keysBtn->onClick.Subscribe([this] { keysPage->SetActive(true); });
  keysBack->onClick.Subscribe([this] { keysPage->SetActive(false); });
  OpenMainMenu();
}

void UIManager::OnUpdate() {
  nextLevel->sceneObject().SetActive(Calculator::isLevel);
  // Menu back (East) goes back on a menu only: in play East toggles running.
  if (Controls::Pressed(Action::Pause) || (MenusOpen() && Controls::Pressed(Action::MenuBack))) Back();
}

// As a phone's game does: what goes to the background comes back paused.
void UIManager::OnPause(bool paused) {
  if (paused) Pause();
}

void UIManager::OpenMainMenu() {
  if (!MenusOpen()) scaleUnderMenus_ = engine::Time::scale();
  // The menu after a victory leaves that game behind.
  if (Calculator::instance->victory->activeSelf()) gameUnderWay_ = false;
  selector->SetActive(false);
  mainMenu->SetActive(true);
  Calculator::instance->victory->SetActive(false);
  engine::Time::scale(0.0f);
  continueBtn->sceneObject().SetActive(IsGameWaiting());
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

void UIManager::SelectLevel() { Choose({.event = "Mode 1", .panel = 3, .story = true, .level = true}); }

void UIManager::SelectStory() { Choose({.event = "Mode 2", .panel = 0, .story = true}); }

void UIManager::SelectNoTimer() { Choose({.event = "Mode 3", .panel = 1}); }

void UIManager::SeletWithTimer() { Choose({.event = "Mode 4", .panel = 2, .timer = true}); }

void UIManager::OpenSettings() { settings->SetActive(true); }

void UIManager::CloseSettings() {
  resetQuestion->SetActive(false);
  keysPage->SetActive(false);
  settings->SetActive(false);
}

void UIManager::AskResetProgress() { resetQuestion->SetActive(true); }

void UIManager::ResetProgress() {
  const Calculator::Data fresh;
  Calculator::Data& data = Calculator::Data::instance();
  data.level = fresh.level;
  data.book = fresh.book;
  data.lastSafeZone = fresh.lastSafeZone;
  engine::Log::Info("level progress reset");
  // A level game played on the old record has no level to go on with.
  if (Calculator::isLevel) gameUnderWay_ = false;
  continueBtn->sceneObject().SetActive(IsGameWaiting());
  resetQuestion->SetActive(false);
}

void UIManager::Pause() {
  if (gameUnderWay_ && !MenusOpen()) OpenMainMenu();
}

void UIManager::Continue() {
  if (!IsGameWaiting()) return;
  CloseSettings();
  CloseTutorial();
  selector->SetActive(false);
  CloseMainMenu();
  engine::Time::scale(scaleUnderMenus_);
}

void UIManager::Back() {
  if (resetQuestion->activeSelf())
    resetQuestion->SetActive(false);
  else if (keysPage->activeSelf())
    keysPage->SetActive(false);
  else if (settings->activeSelf())
    CloseSettings();
  else if (tutorial->activeSelf())
    CloseTutorial();
  else if (selector->activeSelf())
    OpenMainMenu();
  else if (mainMenu->activeSelf())
    Continue();
  else
    Pause();
}

bool UIManager::MenusOpen() const { return mainMenu->activeSelf() || selector->activeSelf(); }

void UIManager::ResetMode() {
  Calculator::isStoryMode = false;
  Calculator::isUseTimer = false;
  Calculator::isLevel = false;
}

void UIManager::Choose(const Mode& mode) {
  engine::Analytics::CustomEvent(mode.event);
  FAdsK::ShowAds();
  tutorialsPanel.at(mode.panel)->SetActive(true);
  RunBtn::instance->ResetRun();
  // Every flag is set: those the mode leaves off are cleared.
  Calculator::isStoryMode = mode.story;
  Calculator::isLevel = mode.level;
  Calculator::isUseTimer = mode.timer;
  // Served after this frame, so the new scene's objects start with the flags set here.
  engine::Scenes::Load(kGameScene);
  gameUnderWay_ = true;
  CloseMainMenu();
  CloseSelector();
  Calculator::instance->Reload();
  ItemManager::instance->ResetItem();
}
