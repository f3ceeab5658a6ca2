// The real game, headless: the settings changed on the settings screen over a waiting game take
// effect on it at once, on the games after it, and in the next run of the program.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/RenderServer.h"
#include "game/gameplay/Grandma.h"
#include "game/gameplay/InputManager.h"
#include "game/gameplay/Player.h"
#include "game/screens/UIManager.h"
#include "support/RealGame.h"
#include "support/GameRecords.h"

namespace {

class SettingsGameTest : public testsupport::RealGame {
 protected:
  // The records are forgotten before Start, so values left in memory by an earlier test do not
  // carry over into this game.
  SettingsGameTest() {
    testsupport::ForgetGameRecords();
    Start(engine::AdsMode::Instant, 1);
  }
  ~SettingsGameTest() override {
    // The flag is static and outlives the fixture; without this the next test in the process would
    // start with whatever value this one left.
    UIManager::isFirstTime = true;
    testsupport::ForgetGameRecords();
  }

  // Looked up anew on each call, because the test goes on to another game and then another run,
  // where a kept reference could dangle.
  static const InputManager& Look() { return *Player::instance->GetComponent<InputManager>(); }
  static float Scale() { return engine::Engine::current().GetServer<engine::RenderServer>()->renderScale(); }
  static float Pace() { return engine::FindObjectOfType<Grandma>()->GetComponent<engine::NavAgent>()->speed; }
};

TEST_F(SettingsGameTest, ChangesApplyToTheWaitingGameAtOnceToTheNextGameAndToTheNextRun) {
  Play("storyMode", "tutorialClose0");
  EXPECT_FLOAT_EQ(Look().sensitivityX, 0.15f);
  EXPECT_FLOAT_EQ(Look().sensitivityY, 0.15f);
  const float normal = Pace();

  Press("homeBtn");
  Press("settingsBtn");
  Press("lookSensitivityUp");
  Press("lookSensitivityUp");
  Press("invertLook");
  Press("difficulty");  // Normal to Hard
  Press("renderScaleDown");
  Press("renderScaleDown");
  EXPECT_FLOAT_EQ(Scale(), 0.8f);
  // Two presses take 0.15 to 0.25, so 0.05 each; inverting flips the sign of Y alone.
  EXPECT_FLOAT_EQ(Look().sensitivityX, 0.25f);
  EXPECT_FLOAT_EQ(Look().sensitivityY, -0.25f) << "dragging up looks down";
  EXPECT_GT(Pace(), normal);
  const float hard = Pace();
  Press("settingsBack");
  Press("continueBtn");

  // Checked twice: in a new game of another mode, then after a restart.
  const auto applied = [&] {
    EXPECT_FLOAT_EQ(Look().sensitivityX, 0.25f);
    EXPECT_FLOAT_EQ(Look().sensitivityY, -0.25f);
    EXPECT_FLOAT_EQ(Pace(), hard);
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
  };
  Press("homeBtn");
  Press("playBtn");
  Press("noTimer");
  CloseAdIfUp();
  Press("tutorialClose1");
  applied();

  game_->Quit();  // its records saved
  // Quit comes first so the files are written; dropping the records in memory then makes the
  // second Start depend on those files, as a new process would.
  testsupport::ForgetGameRecords();
  UIManager::isFirstTime = true;
  Start(engine::AdsMode::Instant, 1);
  Play("storyMode", "tutorialClose0");
  applied();
}

}  // namespace
