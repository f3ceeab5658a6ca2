// Every screen of the interface at the three shapes of phone the game is made for: each control
// at least 9 mm across on a 6-inch screen, on the screen and clear of the other controls of its
// screen, every text with capitals at least 2.2 mm high and within its rectangle, and nothing of
// any screen under the banner at the top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/interface/TurnPhonePage.h"
#include "engine/platform/Screen.h"
#include "engine/services/AdScreen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/services/HouseAdsView.h"
#include "game/screens/Captions.h"
#include "game/screens/DynamicText.h"
#include "support/InterfaceFixture.h"

namespace {

using engine::Rect;

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"Wide16by9", 1280, 720}, {"Square4by3", 1024, 768}, {"Tall19p5by9", 1560, 720}};

// `mm` millimetres on a 6-inch screen of this shape, in its pixels.
float Millimetres(const Shape& shape, float mm) {
  const float longSide = static_cast<float>(std::max(shape.width, shape.height));
  const float shortSide = static_cast<float>(std::min(shape.width, shape.height));
  const float shortInches = 6.0f / std::sqrt(1.0f + (longSide / shortSide) * (longSide / shortSide));
  return mm / 25.4f / shortInches * shortSide;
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
        {"victory", calculator().victory.get()}, {"calculator", calculator().root.get()},
        {"settings", menus().settings.get()},    {"reset question", menus().resetQuestion.get()},
        {"keys", menus().keysPage.get()}};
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
    for (const engine::Slider* slider : screen.GetComponentsInChildren<engine::Slider>(true))
      controls.push_back({slider->sceneObject().name, RectOf(*slider)});
    return controls;
  }

  // A text's capitals in pixels, and whether its words fit its rectangle (the whole paragraph of
  // one that is typed out).
  struct Print {
    float capitals;
    bool fits;
  };
  static Print PrintOf(engine::Text& text) {
    const engine::ScreenLayout layout = text.GetComponent<engine::RectTransform>()->ScreenRect();
    const int pixels = std::max(1, static_cast<int>(std::lround(text.fontSize * layout.scale.y)));
    const DynamicText* typed = text.GetComponent<DynamicText>();
    const std::string before = text.text;
    if (typed) text.text = typed->text;
    const std::vector<std::u32string> lines = text.Lines(layout.rect.size().x, pixels);
    text.text = before;
    engine::Font& font = *text.font;
    const engine::Glyph& capital = font.GetGlyph(U'H', pixels);
    constexpr float kSlack = 1.0f;
    bool fits = true;
    for (const std::u32string& line : lines) fits = fits && font.Measure(line, pixels) <= layout.rect.size().x + kSlack;
    const float block = font.LineHeight(pixels) * text.lineSpacing * static_cast<float>(lines.size() - 1) +
                        font.Ascent(pixels) - font.Descent(pixels);
    return {capital.max.y - capital.min.y, fits && block <= layout.rect.size().y + kSlack};
  }

  // The controls of `root` 9 mm or more across, on the screen and clear of each other; its texts
  // readable and within their rectangles; all of it on the screen, and clear of the banner but
  // what covers the whole screen (a veil).
  void CheckScreen(const engine::SceneObject& root) {
    const Shape& shape = GetParam();
    const Rect screen{{0.0f, 0.0f}, {static_cast<float>(shape.width), static_cast<float>(shape.height)}};
    const Rect banner = Banner();
    const std::vector<Control> controls = ControlsOf(root);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const Control& control = controls[i];
      EXPECT_GE(std::min(control.rect.size().x, control.rect.size().y), Millimetres(shape, 9.0f)) << control.name;
      EXPECT_TRUE(Inside(control.rect, screen)) << control.name;
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(Overlap(control.rect, controls[j].rect)) << control.name << " and " << controls[j].name;
    }
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true)) {
      const Print print = PrintOf(*text);
      EXPECT_GE(print.capitals, Millimetres(shape, 2.2f)) << text->sceneObject().name << " '" << text->text << "'";
      EXPECT_TRUE(print.fits) << text->sceneObject().name << " '" << text->text << "' overflows";
    }
    for (const engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>(true)) {
      const Rect rect = RectOf(*graphic);
      EXPECT_TRUE(Inside(rect, screen)) << graphic->sceneObject().name;
      if (!Inside(screen, rect)) {
        EXPECT_FALSE(Overlap(rect, banner)) << graphic->sceneObject().name;
      }
    }
  }

  // The banner the house ads put at the top, as their own canvas scales it.
  Rect Banner() {
    const float scale = engine::UIBuilder::MakeCanvas("Ads", false).scaleFactor();
    const engine::Vec2 size = engine::AdScreen::Banner{}.size * Pelk::HouseAdsView::kUnitsPerDp * scale;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return {{(w - size.x) * 0.5f, h - size.y}, {(w + size.x) * 0.5f, h}};
  }
};

TEST_P(InterfaceLayoutTest, EveryControlIsLargeEveryTextReadableAndNothingIsUnderTheBanner) {
  engine::Screen::Resize(GetParam().width, GetParam().height);
  for (const auto& [name, root] : Screens()) {
    SCOPED_TRACE(name);
    ASSERT_NE(root, nullptr);
    CheckScreen(*root);
  }
}

// The captions lie along the bottom edge clear of every control of the play screen and of the
// calculator's keypad, where they show over both; readable, as every text is.
TEST_P(InterfaceLayoutTest, TheCaptionsCoverNoControlOfThePlayScreenOrTheKeypad) {
  const Shape& shape = GetParam();
  engine::Screen::Resize(shape.width, shape.height);
  std::vector<Control> controls = ControlsOf(*engine::FindByName("Play Screen"));
  for (const Control& key : ControlsOf(*calculator().root)) controls.push_back(key);
  const Captions& captions = *engine::FindObjectOfType<Captions>();
  for (const Captions::Line* line : {&captions.steps, &captions.news}) {
    const Rect rect = RectOf(*line->root->GetComponent<engine::Image>());
    for (const Control& control : controls)
      EXPECT_FALSE(Overlap(rect, control.rect)) << line->root->name << " and " << control.name;
    const Print print = PrintOf(*line->text);
    EXPECT_GE(print.capitals, Millimetres(shape, 2.2f));
    line->text->text = "Door opens";  // the longest of its words
    EXPECT_TRUE(PrintOf(*line->text).fits);
  }
}

// The page over a held game in a screen taller than wide, at the upright shapes of a 6-inch phone.
class UprightLayoutTest : public InterfaceLayoutTest {};

TEST_P(UprightLayoutTest, TheTurnPhonePageReadsAndFitsOnTheScreenClearOfTheBanner) {
  engine::Screen::Resize(GetParam().width, GetParam().height);
  CheckScreen(*engine::FindObjectOfType<app::scenes::TurnPhonePage>()->page);
}

INSTANTIATE_TEST_SUITE_P(Shapes, InterfaceLayoutTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

constexpr Shape kUprightShapes[] = {{"Upright9by16", 1080, 1920}, {"Upright9by19p5", 720, 1560}};
INSTANTIATE_TEST_SUITE_P(Shapes, UprightLayoutTest, testing::ValuesIn(kUprightShapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
