#pragma once
// The modes the autoplay bot can choose, by the names of the command line, with the buttons a
// player presses to choose each and to close its tutorial.

#include <optional>
#include <string_view>

namespace app::autoplay {

enum class AutoplayMode { Level, Story, Free, Timer };

std::string_view ModeName(AutoplayMode mode);
// "level", "story", "free" or "timer"; nullopt for anything else.
std::optional<AutoplayMode> ModeNamed(std::string_view name);

// The selector's button of the mode, and the close button of its tutorial panel.
std::string_view ModeButton(AutoplayMode mode);
std::string_view TutorialClose(AutoplayMode mode);

// Whether a game of the mode can be won: the free modes play on for ever.
bool HasVictory(AutoplayMode mode);

}  // namespace app::autoplay
