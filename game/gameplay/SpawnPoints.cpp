/*
 * Draws a free point, takes it off the caller's list and puts a copy of the template there.
 */
#include "game/gameplay/SpawnPoints.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"

engine::SceneObject& SpawnPoints::SpawnAtRandom(const engine::Template& source,
                                                std::vector<engine::Ref<engine::SceneObject>>& free) {
  const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())));
  // Copied before the erase removes the entry; at() throws on an empty list before anything
  // changes.
  const engine::Vec3 position = free.at(index)->transform().position();
  free.erase(free.begin() + static_cast<std::ptrdiff_t>(index));
  return engine::Spawn(source, position, engine::kIdentity);
}
