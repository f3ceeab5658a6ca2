#pragma once
// The player of the game scene: his body with Player and InputManager, the look rig with the
// camera, the torch and the listener, standing at the first spawn point until he warps.

#include "app/scenes/house/HouseBuilder.h"
#include "app/scenes/interface/GameInterface.h"
#include "engine/core/SceneObject.h"

namespace app::scenes {

engine::SceneObject& BuildPlayer(const House& house, GameInterface& ui);

}  // namespace app::scenes
