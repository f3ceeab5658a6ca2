/*
 * Runs the optional callback before asking the engine for the scene, so a callback that throws
 * prevents the load.
 */
#include "framework/core/SceneManager.h"

#include "engine/core/Scenes.h"

namespace Pelk::SceneManagement {

void SceneManager::LoadScene(std::string_view sceneName, const std::function<void()>& onStart) {
  if (onStart) onStart();
  engine::Scenes::Load(sceneName);
}

void SceneManager::LoadScene(int sceneIndex, const std::function<void()>& onStart) {
  if (onStart) onStart();
  engine::Scenes::Load(sceneIndex);
}

}  // namespace Pelk::SceneManagement
