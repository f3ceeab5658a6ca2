/*
 * Places the books before the items, since both draw on the same list of points.
 */
#include "game/gameplay/BookManager.h"

#include "game/gameplay/ItemSpawnManager.h"
#include "game/gameplay/SpawnPoints.h"

void BookManager::OnStart() {
  for (int i = 0; i < spawnLength; ++i) SpawnPoints::SpawnAtRandom(book, spawnPoints);
  ItemSpawnManager::instance->SpawnItems(spawnPoints);
}
