// The captions along the bottom edge, as the sounds are told: each sound's words, an arrow toward
// it from where the view looks, the steps fainter the farther she is, and nothing once the
// captions are switched off.
#include <gtest/gtest.h>

#include <string>

#include "app/scenes/interface/InterfaceSprites.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "game/gameplay/HeardSound.h"
#include "game/screens/Captions.h"
#include "support/InterfaceFixture.h"

namespace {

using app::scenes::InterfaceSprites;
using engine::Vec3;
using Kind = HeardSound::Kind;

// Each test tells a HeardSound, steps a frame and reads what the Captions component then shows.
// There are two separate lines: footsteps go to one, while doors, clock ticks and pickups share
// the other. A camera at the origin looking along +z fixes the directions, so a sound's position
// alone decides the expected arrow. Later tests press the interface's own buttons to see that the
// settings and the menus hide the captions.
class CaptionsTest : public testsupport::InterfaceFixture {
 protected:
  CaptionsTest() {
    engine::SceneObject& eye = engine::CreateObject("Main Camera");
    eye.tag = "MainCamera";
    eye.AddComponent<engine::Camera>();  // at the origin, looking along +z
    // The base fixture is constructed first, so the interface and its captions can already be
    // found here.
    captions_ = engine::FindObjectOfType<Captions>();
  }

  const Captions::Line& Steps() const { return captions_->steps; }
  const Captions::Line& News() const { return captions_->news; }
  // Activity is read through the whole hierarchy, so a line also counts as hidden when only a
  // parent is switched off.
  static bool Shown(const Captions::Line& line) { return line.root->activeInHierarchy(); }
  // Eighths run clockwise from straight ahead in steps of 45 degrees: 0 is +z, 2 is +x to the
  // right, 4 is behind and 6 is left. The arrow must be active as well, since a hidden one may
  // still hold an old sprite.
  static bool Points(const Captions::Line& line, int eighth) {
    return line.arrow->sceneObject().activeSelf() && line.arrow->sprite == InterfaceSprites::Arrow(eighth);
  }

  Captions* captions_ = nullptr;
};

TEST_F(CaptionsTest, StepsShowWithAnArrowTowardHerFainterFartherAndGoOnceNoLongerHeard) {
  struct Case {
    Vec3 at;
    float loudness;
    int eighth;
    float opacity;
  };
  // Opacity runs from 0.35 at loudness 0 to 1 at loudness 1, so 0.5 gives 0.35 + 0.65 * 0.5 =
  // 0.675. The loudness comes with the sound and is not worked out from the position: the points 5
  // to the right and 5 to the left differ in opacity.
  const Case cases[] = {{{0, 0, 5}, 1.0f, 0, 1.0f},
                        {{4, 0, 4}, 1.0f, 1, 1.0f},
                        {{5, 0, 0}, 0.5f, 2, 0.675f},
                        {{0, 0, -5}, 0.0f, 4, 0.35f},
                        {{-5, 0, 0}, 1.0f, 6, 1.0f}};
  for (const Case& c : cases) {
    HeardSound::Tell({.kind = Kind::Footsteps, .at = c.at, .loudness = c.loudness});
    Frames(1);
    ASSERT_TRUE(Shown(Steps()));
    EXPECT_EQ(Steps().text->text, "Footsteps");
    EXPECT_TRUE(Points(Steps(), c.eighth)) << c.eighth;
    EXPECT_FLOAT_EQ(Steps().text->alpha(), c.opacity) << c.eighth;
  }
  // With the frame already run after the last step, the caption is still up after 11 frames and
  // gone after 21.
  Frames(10);
  EXPECT_TRUE(Shown(Steps())) << "a moment without steps keeps the caption";
  Frames(10);
  EXPECT_FALSE(Shown(Steps()));
  EXPECT_FALSE(Shown(News()));
}

TEST_F(CaptionsTest, ADoorInViewNeedsNoWordsOneOutOfViewShowsWithItsArrowAndTicksAndPickupsShowAWhile) {
  HeardSound::Tell({.kind = Kind::DoorOpens, .at = Vec3(0, 0, 6)});
  Frames(1);
  EXPECT_FALSE(Shown(News())) << "the player sees it open";
  struct Case {
    HeardSound sound;
    const char* words;
    int eighth;  // -1: no arrow
  };
  // The order matters: the tick follows a door that had an arrow, so it also proves that the old
  // arrow is taken away. Each case comes one frame after the last, so newer words must replace the
  // older at once.
  const Case cases[] = {{{.kind = Kind::DoorOpens, .at = Vec3(0, 0, -6)}, "Door opens", 4},
                        {{.kind = Kind::DoorCloses, .at = Vec3(6, 0, 0)}, "Door shuts", 2},
                        {{.kind = Kind::Tick, .seconds = 3}, "Clock: 3", -1},
                        {{.kind = Kind::BookTaken}, "Book taken", -1},
                        {{.kind = Kind::ItemTaken}, "Item taken", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    HeardSound::Tell(c.sound);
    Frames(1);
    ASSERT_TRUE(Shown(News()));
    EXPECT_EQ(News().text->text, c.words);
    if (c.eighth < 0)
      EXPECT_FALSE(News().arrow->sceneObject().activeSelf());
    else
      EXPECT_TRUE(Points(News(), c.eighth));
  }
  // These waits bracket the two seconds: at sixty frames a second they end at 120 frames, between
  // the 101 and the 131 checked here.
  Frames(100);
  EXPECT_TRUE(Shown(News()));
  Frames(30);
  EXPECT_FALSE(Shown(News())) << "gone two seconds after";
}

TEST_F(CaptionsTest, SwitchedOffInTheSettingsTheyShowNothing) {
  HeardSound::Tell({.kind = Kind::Footsteps, .at = Vec3(0, 0, 5)});
  Frames(1);
  Press("settingsBtn");
  Press("captions");
  // No frame is stepped after the press, so the switch itself has to hide the line rather than
  // wait for its time to run out.
  EXPECT_FALSE(Shown(Steps())) << "what showed goes at once";
  HeardSound::Tell({.kind = Kind::Footsteps, .at = Vec3(0, 0, 5)});
  HeardSound::Tell({.kind = Kind::BookTaken});
  Frames(1);
  EXPECT_FALSE(Shown(Steps()));
  EXPECT_FALSE(Shown(News()));
}

TEST_F(CaptionsTest, AGameWaitingUnderTheMenusShowsNoneTillItGoesOn) {
  Press("playBtn");
  Press("storyMode");
  CloseModeTutorial(0);
  HeardSound::Tell({.kind = Kind::DoorCloses, .at = Vec3(0, 0, -6)});
  Frames(1);
  ASSERT_TRUE(Shown(News()));
  Press("homeBtn");
  // The door caption had most of its two seconds left, so it is the menu that hides it.
  EXPECT_FALSE(Shown(News()));
  Press("continueBtn");
  HeardSound::Tell({.kind = Kind::Footsteps, .at = Vec3(0, 0, 5)});
  Frames(1);
  EXPECT_TRUE(Shown(Steps()));
}

}  // namespace
