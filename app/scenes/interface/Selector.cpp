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
engine::Button& CardButton(SceneObject& selector, const char* name, const char* title, const char* hint, Vec2 at) {
  constexpr float kHeight = 128.0f;
  engine::Button& button = MakeButton(selector, name, title, kCardFace, {560, kHeight}, at);
  SceneObject& face = button.sceneObject();
  UIBuilder::Place(*face.GetComponentInChildren<engine::Text>(), Vec2(0.5f), {530, 52}, {0, 26});
  UIBuilder::Place(MakeLabel(face, "Hint", hint, kSmallText, Faded(kPaper, 0.6f)), Vec2(0.5f), {530, 52}, {0, -28});
  engine::Image& rule = UIBuilder::MakeImage(face, "Rule", kEmber);
  UIBuilder::Place(rule, {0.0f, 0.5f}, {6, kHeight});
  rule.raycastTarget = false;
  return button;
}

void DifficultyCard(SceneObject& selector) {
  SceneObject& card = CardButton(selector, "difficulty", "", "", {-290, -236}).sceneObject();
  auto& difficulty = card.AddComponent<DifficultySwitch>();
  difficulty.name = card.GetComponentInChildren<engine::Text>();
  difficulty.hint = card.transform().Find("Hint")->sceneObject().GetComponent<engine::Text>();
}

}  // namespace

void BuildSelector(SceneObject& canvas, UIManager& menus) {
  SceneObject& selector = MakeVeil(canvas, "Selector", 0.7f);
  UIBuilder::Place(MakeTitle(selector, "Title", "CHOOSE A MODE", 54.0f), Vec2(0.5f), {1000, 70}, {0, 196});

  menus.levelMode = CardButton(selector, "levelMode", "LEVELS", "More each level, kept.", {-290, 84});
  menus.storyMode = CardButton(selector, "storyMode", "STORY", "Eight books, then out.", {290, 84});
  menus.noTimer = CardButton(selector, "noTimer", "FREE", "No clock and no end.", {-290, -76});
  menus.timer = CardButton(selector, "timer", "AGAINST THE CLOCK", "A countdown each sum.", {290, -76});
  menus.storyMode->onClick.Subscribe([&menus] { menus.SelectStory(); });

  DifficultyCard(selector);
  menus.backBtn = MakeButton(selector, "backBtn", "BACK", kQuiet, {560, 128}, {290, -236});
  selector.SetActive(false);
  menus.selector = &selector;
}

}  // namespace app::scenes
