#include "app/scenes/interface/GameInterface.h"

#include "engine/core/Objects.h"

namespace app::scenes {

GameInterface& GameInterface::Ensure() {
  if (instance) return *instance;
  engine::SceneObject& root = engine::CreateObject("Interface");
  engine::KeepAcrossScenes(root);
  instance = root.AddComponent<GameInterface>();
  return *instance;
}

}  // namespace app::scenes
