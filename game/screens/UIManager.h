#pragma once
// The menu controller: the main menu, the mode selector, the tutorials and the settings. A mode
// choice tells the analytics sink, asks for an ad, sets the mode flags, reloads the game scene and
// resets the game. The game clock stands still while the main menu or the selector is open. It
// lives on the persisting interface, so its start (which opens the main menu) runs once per
// process.
//
// A game under way waits under the main menu (the house button, Escape, the controller's Start,
// the app going to the background): Continue then closes the menus and the game goes on where it
// stood, its clock as it was. A victory ends the game: the menu after it has nothing to continue.

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

class UIManager : public engine::Component {
 public:
  engine::Ref<engine::Button> nextLevel;
  engine::Ref<engine::Button> noTimer;
  engine::Ref<engine::Button> timer;
  engine::Ref<engine::Button> storyMode;
  engine::Ref<engine::Button> levelMode;
  engine::Ref<engine::Button> homeBtn;
  engine::Ref<engine::Button> backBtn;
  engine::Ref<engine::Button> playBtn;
  engine::Ref<engine::Button> tutorialBtn;
  engine::Ref<engine::Button> tutorialBackBtn;
  engine::Ref<engine::Button> victoryBack;
  engine::Ref<engine::Button> continueBtn;  // on the main menu while a game waits
  engine::Ref<engine::Button> settingsBtn;
  engine::Ref<engine::Button> settingsBack;
  engine::Ref<engine::Button> resetProgress;
  engine::Ref<engine::Button> resetConfirm;  // on the page that asks again
  engine::Ref<engine::Button> resetCancel;
  engine::Ref<engine::Button> keysBtn;  // on the settings: the page of the keys and buttons
  engine::Ref<engine::Button> keysBack;
  engine::Ref<engine::SceneObject> selector;
  engine::Ref<engine::SceneObject> tutorial;
  engine::Ref<engine::SceneObject> mainMenu;
  engine::Ref<engine::SceneObject> settings;
  engine::Ref<engine::SceneObject> resetQuestion;                // asks before the level progress is cleared
  engine::Ref<engine::SceneObject> keysPage;                     // over the settings
  std::vector<engine::Ref<engine::SceneObject>> tutorialsPanel;  // 0 story, 1 no timer, 2 timer, 3 level
  std::vector<engine::Ref<engine::Button>> tutorialCloseBtns;

  static inline bool isFirstTime = true;

  void OpenMainMenu();
  void CloseMainMenu();
  void OpenSelector();
  void CloseSelector();
  void OpenTutorial();
  void CloseTutorial();
  void CloseTuts();
  void SelectLevel();
  void SelectStory();
  void SelectNoTimer();
  void SeletWithTimer();
  void ResetMode();

  void OpenSettings();
  void CloseSettings();
  // Asks again before ResetProgress.
  void AskResetProgress();
  // Clears the level record; a level game waiting under the menu ends with it.
  void ResetProgress();
  // The main menu over the game in play.
  void Pause();
  // Back to the waiting game: the menus close and its clock runs as it did.
  void Continue();
  // What Escape (the controller's Start, or East on a menu) does on the screen that shows: back
  // from a page or a screen, Continue on the main menu, Pause in play.
  void Back();
  // A game has been started and not won, and waits under the menus or is played.
  bool IsGameUnderWay() const { return gameUnderWay_; }
  bool IsGameWaiting() const { return gameUnderWay_ && MenusOpen(); }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;

 private:
  // What tells the modes apart: the event the analytics sink hears, the tutorial panel shown and
  // the quest controller's flags.
  struct Mode {
    std::string_view event;
    std::size_t panel = 0;
    bool story = false;
    bool level = false;
    bool timer = false;
  };
  void Choose(const Mode& mode);
  bool MenusOpen() const;

  bool gameUnderWay_ = false;
  float scaleUnderMenus_ = 1.0f;  // the game clock's when the menus opened over the game
};
