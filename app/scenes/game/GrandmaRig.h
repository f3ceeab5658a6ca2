#pragma once
// The pursuer of the game scene: Grandma with her agent, body and figure, her footsteps and her
// attack sound.

#include "engine/core/SceneObject.h"

namespace app::scenes {

engine::SceneObject& BuildGrandma();

}  // namespace app::scenes
