#include "engine/core/Scenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Server.h"
#include "engine/core/Threads.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// What can be done before a scene is built: its own preparation, then each server's from its
// level data. On the worker thread of a background load, or on the main thread.
void Prepare(const SceneDefinition& definition, const std::vector<Server*>& servers) {
  // Each step has its own catch, so one that fails is logged and the remaining servers still
  // prepare.
  const auto attempt = [&](const std::function<void()>& step) {
    try {
      step();
    } catch (const std::exception& e) {
      Log::Error("preparing scene '" + definition.name + "' failed: " + e.what());
    }
  };
  if (definition.prepare) attempt(definition.prepare);
  for (Server* server : servers) attempt([&] { server->PrepareScene(definition.level); });
}

}  // namespace

float SceneLoad::progress() const {
  if (done_) return 1.0f;
  // 0.9 means prepared but not yet switched to; a load stays there while activation is held back.
  return prepared_ ? 0.9f : 0.0f;
}

SceneLoader::~SceneLoader() { WaitForWorker(); }

// Destroying a std::thread that is still joinable ends the program, so the loader joins before its
// members go.
void SceneLoader::WaitForWorker() {
  if (background_ && background_->worker_.joinable()) background_->worker_.join();
}

void SceneLoader::Register(SceneDefinition definition) {
  // A later definition replaces an earlier one with the same build index, so a lookup by index has
  // at most one match.
  std::erase_if(definitions_, [&](const SceneDefinition& d) { return d.buildIndex == definition.buildIndex; });
  definitions_.push_back(std::move(definition));
}

const SceneDefinition* SceneLoader::Find(int buildIndex) const {
  for (const auto& definition : definitions_)
    if (definition.buildIndex == buildIndex) return &definition;
  return nullptr;
}

const SceneDefinition* SceneLoader::Find(std::string_view name) const {
  for (const auto& definition : definitions_)
    if (definition.name == name) return &definition;
  return nullptr;
}

void SceneLoader::Load(int buildIndex) {
  if (!Find(buildIndex)) {
    Log::Error("no scene with build index " + std::to_string(buildIndex));
    return;
  }
  // A second request before ServePending runs overwrites the first, so the last one wins.
  pending_ = buildIndex;
}

void SceneLoader::Load(std::string_view name) {
  if (const SceneDefinition* definition = Find(name))
    pending_ = definition->buildIndex;
  else
    Log::Error("no scene named '" + std::string(name) + "'");
}

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(int buildIndex) {
  const SceneDefinition* definition = Find(buildIndex);
  if (!definition) {
    Log::Error("no scene with build index " + std::to_string(buildIndex));
    return nullptr;
  }
  if (background_) {
    Log::Warning("a background scene load is already running");
    return background_;
  }
  auto load = std::make_shared<SceneLoad>();
  load->definition_ = *definition;
  if (kWorkerThreads)
    load->worker_ = std::thread([servers = servers(), raw = load.get()] {
      Prepare(raw->definition_, servers);
      raw->prepared_ = true;
    });
  background_ = load;
  return load;
}

void SceneLoader::ServePending() {
  // Without threads the preparation runs here, after the frame that asked for it was drawn.
  if (!kWorkerThreads && background_ && !background_->prepared_) {
    Prepare(background_->definition_, servers());
    background_->prepared_ = true;
  }
  if (pending_) {
    const int index = *pending_;
    pending_.reset();
    if (const SceneDefinition* definition = Find(index)) Switch(*definition, false);
    return;
  }
  // A headless run steps its manual clock as fast as it can; waiting for the worker once the switch
  // is allowed keeps the frame of the switch the same on every machine.
  const bool waitForWorker = Engine::exists() && Engine::current().options().headless;
  if (background_ && (background_->prepared_ || waitForWorker) && background_->allowActivation_) {
    auto load = std::move(background_);
    if (load->worker_.joinable()) load->worker_.join();
    Switch(load->definition_, true);
    load->done_ = true;
  }
}

void SceneLoader::SwitchTo(int buildIndex) {
  if (const SceneDefinition* definition = Find(buildIndex))
    Switch(*definition, false);
  else
    Log::Error("no scene with build index " + std::to_string(buildIndex));
}

void SceneLoader::Switch(const SceneDefinition& definition, bool prepared) {
  world_.UnloadScene();
  world_.FreeDestroyed();
  activeIndex_ = definition.buildIndex;
  activeName_ = definition.name;
  for (Server* server : servers_) server->ResetSceneSettings();
  if (!prepared) Prepare(definition, servers());
  world_.BeginConstruction();
  try {
    if (definition.build) definition.build();
  } catch (const std::exception& e) {
    Log::Error("building scene '" + definition.name + "' failed: " + e.what());
  }
  for (Server* server : servers_) server->SceneBuilt(definition.level);
  world_.EndConstruction();
}

// The servers as they stand, for a worker that must not read the engine's list while it grows.
std::vector<Server*> SceneLoader::servers() const { return servers_; }

void Scenes::Register(SceneDefinition definition) { Engine::current().scenes().Register(std::move(definition)); }
void Scenes::Load(int buildIndex) { Engine::current().scenes().Load(buildIndex); }
void Scenes::Load(std::string_view name) { Engine::current().scenes().Load(name); }
std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int buildIndex) {
  return Engine::current().scenes().LoadInBackground(buildIndex);
}
int Scenes::activeIndex() { return Engine::current().scenes().activeIndex(); }
const std::string& Scenes::activeName() { return Engine::current().scenes().activeName(); }
int Scenes::count() { return Engine::current().scenes().count(); }

}  // namespace engine
