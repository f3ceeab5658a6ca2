// A screen taller than wide: the page that asks to turn the phone shows over a game held still,
// which goes on where it stood once the screen is wide again.
#include <gtest/gtest.h>

#include "app/scenes/interface/TurnPhonePage.h"
#include "engine/core/Time.h"
#include "support/InterfaceFixture.h"

namespace {

class TurnPhoneTest : public testsupport::InterfaceFixture {
 protected:
  bool PageShown() { return engine::FindObjectOfType<app::scenes::TurnPhonePage>()->page->activeInHierarchy(); }
};

TEST_F(TurnPhoneTest, UprightThePageShowsOverAHeldGameAndWideAgainTheGameGoesOn) {
  Press("playBtn");
  Press("storyMode");
  CloseModeTutorial(0);
  EXPECT_FALSE(PageShown());
  const double before = engine::Time::time();
  engine::Screen::Resize(360, 780);
  Frames(2);
  EXPECT_TRUE(PageShown());
  const double held = engine::Time::time();
  const int loadsBefore = loads_;
  Frames(60);
  EXPECT_EQ(engine::Time::time(), held) << "the game's clock stands";
  EXPECT_GT(held, before);
  EXPECT_FALSE(ButtonNamed("homeBtn") && engine::EventSystem::current()->HandlerAt(
                                             testsupport::CentreOf(*ButtonNamed("homeBtn"))) == ButtonNamed("homeBtn"))
      << "the page lies over the game's controls";

  engine::Screen::Resize(780, 360);
  Frames(2);
  EXPECT_FALSE(PageShown());
  Frames(60);
  EXPECT_NEAR(engine::Time::time(), held + 61.0 / 60.0, 1e-6) << "it goes on from where it stood";
  EXPECT_EQ(loads_, loadsBefore);
  EXPECT_FALSE(menus().mainMenu->activeSelf()) << "straight back to the game";
}

}  // namespace
