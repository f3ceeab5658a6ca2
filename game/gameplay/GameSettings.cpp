/*
 * Turns slider values into steps and back, brings saved values within their ranges, and reads or
 * advances the difficulty. Snapping goes from value to step count to value, so results land on the
 * range's grid. The difficulty is this run's override while one is set, else the saved one.
 */
#include "game/gameplay/GameSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

using Difficulty = GameSettings::Difficulty;

constexpr std::array<std::pair<Difficulty, std::string_view>, 3> kNames = {
    {{Difficulty::Easy, "easy"}, {Difficulty::Normal, "normal"}, {Difficulty::Hard, "hard"}}};

// Brings a slider's saved value within its range, saying what it was.
void BringWithin(const char* field, float& value, const GameSettings::Range& range, std::vector<std::string>& changes) {
  // NaN fails both comparisons and so is replaced too. A value in range but between steps stays: a
  // look sensitivity of 0.12 is kept.
  if (value >= range.low && value <= range.high) return;
  const float within = range.Snapped(value);
  changes.push_back(std::string(field) + " " + Pelk::RecordJson::ToJson(value).dump() + " is outside " +
                    Pelk::RecordJson::ToJson(static_cast<float>(range.low)).dump() + ".." +
                    Pelk::RecordJson::ToJson(static_cast<float>(range.high)).dump() + "; set to " +
                    Pelk::RecordJson::ToJson(within).dump());
  value = within;
}

}  // namespace

int GameSettings::Range::StepOf(float value) const {
  const double clamped = std::clamp(static_cast<double>(value), low, high);
  // For look sensitivity 0.12, (0.12 - 0.05) / 0.05 is 1.4, so step 1, which AtStep turns into
  // 0.10.
  return static_cast<int>(std::lround((clamped - low) / step));
}

float GameSettings::Range::AtStep(int n) const {
  // Rounded, since a quotient a hair under 9 would otherwise lose the top step.
  const int last = static_cast<int>(std::lround((high - low) / step));
  return static_cast<float>(low + std::clamp(n, 0, last) * step);
}

float GameSettings::Range::Snapped(float value) const {
  if (std::isnan(value)) return static_cast<float>(first);
  return AtStep(StepOf(value));
}

std::vector<std::string> GameSettings::Data::Bound() {
  std::vector<std::string> changes;
  BringWithin("lookSensitivity", lookSensitivity, kLookSensitivity, changes);
  BringWithin("soundVolume", soundVolume, kVolume, changes);
  BringWithin("musicVolume", musicVolume, kVolume, changes);
  BringWithin("renderScale", renderScale, kRenderScale, changes);
  return changes;
}

Difficulty GameSettings::difficulty() { return runDifficulty.value_or(Data::instance().difficulty); }

Difficulty GameSettings::NextDifficulty() {
  // Counts on from the difficulty in force, override included: Hard gives (2 + 1) % 3 = 0, Easy.
  const auto next = static_cast<Difficulty>((static_cast<std::int32_t>(difficulty()) + 1) % 3);
  Data::instance().difficulty = next;
  // Cleared before Changed(), or listeners asking difficulty() would still get the override.
  runDifficulty.reset();  // the player's own choice from now on
  Changed();
  return next;
}

std::string_view GameSettings::Name(Difficulty difficulty) {
  for (const auto& [value, name] : kNames)
    if (value == difficulty) return name;
  return "normal";
}

std::optional<Difficulty> GameSettings::Named(std::string_view name) {
  // The match is exact, so "Easy" finds nothing.
  for (const auto& [value, spelled] : kNames)
    if (spelled == name) return value;
  return std::nullopt;
}
