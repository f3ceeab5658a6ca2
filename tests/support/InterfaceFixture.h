#pragma once
// The persisting interface in a running engine without a window: a game scene (build index 1)
// that builds it as the real one does, around a stand-in house that every load replaces, with
// the audio service and the analytics file. Buttons are pressed as a player presses them: a
// finger down on a button's centre, and up on the next frame.

#include <gtest/gtest.h>

#include <string_view>

#include "app/scenes/interface/GameInterface.h"
#include "engine/core/Objects.h"
#include "engine/services/AnalyticsFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/media/AudioInitiator.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/GameSettings.h"
#include "game/gameplay/ItemManager.h"
#include "game/gameplay/RunBtn.h"
#include "game/screens/UIManager.h"
#include "support/AudioService.h"
#include "support/GameRecords.h"
#include "support/Presses.h"
#include "support/UIFixture.h"

namespace testsupport {

class InterfaceFixture : public UIFixture {
 protected:
  InterfaceFixture() {
    Forget();
    engine().AddServer<engine::AnalyticsFile>();
    engine().scenes().Register({.name = "Game", .buildIndex = 1, .prepare = {}, .level = {}, .build = [this] {
                                  engine::CreateObject("Audio Initiator").AddComponent<Pelk::AudioInitiator>();
                                  app::scenes::GameInterface::Ensure();
                                  house_ = &engine::CreateObject("House");
                                  ++loads_;
                                }});
    engine().scenes().SwitchTo(1);
    Frames(1);
  }
  ~InterfaceFixture() override { Forget(); }

  UIManager& menus() { return *app::scenes::GameInterface::instance->GetComponent<UIManager>(); }
  Calculator& calculator() { return *Calculator::instance; }
  ItemManager& items() { return *ItemManager::instance; }

  static engine::Button* ButtonNamed(std::string_view name) { return ActiveButton(name); }

  // A press on the button's centre, which must be that button's and no other's.
  void Press(std::string_view name) {
    engine::Button* button = ButtonNamed(name);
    ASSERT_NE(button, nullptr) << "no active button " << name;
    ASSERT_EQ(engine::EventSystem::current()->HandlerAt(CentreOf(*button)), button) << name << " is covered";
    testsupport::Press(engine(), *button);
  }

  // Reads the mode's tutorial until its close button appears, then closes it.
  void CloseModeTutorial(int panel) {
    const std::string close = "tutorialClose" + std::to_string(panel);
    for (int frame = 0; frame < 1200 && !ButtonNamed(close); ++frame) Frames(1);
    Press(close);
  }

  engine::Ref<engine::SceneObject> house_;  // the scene's own, replaced by every load
  int loads_ = 0;

 private:
  static void Forget() {
    ForgetGameRecords();
    ForgetAudio();
    UIManager::isFirstTime = true;
    Calculator::isStoryMode = Calculator::isLevel = Calculator::isUseTimer = false;
    Calculator::adCount = 0;
    RunBtn::isRun = false;
    GameSettings::runDifficulty.reset();
  }
};

}  // namespace testsupport
