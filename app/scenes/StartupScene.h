#pragma once

#include "engine/core/Scenes.h"

namespace app::scenes {

// Build index 0: what the player sees while the game loads.
engine::SceneDefinition StartupScene();

}  // namespace app::scenes
