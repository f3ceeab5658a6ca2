#pragma once
// The house's spawn points: where the player starts and where a revive puts him back. Entry 0
// is the safe zone of the story and level modes, 1 of the mode without timer, 2 of the mode with
// timer; level mode may save any entry as its start point.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/core/Singleton.h"

class Map : public Pelk::Singleton<Map> {
 public:
  std::vector<engine::Ref<engine::SceneObject>> spawnPoints;  // objects carrying SpawnPoint
};
