#include <string>

#include "app/scenes/ScreenWidgets.h"
#include "app/scenes/interface/InterfaceScreens.h"

namespace app::scenes {
namespace {

using engine::SceneObject;
using engine::UIBuilder;
using engine::Vec2;
using engine::Vec4;

constexpr Vec2 kBottom{0.5f, 0.0f};
constexpr Vec2 kAnswer{320, 110};

struct Panel {
  SceneObject& root;  // hidden until the game shows it
  SceneObject& card;
};

// A veil over the game and a card with a title and a line under it, below the banner.
Panel MakePanel(SceneObject& canvas, std::string name, const std::string& title, const std::string& line, Vec2 size) {
  SceneObject& root = MakeVeil(canvas, std::move(name), 0.55f);
  SceneObject& card = MakeCard(root, "Card", size, {0.0f, -50.0f});
  UIBuilder::Place(MakeTitle(card, "Title", title, 50.0f), {0.5f, 1.0f}, {size.x - 60.0f, 70}, {0, -30});
  UIBuilder::Place(MakeLabel(card, "Line", line, kSmallText, Faded(kPaper, 0.8f)), {0.5f, 1.0f}, {size.x - 80.0f, 150},
                   {0, -106});
  root.SetActive(false);
  return {root, card};
}

// The way on (right, ember) and giving up (left), side by side at the bottom of a card.
void Answers(SceneObject& card, const char* yesName, const char* yesLabel, const char* noName, Calculator& calculator,
             void (Calculator::*yes)(), void (Calculator::*no)()) {
  MakeButton(card, yesName, yesLabel, kEmber, kAnswer, {170, 40}, kBottom).onClick.Subscribe([&calculator, yes] {
    (calculator.*yes)();
  });
  MakeButton(card, noName, "GIVE UP", kQuiet, kAnswer, {-170, 40}, kBottom).onClick.Subscribe([&calculator, no] {
    (calculator.*no)();
  });
}

}  // namespace

void BuildPanels(SceneObject& canvas, Calculator& calculator, UIManager& menus) {
  const Panel revive = MakePanel(canvas, "Revive", "GRANDMA CAUGHT YOU",
                                 "Get up and keep looking after a short ad, or start the house over.", {900, 440});
  Answers(revive.card, "ReviveYes", "GET UP", "ReviveNo", calculator, &Calculator::Revive, &Calculator::NoRevive);
  calculator.revive = &revive.root;

  const Panel outOfTime = MakePanel(canvas, "Out Of Time", "TIME IS UP",
                                    "Take " + std::to_string(static_cast<int>(calculator.time)) +
                                        " more seconds for this sum after a short ad, or start the house over.",
                                    {900, 440});
  Answers(outOfTime.card, "OutOfTimeYes", "MORE TIME", "OutOfTimeNo", calculator, &Calculator::ReviveOutOfTime,
          &Calculator::NoReviveOutOfTime);
  calculator.outOfTime = &outOfTime.root;

  // Next level only shows in level mode, on the right; the way back on the left.
  const Panel victory = MakePanel(canvas, "Victory", "YOU GOT OUT",
                                  "The last sum is done and the front door gives. Grandma stays behind.", {900, 440});
  menus.nextLevel = MakeButton(victory.card, "nextLevel", "NEXT LEVEL", kEmber, kAnswer, {170, 40}, kBottom);
  menus.victoryBack = MakeButton(victory.card, "victoryBack", "MAIN MENU", kQuiet, kAnswer, {-170, 40}, kBottom);
  calculator.victory = &victory.root;
}

}  // namespace app::scenes
