#pragma once
// Places each item template once, at random item points, when the book spawner hands over the
// points it left.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "framework/core/Singleton.h"

class ItemSpawnManager : public Pelk::Singleton<ItemSpawnManager> {
 public:
  std::vector<engine::Template> items;
  std::vector<engine::Ref<engine::SceneObject>> spawnPoints;

  void SpawnItems(const std::vector<engine::Ref<engine::SceneObject>>& points);
};
