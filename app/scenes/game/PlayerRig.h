#pragma once
// The player of the game scene: his body (tag "Player", on a physics layer of its own) with
// Player, InputManager, a rigid body, a capsule and the footsteps' source; and the look rig
// "Main Camera" with the camera, the torch and the listener. He stands at the first spawn point
// until he warps on his first frame. The tuning is the README's "Feel".

#include "app/scenes/house/HouseBuilder.h"
#include "app/scenes/interface/GameInterface.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/InputManager.h"

namespace app::scenes {

engine::SceneObject& BuildPlayer(const House& house, GameInterface& ui);
// The player's look speed and its direction, as the settings have them.
void ApplyLook(InputManager& input);

}  // namespace app::scenes
