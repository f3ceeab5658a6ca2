#include "game/gameplay/GameSettings.h"

#include <array>
#include <utility>

namespace {

using Difficulty = GameSettings::Difficulty;

constexpr std::array<std::pair<Difficulty, std::string_view>, 3> kNames = {
    {{Difficulty::Easy, "easy"}, {Difficulty::Normal, "normal"}, {Difficulty::Hard, "hard"}}};

}  // namespace

Difficulty GameSettings::difficulty() { return runDifficulty.value_or(Data::instance().difficulty); }

Difficulty GameSettings::NextDifficulty() {
  const auto next = static_cast<Difficulty>((static_cast<std::int32_t>(difficulty()) + 1) % 3);
  Data::instance().difficulty = next;
  runDifficulty.reset();  // the player's own choice from now on
  return next;
}

std::string_view GameSettings::Name(Difficulty difficulty) {
  for (const auto& [value, name] : kNames)
    if (value == difficulty) return name;
  return "normal";
}

std::optional<Difficulty> GameSettings::Named(std::string_view name) {
  for (const auto& [value, spelled] : kNames)
    if (spelled == name) return value;
  return std::nullopt;
}
