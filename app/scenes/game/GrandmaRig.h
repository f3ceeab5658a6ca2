#pragma once
// The pursuer of the game scene: Grandma with her agent, body and figure, her footsteps and her
// attack sound.

#include "engine/core/SceneObject.h"
#include "engine/navigation/NavAgent.h"

namespace app::scenes {

engine::SceneObject& BuildGrandma();
// Her walk at the difficulty played at now.
void PaceGrandma(engine::NavAgent& agent);

}  // namespace app::scenes
