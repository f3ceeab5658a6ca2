#include "engine/platform/PlatformServer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace engine {

PlatformServer::PlatformServer(const WindowOptions& options) : window_(std::make_unique<Window>(options)) {}

void PlatformServer::ReadInput() {
  const std::vector<AppEvent> appEvents = window_->PollEvents();
  Input::Update();
  Engine& engine = Engine::current();
  // A closing window loses its focus on the way out: a quit in the poll goes first, so the
  // engine ignores the pause that came with it.
  if (std::find(appEvents.begin(), appEvents.end(), AppEvent::Quit) != appEvents.end()) engine.RequestQuit();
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
