/*
 * Keeps the names and buttons of the modes in one table, read by index when the mode is known and
 * searched when only its name is.
 */
#include "app/autoplay/AutoplayMode.h"

#include <array>

namespace app::autoplay {
namespace {

struct ModeNames {
  AutoplayMode mode;
  std::string_view name, button, tutorialClose;
};

// The rows must stand in the order of the enum, because Of uses the mode's value as the index:
// Free is 2 and finds "noTimer". A value past the last row makes at() throw.
constexpr std::array<ModeNames, 4> kModes = {{
    {AutoplayMode::Level, "level", "levelMode", "tutorialClose3"},
    {AutoplayMode::Story, "story", "storyMode", "tutorialClose0"},
    {AutoplayMode::Free, "free", "noTimer", "tutorialClose1"},
    {AutoplayMode::Timer, "timer", "timer", "tutorialClose2"},
}};

const ModeNames& Of(AutoplayMode mode) { return kModes.at(static_cast<std::size_t>(mode)); }

}  // namespace

std::string_view ModeName(AutoplayMode mode) { return Of(mode).name; }

std::optional<AutoplayMode> ModeNamed(std::string_view name) {
  for (const ModeNames& names : kModes)
    if (names.name == name) return names.mode;
  return std::nullopt;
}

std::string_view ModeButton(AutoplayMode mode) { return Of(mode).button; }
std::string_view TutorialClose(AutoplayMode mode) { return Of(mode).tutorialClose; }

bool HasVictory(AutoplayMode mode) { return mode == AutoplayMode::Level || mode == AutoplayMode::Story; }

}  // namespace app::autoplay
