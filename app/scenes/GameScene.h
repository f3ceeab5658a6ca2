#pragma once

#include "engine/core/Scenes.h"

namespace app::scenes {

// Build index 1: the house.
engine::SceneDefinition GameScene();

}  // namespace app::scenes
