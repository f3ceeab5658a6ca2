#include "app/scenes/game/Pickups.h"

namespace app::scenes {

void BuildPickups(const House&) {}

}  // namespace app::scenes
