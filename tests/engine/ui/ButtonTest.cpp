/*
 * Drives a button with simulated fingers and checks its clicks, its tint and how it deals with a
 * failing listener. The fixture puts the button on an image from (100, 100) to (300, 200), so the
 * touches at (200, 150) land in its middle.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/UIFixture.h"

namespace {

using engine::Vec2;

class ButtonTest : public testsupport::UIFixture {
 protected:
  // image_ must stay declared before button_: members are initialised in that order, and the
  // button is added to the image's object.
  ButtonTest()
      : image_(ImageAt("Button", {100, 100}, {300, 200})),
        button_(image_.sceneObject().AddComponent<engine::Button>()) {
    button_.onClick.Subscribe([this] { ++clicks_; });
  }

  engine::Image& image_;
  engine::Button& button_;
  int clicks_ = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenInteractable) {
  Tap({200, 150});
  EXPECT_EQ(clicks_, 1);
  button_.interactable = false;
  Tap({200, 150});
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, TintsItsImageForPressedAndDisabled) {
  // Without a fade the tint reaches its target within the one frame each step runs.
  button_.colors.fadeDuration = 0.0f;
  Frames(1);
  EXPECT_EQ(image_.tint, button_.colors.normalColor);
  engine::Input::FingerDown(1, {200, 150});
  Frames(1);
  EXPECT_EQ(button_.state(), engine::Button::State::Pressed);
  EXPECT_EQ(image_.tint, button_.colors.pressedColor);
  engine::Input::FingerUp(1, {200, 150});
  button_.interactable = false;
  Frames(1);
  EXPECT_EQ(image_.tint, button_.colors.disabledColor);
}

TEST_F(ButtonTest, AListenerThatThrowsIsLoggedWithTheButtonAndTheOthersStillHear) {
  int after = 0;
  // Subscribed between the constructor's listener and the counter below, so both an earlier and a
  // later one are shown to survive the exception.
  button_.onClick.Subscribe([] { throw std::runtime_error("broken listener"); });
  button_.onClick.Subscribe([&] { ++after; });
  engine::LogCapture log;
  Tap({200, 150});
  EXPECT_TRUE(log.Contains("exception in engine::Button.onClick listener on 'Button': broken listener"));
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(after, 1);
}

}  // namespace
