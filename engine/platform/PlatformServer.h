#pragma once
// The platform server: the window, its events and the input step of the frame. A window close
// asks the engine to quit; minimising or losing the focus pauses the game until it comes back.

#include <memory>

#include "engine/core/Server.h"
#include "engine/platform/Window.h"

namespace engine {

class PlatformServer final : public Server {
 public:
  explicit PlatformServer(const WindowOptions& options);
  Stage stage() const override { return Stage::Platform; }

  Window& window() { return *window_; }
  void ReadInput() override;

 private:
  std::unique_ptr<Window> window_;
};

}  // namespace engine
