#pragma once

#include <cstdint>

#include "app/scenes/Managers.h"
#include "engine/core/Scenes.h"

namespace app::scenes {

// Build index 0: what the player sees while the game loads. It seeds the random generator.
engine::SceneDefinition StartupScene(std::int32_t seed = kSeed);

}  // namespace app::scenes
