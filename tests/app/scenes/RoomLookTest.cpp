/*
 * Drives the room view with one simulated finger, running a frame after each press, move and
 * release so that every phase is seen, then reads the resulting angles.
 */
#include <gtest/gtest.h>

#include "app/scenes/RoomLook.h"
#include "support/UIFixture.h"

namespace {

class RoomLookTest : public testsupport::UIFixture {
 protected:
  RoomLookTest() {
    eye = &engine::CreateObject("Eye").AddComponent<app::scenes::RoomLook>();
    ImageAt("Button", {0, 0}, {100, 100});
    Frames(1);
  }
  void Drag(engine::Vec2 from, engine::Vec2 by) {
    engine::Input::FingerDown(1, from);
    Frames(1);
    engine::Input::FingerMove(1, from + by);
    Frames(1);
    engine::Input::FingerUp(1, from + by);
    Frames(1);
  }

  app::scenes::RoomLook* eye = nullptr;
};

TEST_F(RoomLookTest, DraggingTurnsTheViewRightAndUpWithinItsPitchLimit) {
  Drag({600, 300}, {100, 0});
  EXPECT_FLOAT_EQ(eye->angles.x, 100 * eye->degreesPerPixel);
  Drag({600, 300}, {0, 50});  // dragging up looks up: a negative pitch
  EXPECT_FLOAT_EQ(eye->angles.y, -50 * eye->degreesPerPixel);
  // Far more than the limit allows, so the pitch must stop at the limit exactly.
  Drag({600, 100}, {0, 5000});
  EXPECT_FLOAT_EQ(eye->angles.y, -eye->maxPitch);
  // The angles change at once, while the transform is given time to settle on them.
  Frames(120);
  EXPECT_NEAR(eye->transform().localEulerAngles().y, 100 * eye->degreesPerPixel, 0.01f);
}

TEST_F(RoomLookTest, ADragThatStartsOnTheUIDoesNotTurnTheView) {
  Drag({50, 50}, {300, 0});
  EXPECT_FLOAT_EQ(eye->angles.x, 0.0f);
}

}  // namespace
