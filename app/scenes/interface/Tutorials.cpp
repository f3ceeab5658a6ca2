/*
 * Builds the tutorial screens: one page for each mode, shown with a text that DynamicText fills
 * in, and a How To Play page with two fixed columns. The mode pages come from one table, and their
 * panels and close buttons go into two lists of the UIManager in the table's order. How To Play
 * gives the manager its root and its back button. Each screen is built hidden.
 */
#include <string>

#include "app/scenes/ScreenWidgets.h"
#include "app/scenes/interface/InterfaceScreens.h"
#include "game/screens/DynamicText.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::UIBuilder;
using engine::Vec2;
using engine::Vec4;

// One row of the table below. The strings are literals, so the pointers stay valid for the whole
// run.
struct ModePage {
  const char* title;
  const char* paragraph;  // "#" is level mode's book target
};

// In the order of UIManager::tutorialsPanel: story, no timer, with timer, level.
constexpr ModePage kModePages[] = {
    {"STORY",
     "Grandma is home, and the way out is locked with sums. Find eight books and finish the three sums in each, "
     "right or wrong. If the item counter shows, bring what it asks for too. When you hear her steps, run."},
    {"FREE",
     "No way out tonight, and no clock. Only a book with three right answers counts. Walk the house, take your "
     "time, and keep an ear open for her."},
    {"AGAINST THE CLOCK",
     "Every sum has its seconds, counting down. When they run out, take more time or start over. Only a book with "
     "three right answers counts, so be quick, and be right."},
    {"LEVELS",
     "Books to finish for this level: #. Carry the items it asks for too. Each level asks for more and starts you "
     "somewhere new, and your progress is kept."},
};

constexpr const char* kHouse =
    "Grandma is home, and every way out is locked with sums. Books lie about the house: each opens the calculator "
    "with three sums. Finish enough books, carry the items a level asks for, and the front door is yours.\n\n"
    "If she catches you, get up and go on, or start the house over.";

constexpr const char* kControls =
    "Walk: the joystick, W A S D, the arrows or the left stick.\n"
    "Look: drag a finger or the mouse, or the right stick.\n"
    "Use what the reticle is on: the hand, Q or the south button.\n"
    "Run: the run button or the east button.\n"
    "Sums: the keypad, or the digits, minus, Backspace and Enter.";

// Running text that starts at the top left of its box, with looser lines than the default label.
// Callers place it themselves and may change the font size afterwards, as the mode pages do.
engine::Text& Body(SceneObject& parent, std::string name, std::string text) {
  engine::Text& body =
      MakeLabel(parent, std::move(name), std::move(text), 22.0f, Faded(kPaper, 0.85f), engine::TextAnchor::UpperLeft);
  body.lineSpacing = 1.15f;
  return body;
}

}  // namespace

// Panel i and close button i belong to the same page, because both lists grow once in each turn of
// the loop. A row moved in the table moves both, and whoever picks a panel by index must follow.
void BuildModeTutorials(SceneObject& canvas, UIManager& menus) {
  for (std::size_t i = 0; i < std::size(kModePages); ++i) {
    const ModePage& page = kModePages[i];
    SceneObject& panel = MakeVeil(canvas, "Tutorial " + std::to_string(i), 0.55f);
    SceneObject& card = MakeCard(panel, "Card", {860, 440}, {0, -20});
    UIBuilder::Place(MakeTitle(card, "Title", page.title, 46.0f), {0.5f, 1.0f}, {780, 64}, {0, -36});
    // Typed out anew each time the panel shows; its close button appears when the last letter is out.
    engine::Text& paragraph = Body(card, "Paragraph", "");
    paragraph.fontSize = 26.0f;
    UIBuilder::Place(paragraph, {0.5f, 1.0f}, {760, 150}, {0, -116});
    // The label itself starts empty; the page's text goes to the component, "#" included.
    paragraph.sceneObject().AddComponent<DynamicText>().text = page.paragraph;
    // The button is a child of the paragraph and hangs from its bottom edge. The paragraph ends
    // 266 units below the card's top, and 144 more puts the button's foot at 410 of the card's
    // 440, which leaves 30 below it.
    engine::Button& close = MakeButton(paragraph.sceneObject(), "tutorialClose" + std::to_string(i), "GOT IT", kEmber,
                                       {300, 110}, {0, -144}, {0.5f, 0.0f});
    panel.SetActive(false);
    menus.tutorialsPanel.emplace_back(panel);
    menus.tutorialCloseBtns.emplace_back(close);
  }
}

void BuildHowToPlay(SceneObject& canvas, UIManager& menus) {
  SceneObject& page = MakeVeil(canvas, "How To Play", 0.8f);
  SceneObject& card = MakeCard(page, "Card", {1060, 540}, {0, -30});
  UIBuilder::Place(MakeTitle(card, "Title", "HOW TO PLAY", 46.0f), {0.5f, 1.0f}, {980, 64}, {0, -34});
  // The side only sets the sign of the column's offset. Centres at -252 and 252 with boxes 460
  // wide leave 44 units between the columns.
  for (const auto& [side, heading, body] :
       {std::tuple{-1.0f, "THE HOUSE", kHouse}, std::tuple{1.0f, "THE CONTROLS", kControls}}) {
    const Vec2 column{side * 252.0f, 0.0f};
    UIBuilder::Place(MakeBoldLabel(card, heading, heading, 22.0f, kEmber, engine::TextAnchor::UpperLeft), {0.5f, 1.0f},
                     {460, 30}, column + Vec2(0, -112));
    // The heading starts at -112 and is 30 high, so the text begins 8 units below it. The heading
    // also gives both objects their names.
    UIBuilder::Place(Body(card, std::string(heading) + " Text", body), {0.5f, 1.0f}, {460, 240},
                     column + Vec2(0, -150));
  }
  menus.tutorialBackBtn = MakeButton(card, "tutorialBackBtn", "BACK", kQuiet, {260, 110}, {0, 28}, {0.5f, 0.0f});
  page.SetActive(false);
  menus.tutorial = &page;
}

}  // namespace app::scenes
