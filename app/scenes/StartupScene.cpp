#include "app/scenes/StartupScene.h"

namespace app::scenes {

engine::SceneDefinition StartupScene() {
  return {.name = "Startup", .buildIndex = 0, .prepare = {}, .build = [] {}};
}

}  // namespace app::scenes
