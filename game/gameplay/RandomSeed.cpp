/*
 * Seeds the shared random generator, fills a noise table from it, then steps through that table
 * one entry per update. The seed must come before the fill, or the table would not follow from it.
 */
#include "game/gameplay/RandomSeed.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

void RandomSeed::OnStart() {
  engine::Random::Seed(static_cast<std::uint32_t>(seed));
  noiseValues.assign(maxNoise, 0.0f);
  // Stops at 1, so entry 0 keeps its 0 and noise 0 gives level 0.
  for (int i = maxNoise - 1; i >= 1; --i) noiseValues[static_cast<std::size_t>(i)] = engine::Random::Value();
  engine::Log::Info("Init noise: " + std::to_string(maxNoise));
}

void RandomSeed::OnUpdate() {
  GetRandomLevel(level, 20);
  if (level < maxNoise) ++level;
}

int RandomSeed::GetRandomLevel(int noise, int targetLevel) {
  if (noise >= maxNoise) {
    engine::Log::Info("Max noise!");
    return engine::Random::Range(1, targetLevel);
  }
  // nearbyint rounds in the default mode, to nearest with halves to even.
  const int r = static_cast<int>(
      std::nearbyint(static_cast<float>(targetLevel) * noiseValues.at(static_cast<std::size_t>(noise))));
  // Rounding can reach the target: with targetLevel 20, a table value of 0.98 gives 19.6, which
  // becomes 20.
  if (r == targetLevel) engine::Log::Error("ERROR OVER LOAD!");
  return r;
}
