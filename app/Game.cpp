#include "app/Game.h"

#include "app/QuitSignals.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/StartupScene.h"
#include "engine/animation/AnimationServer.h"
#include "engine/audio/AudioServer.h"
#include "engine/core/Clock.h"
#include "engine/navigation/NavigationServer.h"
#include "engine/physics/PhysicsServer.h"
#include "engine/platform/PlatformServer.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/UIServer.h"

namespace app {

std::unique_ptr<engine::Engine> MakeGame(const CommandLine& options) {
  engine::EngineOptions engineOptions;
  engineOptions.headless = options.headless;
  engineOptions.dataFolder = options.dataDir;
  if (options.headless) engineOptions.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
  auto game = std::make_unique<engine::Engine>(std::move(engineOptions));

  engine::WindowOptions window;
  window.width = options.windowWidth;
  window.height = options.windowHeight;
  window.headless = options.headless;
  game->AddServer<QuitOnSignal>();
  auto& platform = game->AddServer<engine::PlatformServer>(window);
  auto& render = game->AddServer<engine::RenderServer>(platform.window(), engine::RenderOptions{options.screenshot});
  game->AddServer<engine::UIServer>(&render);
  game->AddServer<engine::PhysicsServer>();
  // Agents walk before the animators pose what they carry.
  game->AddServer<engine::NavigationServer>();
  game->AddServer<engine::AnimationServer>();
  // Servers present in the order added: audio last, after the frame has been drawn.
  game->AddServer<engine::AudioServer>(
      engine::AudioServerOptions{.headless = options.headless, .recordTo = options.audioOut});

  game->scenes().Register(scenes::StartupScene());
  game->scenes().Register(scenes::GameScene());
  return game;
}

}  // namespace app
