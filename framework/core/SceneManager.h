#pragma once
// Loads a scene in place of the current one, after an optional callback.

#include <functional>
#include <string_view>

namespace Pelk::SceneManagement {

class SceneManager {
 public:
  static void LoadScene(std::string_view sceneName, const std::function<void()>& onStart = {});
  static void LoadScene(int sceneIndex, const std::function<void()>& onStart = {});
};

}  // namespace Pelk::SceneManagement
