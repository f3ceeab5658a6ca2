#include "app/scenes/interface/CalculatorScreen.h"

#include "engine/ui/UIBuilder.h"

namespace app::scenes {

// Only the hidden root for now: the screen itself comes with the calculator's own branch.
void BuildCalculatorScreen(engine::SceneObject& canvas, Calculator& calculator) {
  engine::SceneObject& root = engine::UIBuilder::MakeRect(canvas, "Calculator Screen").sceneObject();
  root.SetActive(false);
  calculator.root = &root;
}

}  // namespace app::scenes
