#pragma once
// Puts the game together: the engine with its servers and the game's scenes.

#include <memory>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"

namespace app {

// Whether the game draws its frames: a measure of the frame's own work leaves the drawing out.
enum class Drawing { On, Off };

// Throws engine::WindowError when no window (or, headless, no offscreen GL context) can be made.
std::unique_ptr<engine::Engine> MakeGame(const CommandLine& options, Drawing drawing = Drawing::On);

}  // namespace app
