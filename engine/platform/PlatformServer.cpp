#include "engine/platform/PlatformServer.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"

namespace engine {

PlatformServer::PlatformServer(const WindowOptions& options) : window_(std::make_unique<Window>(options)) {
  Input::Reset();
}

void PlatformServer::ReadInput() {
  const WindowRequests requests = window_->PollEvents();
  Input::Update();
  Engine& engine = Engine::current();
  if (requests.quit) engine.RequestQuit();
  if (requests.pause) engine.Pause(true);
  if (requests.resume) engine.Pause(false);
}

}  // namespace engine
