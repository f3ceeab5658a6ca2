/*
 * Builds the page where a mode and a difficulty are chosen, hidden, and stores its buttons in the
 * UIManager. Cards share one builder, which turns a plain button into a title, a hint and an ember
 * rule. Only the story card gets its click handler here.
 */
#include "app/scenes/ScreenWidgets.h"
#include "app/scenes/interface/DifficultySwitch.h"
#include "app/scenes/interface/InterfaceScreens.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::UIBuilder;
using engine::Vec2;
using engine::Vec4;

// A card of the selector: its name, and a line under it on what it means.
engine::Button& CardButton(SceneObject& selector, const char* name, const char* title, const char* hint, Vec2 at,
                           float height = 150.0f) {
  engine::Button& button = MakeButton(selector, name, title, kCardFace, {500, height}, at);
  SceneObject& face = button.sceneObject();
  // The texts shift with the height: at 150 the title goes 25 up and the hint 26 down, at 110
  // about 18 and 19.
  const float gap = height / 6.0f;
  // The button's own text is moved up to make room. It is looked up before the hint is added,
  // while it is the text MakeButton made.
  UIBuilder::Place(*face.GetComponentInChildren<engine::Text>(), Vec2(0.5f), {460, 50}, {0, gap});
  UIBuilder::Place(MakeLabel(face, "Hint", hint, 21.0f, Faded(kPaper, 0.6f)), Vec2(0.5f), {460, 36}, {0, -gap - 1.0f});
  engine::Image& rule = UIBuilder::MakeImage(face, "Rule", kEmber);
  UIBuilder::Place(rule, {0.0f, 0.5f}, {6, height});
  // The rule lies on the button's left edge and must not take touches from it.
  rule.raycastTarget = false;
  return button;
}

void DifficultyCard(SceneObject& selector) {
  // Both texts start empty and are handed to DifficultySwitch below.
  SceneObject& card = CardButton(selector, "difficulty", "", "", {-265, -278}, 110.0f).sceneObject();
  auto& difficulty = card.AddComponent<DifficultySwitch>();
  difficulty.name = card.GetComponentInChildren<engine::Text>();
  // The hint is found by the name CardButton gives it, so the two names must change together.
  difficulty.hint = card.transform().Find("Hint")->sceneObject().GetComponent<engine::Text>();
}

}  // namespace

void BuildSelector(SceneObject& canvas, UIManager& menus) {
  SceneObject& selector = MakeVeil(canvas, "Selector", 0.7f);
  UIBuilder::Place(MakeTitle(selector, "Title", "CHOOSE A MODE", 54.0f), Vec2(0.5f), {1000, 70}, {0, 196});

  menus.levelMode =
      CardButton(selector, "levelMode", "LEVELS", "Each level asks for more. Progress is kept.", {-265, 50});
  menus.storyMode = CardButton(selector, "storyMode", "STORY", "Eight books and the way out.", {265, 50});
  menus.noTimer = CardButton(selector, "noTimer", "FREE", "No clock and no end, in a colder light.", {-265, -120});
  menus.timer = CardButton(selector, "timer", "AGAINST THE CLOCK", "Every sum on a countdown.", {265, -120});
  menus.storyMode->onClick.Subscribe([&menus] { menus.SelectStory(); });

  DifficultyCard(selector);
  // It has the size of the difficulty card beside it: centres 530 apart and 500 wide, with 30
  // units between.
  menus.backBtn = MakeButton(selector, "backBtn", "BACK", kQuiet, {500, 110}, {265, -278});
  selector.SetActive(false);
  menus.selector = &selector;
}

}  // namespace app::scenes
