/*
 * Adds the points it is given to its own list, then has each item template use one up.
 */
#include "game/gameplay/ItemSpawnManager.h"

#include "engine/core/Objects.h"
#include "game/gameplay/SpawnPoints.h"

void ItemSpawnManager::SpawnItems(const std::vector<engine::Ref<engine::SceneObject>>& points) {
  spawnPoints.insert(spawnPoints.end(), points.begin(), points.end());
  // Each call shortens the list, so with fewer points than items this throws std::out_of_range
  // partway, leaving the earlier items placed.
  for (const engine::Template& item : items) SpawnPoints::SpawnAtRandom(item, spawnPoints);
}
