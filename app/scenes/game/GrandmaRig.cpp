#include "app/scenes/game/GrandmaRig.h"

namespace app::scenes {

void BuildGrandma(const House&) {}

}  // namespace app::scenes
