#pragma once
// The engine: the world, the servers and the frame loop.
//
// One frame (Step):
//  1. clocks                    2. input (servers)           3. OnStart of new components
//  4. physics (servers)         5. OnUpdate                  6. frame, seconds and condition waits
//  7. navigation, animation     8. OnLateUpdate              9. render, UI, audio (servers)
// 10. end-of-frame waits       11. free what was destroyed; serve a pending scene load
// A frame that a server holds (a full-screen ad, Server::HoldsGame) runs only 2 and 9, then frees
// what was destroyed; the game's clocks stand still through it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Scenes.h"
#include "engine/core/Server.h"
#include "engine/core/World.h"

namespace engine {

struct EngineOptions {
  std::unique_ptr<Clock> clock;        // the real clock; a SystemClock when empty
  bool headless = false;               // no window, no sound card
  std::filesystem::path dataFolder;    // records and saves; the per-user folder when empty
  std::filesystem::path assetsFolder;  // the assets/ folder; found next to the program when empty
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; throws NullReference when there is none.
  static Engine& current();
  static bool exists();

  template <class T, class... Args>
  T& AddServer(Args&&... args) {
    servers_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    return static_cast<T&>(*servers_.back());
  }
  template <class T>
  T* GetServer() const {
    for (const auto& server : servers_)
      if (auto* found = dynamic_cast<T*>(server.get())) return found;
    return nullptr;
  }

  World& world() { return world_; }
  SceneLoader& scenes() { return scenes_; }
  const EngineOptions& options() const { return options_; }
  Clock& clock() { return *options_.clock; }

  // Builds the start-up scene (build index 0) if it is registered and none is active yet.
  void Start();
  void Step();
  // Starts, then steps until a quit is requested or maxFrames frames have run (all when
  // negative), then delivers the quit event.
  void Run(std::int64_t maxFrames = -1);

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // The application goes to the background (true) or comes back (false); ignored once a quit
  // is asked for. Frames go on in the background; only the window's own loop may idle there.
  void Pause(bool paused);
  bool paused() const { return paused_; }
  // Delivers the quit event once: OnQuit on every live component, then the app's event.
  void Quit();

 private:
  EngineOptions options_;
  World world_;
  std::vector<std::unique_ptr<Server>> servers_;
  SceneLoader scenes_{world_, servers_};
  double lastClock_ = 0.0;
  bool started_ = false;
  bool quitRequested_ = false;
  bool quitDelivered_ = false;
  bool paused_ = false;
};

}  // namespace engine
