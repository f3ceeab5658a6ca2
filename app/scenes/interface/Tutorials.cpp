/*
 * Builds the tutorial panels of the game modes and the how-to-play page, leaves them hidden and
 * hands them to UIManager through its panel and button members. The mode panels come from one
 * table, a card for each row, with DynamicText given the paragraph to write. The how-to-play card
 * holds two leaves in the same place, and its turn button shows one while hiding the other.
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

// One row of kModePages. The row's index also decides the panel's place in the UIManager lists, so
// moving a row changes which mode it explains.
struct ModePage {
  const char* title;
  const char* paragraph;  // "#" is level mode's book target
};

// In the order of UIManager::tutorialsPanel: story, no timer, with timer, level.
constexpr ModePage kModePages[] = {
    {"STORY",
     "Grandma is home, and the way out is locked with sums. Find eight books and finish the three sums in each, "
     "right or wrong. Bring the items the counter asks for too. When you hear her steps, run."},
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
    "with three sums. Finish enough books, carry the items a level asks for, and the front door is yours. If she "
    "catches you, get up and go on, or start the house over.";

constexpr const char* kControls =
    "Walk: the joystick, W A S D, the arrows or the left stick.\n"
    "Look: drag a finger or the mouse, or the right stick.\n"
    "Use what the red dot is on: the hand, Q or the south button.\n"
    "Run: the run button, hold Shift, or the east button.\n"
    "Pause: the house button, Escape or Start.";

// Gives the running text of both kinds of card one look. It sets no size or position: the caller
// has to place the result.
engine::Text& Body(SceneObject& parent, std::string name, std::string text) {
  return MakeLabel(parent, std::move(name), std::move(text), kSmallText, Faded(kPaper, 0.85f),
                   engine::TextAnchor::UpperLeft);
}

}  // namespace

void BuildModeTutorials(SceneObject& canvas, UIManager& menus) {
  for (std::size_t i = 0; i < std::size(kModePages); ++i) {
    const ModePage& page = kModePages[i];
    // The index goes into the object names too: the first row makes "Tutorial 0" with the button
    // "tutorialClose0". Renaming either breaks whatever finds it by name.
    SceneObject& panel = MakeVeil(canvas, "Tutorial " + std::to_string(i), 0.55f);
    SceneObject& card = MakeCard(panel, "Card", {1120, 540}, {0, -50});
    UIBuilder::Place(MakeTitle(card, "Title", page.title, 46.0f), {0.5f, 1.0f}, {1040, 64}, {0, -26});
    // Typed out anew each time the panel shows; its close button appears when the last letter is out.
    engine::Text& paragraph = Body(card, "Paragraph", "");
    UIBuilder::Place(paragraph, {0.5f, 1.0f}, {1040, 280}, {0, -98});
    paragraph.sceneObject().AddComponent<DynamicText>().text = page.paragraph;
    // The button is a child of the paragraph and anchored to its bottom edge, so it follows when
    // the paragraph is moved or resized.
    engine::Button& close = MakeButton(paragraph.sceneObject(), "tutorialClose" + std::to_string(i), "GOT IT", kEmber,
                                       {300, 110}, {0, -140}, {0.5f, 0.0f});
    panel.SetActive(false);
    // Both lists grow by one in each pass, so the same index finds a panel and its own close
    // button, provided the lists started out level.
    menus.tutorialsPanel.emplace_back(panel);
    menus.tutorialCloseBtns.emplace_back(close);
  }
}

// Two pages on one card, the house and the controls; the button at the bottom turns to the other.
void BuildHowToPlay(SceneObject& canvas, UIManager& menus) {
  SceneObject& page = MakeVeil(canvas, "How To Play", 0.8f);
  SceneObject& card = MakeCard(page, "Card", {1160, 560}, {0, -60});
  UIBuilder::Place(MakeTitle(card, "Title", "HOW TO PLAY", 46.0f), {0.5f, 1.0f}, {1080, 64}, {0, -22});
  SceneObject* sides[2] = {};
  // Both tuples deduce to an int and two const char*, and they must stay the same type for the
  // braced list to compile. The int says which slot of sides the leaf fills.
  for (const auto& [side, heading, body] :
       {std::tuple{0, "THE HOUSE", kHouse}, std::tuple{1, "THE CONTROLS", kControls}}) {
    // A leaf groups a heading with its text, so one SetActive switches both. The two leaves use
    // the same positions and would overlap if both were active.
    SceneObject& leaf = UIBuilder::MakeRect(card, heading).sceneObject();
    UIBuilder::Place(MakeBoldLabel(leaf, "Heading", heading, kSmallText, kEmber, engine::TextAnchor::UpperLeft),
                     {0.5f, 1.0f}, {1080, 48}, {0, -90});
    UIBuilder::Place(Body(leaf, "Text", body), {0.5f, 1.0f}, {1080, 280}, {0, -142});
    sides[side] = &leaf;
  }
  // The house shows first, which is why the button starts out reading CONTROLS.
  sides[1]->SetActive(false);
  engine::Button& turn = MakeButton(card, "tutorialTurn", "CONTROLS", kQuiet, {300, 110}, {170, 28}, {0.5f, 0.0f});
  const engine::Ref<engine::Text> turnLabel = turn.sceneObject().GetComponentInChildren<engine::Text>();
  turn.onClick.Subscribe(
      [house = engine::Ref<SceneObject>(sides[0]), controls = engine::Ref<SceneObject>(sides[1]), turnLabel] {
        // The house leaf's own active flag is the only record of which side shows. With the house
        // active, a press hides it, shows the controls and sets the label to THE HOUSE, the side
        // the next press brings back.
        const bool toControls = house->activeSelf();
        house->SetActive(!toControls);
        controls->SetActive(toControls);
        turnLabel->text = toControls ? "THE HOUSE" : "CONTROLS";
      });
  menus.tutorialBackBtn = MakeButton(card, "tutorialBackBtn", "BACK", kQuiet, {300, 110}, {-170, 28}, {0.5f, 0.0f});
  page.SetActive(false);
  menus.tutorial = &page;
}

}  // namespace app::scenes
