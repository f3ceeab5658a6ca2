#pragma once
// The calculator screen: the question, the typed answer, the keypad (Key0..Key9, KeyMinus,
// KeyClear, KeySubmit, also typed on a keyboard or pressed with a controller), the three marks,
// the countdown, and Tally, the calculator's figure, who talks at each answer. Built once, under
// the persisting interface's canvas, for a canvas of 1280x720 reference pixels; it fits at 4:3,
// 16:9 and 19.5:9 below the banner's strip.

#include "engine/core/SceneObject.h"
#include "game/gameplay/Calculator.h"

namespace app::scenes {

// Builds the screen under `canvas`, inactive, and gives `calculator` its screen (root,
// questDisplayText, userAnswerText, timeCounter, timerGroup, checkMarks, animator) and the
// shipped question bank.
void BuildCalculatorScreen(engine::SceneObject& canvas, Calculator& calculator);

}  // namespace app::scenes
