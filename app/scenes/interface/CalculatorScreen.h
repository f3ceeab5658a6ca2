#pragma once
// The calculator screen under a canvas of the persisting interface: the question, the typed
// answer, the keypad, the three marks, the timer group and the calculator figure. It sets every
// screen field of `calculator` it builds, `root` first; the screen starts hidden.

#include "engine/core/SceneObject.h"
#include "game/gameplay/Calculator.h"

namespace app::scenes {

void BuildCalculatorScreen(engine::SceneObject& canvas, Calculator& calculator);

}  // namespace app::scenes
