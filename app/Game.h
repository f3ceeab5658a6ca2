#pragma once
// Puts the game together: the engine with its servers and the game's scenes.

#include <memory>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"

namespace app {

// Throws engine::WindowError when no window (or, headless, no offscreen GL context) can be made.
std::unique_ptr<engine::Engine> MakeGame(const CommandLine& options);

}  // namespace app
