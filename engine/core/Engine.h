#pragma once
// The engine: the world, the servers and the frame loop.
//
// One frame (Step), with the stages of the servers that take part in each step (Server.h):
//  1. clocks
//  2. input: drivers, platform, interface (the UI's pointer events), services
//  3. OnStart of new components
//  4. physics
//  5. OnUpdate
//  6. frame, seconds and condition waits
//  7. navigation, animation; the interface's fades
//  8. OnLateUpdate
//  9. render (the 3D scene, then the UI over it), audio
// 10. end-of-frame waits
// 11. free what was destroyed; serve a pending scene load
// A frame that a server holds (a full-screen ad, Server::HoldsGame) runs only steps 2 and 9,
// then frees what was destroyed; the game's clocks stand still through it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/InputState.h"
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

  // The server joins the frame at its stage, after those of its stage added before it.
  template <class T, class... Args>
  T& AddServer(Args&&... args) {
    auto server = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *server;
    Join(std::move(server));
    return added;
  }
  template <class T>
  T* GetServer() const {
    for (const auto& server : servers_)
      if (auto* found = dynamic_cast<T*>(server.get())) return found;
    return nullptr;
  }

  World& world() { return world_; }
  // Touches, keys and the controller: the platform feeds it, Input reads it.
  InputState& input() { return input_; }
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
  void Join(std::unique_ptr<Server> server);

  EngineOptions options_;
  InputState input_;
  World world_;
  std::vector<std::unique_ptr<Server>> servers_;  // in the order they were added: the last goes first
  std::vector<Server*> frameOrder_;               // by stage, then as added
  SceneLoader scenes_{world_, frameOrder_};
  double lastClock_ = 0.0;
  bool started_ = false;
  bool quitRequested_ = false;
  bool quitDelivered_ = false;
  bool paused_ = false;
};

}  // namespace engine
