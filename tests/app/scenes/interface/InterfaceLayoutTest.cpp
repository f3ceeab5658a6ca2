// Every screen of the interface at the three shapes of phone the game is made for: each control
// at least 9 mm across on a 6-inch screen, on the screen and clear of the other controls of its
// screen, and nothing of any screen under the banner at the top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/services/AdScreen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "framework/services/HouseAdsView.h"
#include "support/InterfaceFixture.h"

namespace {

using engine::Rect;

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"Wide16by9", 1280, 720}, {"Square4by3", 1024, 768}, {"Tall19p5by9", 1560, 720}};

// 9 mm on a 6-inch screen of this shape, in its pixels.
float NineMillimetres(const Shape& shape) {
  const float longSide = static_cast<float>(std::max(shape.width, shape.height));
  const float shortSide = static_cast<float>(std::min(shape.width, shape.height));
  const float shortInches = 6.0f / std::sqrt(1.0f + (longSide / shortSide) * (longSide / shortSide));
  return 9.0f / 25.4f / shortInches * shortSide;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.5f;  // a pixel's rounding
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

Rect RectOf(const engine::Component& element) {
  return element.GetComponent<engine::RectTransform>()->ScreenRect().rect;
}

struct Control {
  std::string name;
  Rect rect;
};

class InterfaceLayoutTest : public testsupport::InterfaceFixture, public testing::WithParamInterface<Shape> {
 protected:
  // Every screen the player sees at once, by its root: its controls are shown together.
  std::vector<std::pair<std::string, engine::SceneObject*>> Screens() {
    std::vector<std::pair<std::string, engine::SceneObject*>> screens = {
        {"main menu", menus().mainMenu.get()},   {"selector", menus().selector.get()},
        {"how to play", menus().tutorial.get()}, {"play screen", engine::FindByName("Play Screen")},
        {"revive", calculator().revive.get()},   {"out of time", calculator().outOfTime.get()},
        {"victory", calculator().victory.get()}, {"calculator", calculator().root.get()}};
    for (std::size_t i = 0; i < menus().tutorialsPanel.size(); ++i)
      screens.emplace_back("mode tutorial " + std::to_string(i), menus().tutorialsPanel[i].get());
    return screens;
  }

  // What a finger presses on a screen: its buttons and its joystick, hidden or not.
  static std::vector<Control> ControlsOf(const engine::SceneObject& screen) {
    std::vector<Control> controls;
    for (const engine::Button* button : screen.GetComponentsInChildren<engine::Button>(true))
      controls.push_back({button->sceneObject().name, RectOf(*button)});
    for (const engine::Joystick* joystick : screen.GetComponentsInChildren<engine::Joystick>(true))
      controls.push_back({joystick->sceneObject().name, RectOf(*joystick)});
    return controls;
  }

  // The banner the house ads put at the top, as their own canvas scales it.
  Rect Banner() {
    const float scale = engine::UIBuilder::MakeCanvas("Ads", false).scaleFactor();
    const engine::Vec2 size = engine::AdScreen::Banner{}.size * Pelk::HouseAdsView::kUnitsPerDp * scale;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return {{(w - size.x) * 0.5f, h - size.y}, {(w + size.x) * 0.5f, h}};
  }
};

TEST_P(InterfaceLayoutTest, EveryControlIsLargeOnScreenAndClearOfTheOthersAndNothingIsUnderTheBanner) {
  const Shape& shape = GetParam();
  engine::Screen::Resize(shape.width, shape.height);
  const Rect screen{{0.0f, 0.0f}, {static_cast<float>(shape.width), static_cast<float>(shape.height)}};
  const Rect banner = Banner();
  const float minimum = NineMillimetres(shape);

  for (const auto& [name, root] : Screens()) {
    SCOPED_TRACE(name);
    ASSERT_NE(root, nullptr);
    const std::vector<Control> controls = ControlsOf(*root);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const Control& control = controls[i];
      EXPECT_GE(std::min(control.rect.size().x, control.rect.size().y), minimum) << control.name;
      EXPECT_TRUE(Inside(control.rect, screen)) << control.name;
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(Overlap(control.rect, controls[j].rect)) << control.name << " and " << controls[j].name;
    }
    // Everything drawn stays on the screen; only what covers it all (a veil) reaches under the banner.
    for (const engine::Graphic* graphic : root->GetComponentsInChildren<engine::Graphic>(true)) {
      const Rect rect = RectOf(*graphic);
      EXPECT_TRUE(Inside(rect, screen)) << graphic->sceneObject().name;
      if (!Inside(screen, rect)) {
        EXPECT_FALSE(Overlap(rect, banner)) << graphic->sceneObject().name;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, InterfaceLayoutTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
