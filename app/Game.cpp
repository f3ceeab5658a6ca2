/*
 * Builds an engine from the command line's options: the clock and data folder first, then the
 * servers, then the two scenes. The order of the servers follows what each is given: the renderer
 * takes the platform's window, the UI takes the renderer, and the ad clients take the ad screen.
 * The finished engine belongs to the caller.
 */
#include "app/Game.h"

#include "app/FrameTimes.h"
#include "app/QuitSignals.h"
#include "app/autoplay/Autoplayer.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/StartupScene.h"
#include "app/script/ScreenReading.h"
#include "app/script/ScriptPlayer.h"
#include "engine/animation/AnimationServer.h"
#include "engine/audio/AudioServer.h"
#include "engine/core/Clock.h"
#include "engine/navigation/NavigationServer.h"
#include "engine/physics/PhysicsServer.h"
#include "engine/platform/PlatformServer.h"
#include "engine/render/RenderServer.h"
#include "engine/services/AdScreen.h"
#include "engine/services/AnalyticsFile.h"
#include "engine/services/DummyAdmobClient.h"
#include "engine/services/HouseAdmobClient.h"
#include "engine/services/HouseZobuClient.h"
#include "engine/services/NotificationFile.h"
#include "engine/ui/UIServer.h"
#include "framework/services/Monetization.h"
#include "game/gameplay/GameSettings.h"

namespace app {
namespace {

// The phone's services, as our own stand-ins: the house ads, analytics and notifications.
void AddServices(engine::Engine& game, const CommandLine& options) {
  // One ad screen serves both house clients, so it is added first. AdsMode::None swaps only the
  // Admob client for the dummy; HouseZobuClient is added in each mode and gets the mode through
  // the screen.
  auto& screen = game.AddServer<engine::AdScreen>(options.ads, options.headless);
  game.AddServer<engine::HouseZobuClient>(screen);
  if (options.ads == engine::AdsMode::None)
    game.AddServer<engine::DummyAdmobClient>(Pelk::Monetization::settings().showDummyClient);
  else
    game.AddServer<engine::HouseAdmobClient>(screen);
  game.AddServer<engine::AnalyticsFile>();
  game.AddServer<engine::NotificationFile>();
}

void AddScript(engine::Engine& game, script::Script script) {
  // The hook looks the platform server up when an event is posted, not now: MakeGame adds that
  // server after the script player, so there is none to hold on to yet.
  script::ScriptHooks hooks{.post =
                                [](engine::AppEvent event) {
                                  engine::Engine::current().GetServer<engine::PlatformServer>()->window().Post(event);
                                },
                            .question = script::ShownQuestion};
  game.AddServer<script::ScriptPlayer>(std::move(script), std::move(hooks));
}

}  // namespace

std::unique_ptr<engine::Engine> MakeGame(const CommandLine& options, std::optional<script::Script> script,
                                         Drawing drawing) {
  engine::EngineOptions engineOptions;
  engineOptions.headless = options.headless;
  engineOptions.dataFolder = options.dataDir;
  // With this clock game time follows the count of frames and not the machine: 600 frames are 10 s
  // of game however long they take.
  if (options.headless || options.steadyFrames)
    engineOptions.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
  // A static of the whole process, so it is assigned even when the option is empty: that clears
  // what an earlier MakeGame may have left.
  GameSettings::runDifficulty = options.difficulty;
  auto game = std::make_unique<engine::Engine>(std::move(engineOptions));
  // Goes in ahead of the other servers because its ReadInput marks the border between frames;
  // input work done before it would count towards the frame before.
  if (!options.frameTimes.empty()) game->AddServer<FrameTimes>(options.frameTimes);

  engine::WindowOptions window;
  window.width = options.windowWidth;
  window.height = options.windowHeight;
  window.headless = options.headless;
  // Each server steps at its own stage (engine/core/Server.h); here each comes after those it is
  // given, and goes before them.
  game->AddServer<QuitOnSignal>();
  if (script) AddScript(*game, std::move(*script));
  // The bot and the startup scene get the same number, so the bot's report names the seed in use
  // even without --seed.
  const std::int32_t seed = options.seed.value_or(scenes::kSeed);
  if (options.autoplay) game->AddServer<autoplay::Autoplayer>(*options.autoplay, seed);
  auto& platform = game->AddServer<engine::PlatformServer>(window);
  // Null with Drawing::Off, and passed on as such to the UI server; the screenshot and render
  // scale are then not used here.
  engine::RenderServer* render = drawing == Drawing::On
                                     ? &game->AddServer<engine::RenderServer>(
                                           platform.window(), engine::RenderOptions{.screenshot = options.screenshot,
                                                                                    .renderScale = options.renderScale})
                                     : nullptr;
  game->AddServer<engine::UIServer>(render);
  AddServices(*game, options);
  game->AddServer<engine::PhysicsServer>();
  game->AddServer<engine::NavigationServer>();
  game->AddServer<engine::AnimationServer>();
  game->AddServer<engine::AudioServer>(
      engine::AudioServerOptions{.headless = options.headless, .recordTo = options.audioOut});

  game->scenes().Register(scenes::StartupScene(seed));
  game->scenes().Register(scenes::GameScene());
  return game;
}

}  // namespace app
