// The real game, headless, paused each way a player pauses it, and Continue: the game stands where
// it stood under the main menu and goes on from there, with nothing loaded again and no ad.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformServer.h"
#include "game/gameplay/Calculator.h"
#include "game/gameplay/Grandma.h"
#include "game/gameplay/Map.h"
#include "game/gameplay/Player.h"
#include "support/RealGame.h"

namespace {

using engine::Input;
using engine::Vec3;

class PauseGameTest : public testsupport::RealGame {
 protected:
  PauseGameTest() { Start(engine::AdsMode::Instant, 1); }

  // A key or a controller button down for one frame.
  void Tap(engine::Key key) {
    Input::KeyDown(key);
    game_->Step();
    Input::KeyUp(key);
    game_->Step();
  }
  void Tap(engine::GamepadButton button) {
    Input::GamepadConnect(true);
    Input::GamepadButtonDown(button);
    game_->Step();
    Input::GamepadButtonUp(button);
    game_->Step();
  }
  void Post(engine::AppEvent event) {
    game_->GetServer<engine::PlatformServer>()->window().Post(event);
    game_->Step();
  }
};

TEST_F(PauseGameTest, EachWayToPauseLeavesTheGameWhereItStoodAndContinueGoesOnWithoutAReloadOrAnAd) {
  struct Way {
    const char* name;
    std::function<void()> pause;
    std::function<void()> goOn;
  };
  const auto press = [this](const char* button) { return [this, button] { Press(button); }; };
  const Way ways[] = {
      {"the house button", press("homeBtn"), press("continueBtn")},
      {"Escape, and Escape again", [this] { Tap(engine::Key::Escape); }, [this] { Tap(engine::Key::Escape); }},
      {"the controller's Start", [this] { Tap(engine::GamepadButton::Start); }, press("continueBtn")},
      {"the app in the background and back",
       [this] {
         Post(engine::AppEvent::Pause);
         Post(engine::AppEvent::Resume);
       },
       press("continueBtn")},
  };
  Play("storyMode", "tutorialClose0", Rest::None);
  Grandma& grandma = *engine::FindObjectOfType<Grandma>();
  const Map* house = Map::instance.get();
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Steps(30);  // Grandma on her way
    log_.Clear();
    way.pause();
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    ASSERT_TRUE(Showing("continueBtn"));
    const Vec3 her = grandma.transform().position(), him = Player::instance->transform().position();
    const double gameTime = engine::Time::time();
    Steps(120);
    EXPECT_EQ(grandma.transform().position(), her);
    EXPECT_EQ(Player::instance->transform().position(), him);
    EXPECT_EQ(engine::Time::time(), gameTime);

    way.goOn();
    EXPECT_FALSE(Showing("continueBtn"));
    EXPECT_TRUE(Showing("homeBtn"));
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    EXPECT_EQ(Map::instance.get(), house) << "nothing loaded again";
    EXPECT_FALSE(log_.Contains("RESET ITEM"));
    EXPECT_FALSE(log_.Contains("ads: show"));
    Steps(30);
    EXPECT_NE(grandma.transform().position(), her) << "she goes on";
  }
}

// Escape on a menu screen goes back from it; in play it pauses, on the main menu it continues.
TEST_F(PauseGameTest, EscapeGoesBackFromEachScreenAndAWonGameHasNothingToContinue) {
  Play("storyMode", "tutorialClose0", Rest::None);
  Press("homeBtn");
  for (const char* screen : {"settingsBtn", "tutorialBtn", "playBtn"}) {
    SCOPED_TRACE(screen);
    Press(screen);
    EXPECT_FALSE(Showing("continueBtn"));
    Tap(engine::Key::Escape);
    EXPECT_TRUE(Showing("continueBtn")) << "back on the main menu, the game still waiting";
  }
  Press("continueBtn");

  Calculator::instance->Victory();
  game_->Step();
  Press("victoryBack");
  EXPECT_TRUE(Showing("playBtn"));
  EXPECT_FALSE(Showing("continueBtn"));
  Tap(engine::Key::Escape);
  EXPECT_TRUE(Showing("playBtn")) << "nothing to go back to";
}

}  // namespace
