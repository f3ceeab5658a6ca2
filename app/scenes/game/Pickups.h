#pragma once
// What lies about the house: the book spawner with its book template over the book points, and
// the item spawner with the item templates over the item points.

#include "app/scenes/house/HouseBuilder.h"

namespace app::scenes {

void BuildPickups(const House& house);

}  // namespace app::scenes
