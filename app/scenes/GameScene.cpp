#include "app/scenes/GameScene.h"

namespace app::scenes {

engine::SceneDefinition GameScene() {
  return {.name = "Game", .buildIndex = 1, .prepare = {}, .build = [] {}};
}

}  // namespace app::scenes
