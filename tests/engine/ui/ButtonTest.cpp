/*
 * Taps and holds a button through simulated fingers and checks its clicks, its tint and its
 * handling of listeners that throw. The fixture subscribes a counter first, so listeners added by
 * a test are called after it.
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
  ButtonTest()
      : image(ImageAt("Button", {100, 100}, {300, 200})), button(image.sceneObject().AddComponent<engine::Button>()) {
    button.onClick.Subscribe([this] { ++clicks; });
  }

  // Declared before the button because the button is added to this image's object, and members are
  // initialised in this order.
  engine::Image& image;
  engine::Button& button;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenInteractable) {
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintsItsImageForPressedAndDisabled) {
  // Without a fade the tint reaches its full colour within the one frame that is run.
  button.colors.fadeDuration = 0.0f;
  Frames(1);
  EXPECT_EQ(image.tint, button.colors.normalColor);
  engine::Input::FingerDown(1, {200, 150});
  Frames(1);
  EXPECT_EQ(button.state(), engine::Button::State::Pressed);
  EXPECT_EQ(image.tint, button.colors.pressedColor);
  engine::Input::FingerUp(1, {200, 150});
  button.interactable = false;
  Frames(1);
  EXPECT_EQ(image.tint, button.colors.disabledColor);
}

TEST_F(ButtonTest, AListenerThatThrowsIsLoggedWithTheButtonAndTheOthersStillHear) {
  int after = 0;
  button.onClick.Subscribe([] { throw std::runtime_error("broken listener"); });
  button.onClick.Subscribe([&] { ++after; });
  engine::LogCapture log;
  Tap({200, 150});
  EXPECT_TRUE(log.Contains("exception in engine::Button.onClick listener on 'Button': broken listener"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(after, 1);
}

}  // namespace
