#include "engine/core/Engine.h"

#include <algorithm>
#include <utility>

#include "engine/core/App.h"
#include "engine/core/Assets.h"
#include "engine/core/StdCompat.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (!options_.clock) options_.clock = std::make_unique<SystemClock>();
  if (!options_.dataFolder.empty()) App::dataFolder(options_.dataFolder);
  if (!options_.assetsFolder.empty()) Assets::folder(options_.assetsFolder);
  Time::Reset();
  // Read here so the first Step measures from construction, not from the clock's arbitrary origin.
  lastClock_ = options_.clock->Now();
  currentEngine = this;
}

Engine::~Engine() {
  // What its teardown calls finds this engine, even while another one is running.
  Engine* const running = std::exchange(currentEngine, this);
  scenes_.WaitForWorker();
  world_.Clear();
  // Last added, first gone: a server may lean on one added before it (the renderer on the window).
  frameOrder_.clear();
  while (!servers_.empty()) servers_.pop_back();
  currentEngine = running == this ? nullptr : running;
}

Engine& Engine::current() {
  if (!currentEngine) throw NullReference("no engine is running");
  return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

void Engine::Join(std::unique_ptr<Server> server) {
  const Stage stage = server->stage();
  const auto after = std::upper_bound(frameOrder_.begin(), frameOrder_.end(), stage,
                                      [](Stage joining, const Server* other) { return joining < other->stage(); });
  frameOrder_.insert(after, server.get());
  servers_.push_back(std::move(server));
}

void Engine::Start() {
  if (started_) return;
  started_ = true;
  if (scenes_.activeIndex() < 0 && scenes_.Find(0)) scenes_.SwitchTo(0);
}

void Engine::Step() {
  if (!started_) Start();
  options_.clock->BeginFrame();
  const double now = options_.clock->Now();
  const bool held = stdx::any_of(frameOrder_, [](const Server* server) { return server->HoldsGame(); });
  Time::Advance(now - lastClock_, held);
  lastClock_ = now;

  for (Server* server : frameOrder_) server->ReadInput();
  if (held) {
    // No component, physics step, routine or scene load of the game: it goes on where it stood.
    for (Server* server : frameOrder_) server->Present();
    world_.FreeDestroyed();
    return;
  }
  world_.StartPending();
  for (Server* server : frameOrder_) server->Simulate();
  world_.Update();
  world_.routines().ResumeWaiting();
  for (Server* server : frameOrder_) server->Animate();
  world_.LateUpdate();
  for (Server* server : frameOrder_) server->Present();
  world_.routines().ResumeEndOfFrame();
  world_.FreeDestroyed();
  scenes_.ServePending();
}

void Engine::Run(std::int64_t maxFrames) {
  Start();
  // A quit requested mid-frame lets that frame finish; maxFrames 0 runs no frame but still
  // delivers the quit.
  for (std::int64_t frame = 0; !quitRequested_ && (maxFrames < 0 || frame < maxFrames); ++frame) Step();
  Quit();
}

void Engine::Pause(bool paused) {
  // A window that closes loses its focus too: quitting is the quit event alone.
  if (paused == paused_ || quitRequested_ || quitDelivered_) return;
  paused_ = paused;
  world_.BroadcastPause(paused);
  (paused ? App::onPause : App::onResume).Invoke();
}

void Engine::Quit() {
  if (quitDelivered_) return;
  quitDelivered_ = true;
  world_.BroadcastQuit();
  App::onQuit.Invoke();
  for (Server* server : frameOrder_) server->Shutdown();
}

}  // namespace engine
