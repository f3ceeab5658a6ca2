#pragma once
// The pursuer of the game scene: Grandma with her agent, body and figure, her footsteps and her
// attack sound, starting at the far end of the house from where the player may start.

#include "app/scenes/house/HouseBuilder.h"
#include "engine/core/SceneObject.h"

namespace app::scenes {

engine::SceneObject& BuildGrandma(const House& house);

}  // namespace app::scenes
