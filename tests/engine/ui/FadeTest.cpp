/*
 * Fades an image's alpha and checks the value after a number of frames, each 1/60 s of game time.
 * It covers a paused clock, a fade replaced by an instant one and an image destroyed midway.
 */
#include <gtest/gtest.h>

#include "engine/ui/Fade.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "support/UIFixture.h"

namespace {

class FadeTest : public testsupport::UIFixture {
 protected:
  engine::Image& image = ImageAt("Blood", {0, 0}, {10, 10});
};

TEST_F(FadeTest, FadesOverItsDurationOnGameTime) {
  image.alpha(0.0f);
  engine::Fade::Alpha(image, 1.0f, 0.5f);
  // 15 frames are 0.25 s, half of the duration.
  Frames(15);
  EXPECT_NEAR(image.alpha(), 0.5f, 1e-3f);
  engine::Time::scale(0.0f);
  Frames(10);
  EXPECT_NEAR(image.alpha(), 0.5f, 1e-3f);
  engine::Time::scale(1.0f);
  // With the first 15 this makes 35 frames, past the 30 the fade needs.
  Frames(20);
  EXPECT_FLOAT_EQ(image.alpha(), 1.0f);
  EXPECT_FALSE(engine::Fade::Running(image));
}

TEST_F(FadeTest, ZeroDurationAppliesAtOnceAndReplacesARunningFade) {
  image.alpha(0.0f);
  engine::Fade::Alpha(image, 1.0f, 0.5f);
  Frames(10);
  engine::Fade::Alpha(image, 0.0f, 0.0f);
  EXPECT_EQ(image.alpha(), 0.0f);
  // Long enough for the replaced fade to have finished, had it still been running.
  Frames(30);
  EXPECT_EQ(image.alpha(), 0.0f);
}

TEST_F(FadeTest, AFadeOfADestroyedImageIsDropped) {
  engine::Fade::Alpha(image, 0.0f, 1.0f);
  engine::Destroy(&image.sceneObject());
  Frames(3);
  EXPECT_FALSE(engine::Fade::Running(image));
}

}  // namespace
