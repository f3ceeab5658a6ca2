/*
 * Builds the screen where the player picks a mode: four cards in two rows of two, and a way back.
 * ModeButton makes each card from an ordinary button, and BuildSelector stores the buttons and the
 * hidden root in the UIManager. Story mode gets its click handler here.
 */
#include "app/scenes/ScreenWidgets.h"
#include "app/scenes/interface/InterfaceScreens.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::UIBuilder;
using engine::Vec2;
using engine::Vec4;

const Vec4 kCardFace{0.11f, 0.09f, 0.08f, 0.94f};

// A mode's button: its name, and a line under it on what the mode asks.
engine::Button& ModeButton(SceneObject& selector, const char* name, const char* title, const char* hint, Vec2 at) {
  engine::Button& button = MakeButton(selector, name, title, kCardFace, {500, 150}, at);
  SceneObject& face = button.sceneObject();
  // The title moves up to leave room for the hint. It is looked up before the hint is added, so
  // the hint can't be the text that is found.
  UIBuilder::Place(*face.GetComponentInChildren<engine::Text>(), Vec2(0.5f), {460, 50}, {0, 24});
  UIBuilder::Place(MakeLabel(face, "Hint", hint, 21.0f, Faded(kPaper, 0.6f)), Vec2(0.5f), {460, 36}, {0, -26});
  engine::Image& rule = UIBuilder::MakeImage(face, "Rule", kEmber);
  UIBuilder::Place(rule, {0.0f, 0.5f}, {6, 150});
  // The strip lies on the button's left edge; without this it could take a touch meant for the
  // button.
  rule.raycastTarget = false;
  return button;
}

}  // namespace

void BuildSelector(SceneObject& canvas, UIManager& menus) {
  SceneObject& selector = MakeVeil(canvas, "Selector", 0.7f);
  UIBuilder::Place(MakeTitle(selector, "Title", "CHOOSE A MODE", 54.0f), Vec2(0.5f), {1000, 70}, {0, 196});

  // Cards are 500 by 150, so columns at -265 and 265 leave 30 units between them, and rows at 50
  // and -120 leave 20.
  menus.levelMode =
      ModeButton(selector, "levelMode", "LEVELS", "Each level asks for more. Progress is kept.", {-265, 50});
  menus.storyMode = ModeButton(selector, "storyMode", "STORY", "Eight books and the way out.", {265, 50});
  menus.noTimer = ModeButton(selector, "noTimer", "FREE", "No clock and no end, in a colder light.", {-265, -120});
  menus.timer = ModeButton(selector, "timer", "AGAINST THE CLOCK", "Every sum on a countdown.", {265, -120});
  menus.storyMode->onClick.Subscribe([&menus] { menus.SelectStory(); });

  menus.backBtn = MakeButton(selector, "backBtn", "BACK", kQuiet, {260, 110}, {0, -278});
  selector.SetActive(false);
  menus.selector = &selector;
}

}  // namespace app::scenes
