#pragma once
// The menu controller: the main menu, the mode selector and the tutorials. A mode choice tells
// the analytics sink, asks for an ad, sets the mode flags, reloads the game scene and resets the
// game. The game clock stands still while the main menu or the selector is open. It lives on the
// persisting interface, so its start (which opens the main menu) runs once per process.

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
  engine::Ref<engine::SceneObject> selector;
  engine::Ref<engine::SceneObject> tutorial;
  engine::Ref<engine::SceneObject> mainMenu;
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

 protected:
  void OnStart() override;
  void OnUpdate() override;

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
};
