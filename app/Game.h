#pragma once
// Puts the game together: the engine with its servers and the game's scenes.

#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/script/Script.h"
#include "engine/core/Engine.h"

namespace app {

// Whether the game draws its frames: a measure of the frame's own work leaves the drawing out.
enum class Drawing { On, Off };

// Throws engine::WindowError when no window (or, headless, no offscreen GL context) can be made.
// A script is played through the input layer by a script::ScriptPlayer among the servers; with
// options.autoplay an autoplay::Autoplayer plays there instead.
std::unique_ptr<engine::Engine> MakeGame(const CommandLine& options, std::optional<script::Script> script = {},
                                         Drawing drawing = Drawing::On);

}  // namespace app
