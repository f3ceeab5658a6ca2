#pragma once
// The pursuer of the game scene: Grandma with her agent, body and figure, her footsteps and her
// attack sound.

#include "app/scenes/house/HouseBuilder.h"

namespace app::scenes {

void BuildGrandma(const House& house);

}  // namespace app::scenes
