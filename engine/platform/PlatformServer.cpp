#include "engine/platform/PlatformServer.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"

namespace engine {

PlatformServer::PlatformServer(const WindowOptions& options) : window_(std::make_unique<Window>(options)) {
  Input::Reset();
}

void PlatformServer::ReadInput() {
  const std::vector<AppEvent> appEvents = window_->PollEvents();
  Input::Update();
  Engine& engine = Engine::current();
  // In the order they happened: a pause and a resume in one poll leave the game running.
  for (AppEvent appEvent : appEvents) {
    switch (appEvent) {
      case AppEvent::Pause: engine.Pause(true); break;
      case AppEvent::Resume: engine.Pause(false); break;
      case AppEvent::Quit: engine.RequestQuit(); break;
    }
  }
}

}  // namespace engine
