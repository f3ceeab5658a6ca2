#pragma once
// How books and items take their places: each copy at a point drawn from the points still free,
// which it then takes out of the list, so no point holds two.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

class SpawnPoints {
 public:
  // A copy of `source` at a random entry of `free`, unturned; that entry leaves the list. Throws
  // std::out_of_range, placing nothing, when the list is empty.
  static engine::SceneObject& SpawnAtRandom(const engine::Template& source,
                                            std::vector<engine::Ref<engine::SceneObject>>& free);
};
