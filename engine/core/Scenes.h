#pragma once
// Scenes are functions that build objects, registered under a name and a build index. Loads are
// served at the end of the frame: every object not kept across scenes is destroyed, the servers
// reset their per-scene settings, the new scene is built, the servers take what they prepared
// from its level data (its navigation mesh), and its objects wake.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// What a scene gives the servers to prepare from before it is built, such as the walkable
// geometry of its level (engine::NavLevel). Each server takes the kinds it knows. It is read on
// the loader's worker thread, so it must not change once given. Give the same object to every
// load of a scene: a server keeps what it made from the last one and does not make it again.
class LevelData {
 public:
  virtual ~LevelData() = default;
};

struct SceneDefinition {
  std::string name;
  int buildIndex = 0;
  // Work that may run off the main thread before the switch (loading data, painting textures).
  // Optional; a plain Load runs it on the main thread.
  std::function<void()> prepare;
  // Prepared from by the servers after `prepare`, on the same thread. Optional.
  std::shared_ptr<const LevelData> level;
  // Makes the scene's objects, on the main thread.
  std::function<void()> build;
};

// A background load: progress stands at 0.9 once prepared while activation is held.
class SceneLoad {
 public:
  float progress() const;
  bool done() const { return done_; }
  bool allowActivation() const { return allowActivation_; }
  void allowActivation(bool allow) { allowActivation_ = allow; }
  bool Waiting() const { return !done_; }
  int buildIndex() const { return definition_.buildIndex; }

 private:
  friend class SceneLoader;
  SceneDefinition definition_;  // as it was when the load began
  std::atomic<bool> prepared_ = false;
  std::atomic<bool> allowActivation_ = false;
  bool done_ = false;
  std::thread worker_;
};

class World;
class Server;

// Scene registry and the pending load; owned by the engine.
class SceneLoader {
 public:
  // `servers` in the frame's order, as the engine keeps them.
  SceneLoader(World& world, const std::vector<Server*>& servers) : world_(world), servers_(servers) {}
  ~SceneLoader();

  void Register(SceneDefinition definition);
  void Load(int buildIndex);
  void Load(std::string_view name);
  std::shared_ptr<SceneLoad> LoadInBackground(int buildIndex);
  // Step 11 of the frame: switches scenes if a load is due.
  void ServePending();
  // Builds a scene at once (the start-up scene, tests).
  void SwitchTo(int buildIndex);
  // Waits until a background load's worker is done: the engine does before its servers go, since
  // the worker prepares with them.
  void WaitForWorker();

  int activeIndex() const { return activeIndex_; }
  const std::string& activeName() const { return activeName_; }
  int count() const { return static_cast<int>(definitions_.size()); }
  const SceneDefinition* Find(int buildIndex) const;
  const SceneDefinition* Find(std::string_view name) const;

 private:
  void Switch(const SceneDefinition& definition, bool prepared);
  std::vector<Server*> servers() const;

  World& world_;
  const std::vector<Server*>& servers_;
  std::vector<SceneDefinition> definitions_;
  std::optional<int> pending_;
  std::shared_ptr<SceneLoad> background_;
  int activeIndex_ = -1;
  std::string activeName_;
};

// The running engine's scenes.
class Scenes {
 public:
  static void Register(SceneDefinition definition);
  static void Load(int buildIndex);
  static void Load(std::string_view name);
  static std::shared_ptr<SceneLoad> LoadInBackground(int buildIndex);
  static int activeIndex();
  static const std::string& activeName();
  static int count();
};

}  // namespace engine
