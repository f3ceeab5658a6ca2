#pragma once
// The pursuer of the game scene: Grandma with her agent, body and figure, her footsteps and her
// attack sound.

#include "engine/core/SceneObject.h"
#include "engine/navigation/NavAgent.h"
#include "game/gameplay/Grandma.h"

namespace app::scenes {

engine::SceneObject& BuildGrandma();
// Her walk, and her rest at a fair start, at the difficulty played at now.
void PaceGrandma(engine::NavAgent& agent, Grandma& grandma);

}  // namespace app::scenes
