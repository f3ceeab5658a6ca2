#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform().children()) CollectSubtree(child->sceneObject(), out);
}

}  // namespace

World::World() { currentWorld = this; }

World::~World() {
  Clear();
  if (currentWorld == this) currentWorld = nullptr;
}

World& World::current() {
  if (!currentWorld) throw NullReference("no engine is running");
  return *currentWorld;
}

SceneObject& World::Create(std::string name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(std::move(name)));
  SceneObject& created = *objects_.back();
  if (constructionDepth_ > 0) {
    created.waking_ = true;
    toWake_.push_back(&created);
  }
  if (parent && !parent->destroyed_) {
    created.transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&created.transform_);
    created.activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return created;
}

SceneObject& World::Spawn(const Template& source, std::optional<std::pair<Vec3, Quat>> pose) {
  BeginConstruction();
  SceneObject& copy = Create(source.name);
  copy.SetActive(source.active);
  try {
    if (source.build) source.build(copy);
  } catch (const std::exception& e) {
    Log::Error("template '" + source.name + "' failed to build: " + e.what());
  }
  if (pose) copy.transform_.SetPositionAndRotation(pose->first, pose->second);
  EndConstruction();
  return copy;
}

void World::EndConstruction() {
  if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
  std::vector<SceneObject*> waking;
  waking.swap(toWake_);
  for (SceneObject* object : waking) object->waking_ = false;
  for (SceneObject* object : waking)
    if (!object->destroyed_ && object->activeInHierarchy_) Wake(*object);
}

void World::Attached(Component& component) {
  components_.push_back(&component);
  SceneObject& owner = *component.owner_;
  if (!owner.waking_ && !owner.destroyed_ && owner.activeInHierarchy_) WakeComponent(component);
}

void World::Wake(SceneObject& object) {
  // Components added by a hook during this loop wake on their own when they are attached.
  const std::size_t count = object.components_.size();
  for (std::size_t i = 0; i < count && object.activeInHierarchy_; ++i) WakeComponent(*object.components_[i]);
}

void World::WakeComponent(Component& component) {
  if (component.destroyed_) return;
  if (!component.created_) {
    component.created_ = true;
    Hooks::Guard(component, "OnCreate", [&] { component.OnCreate(); });
  }
  if (component.enabled_ && !component.destroyed_ && component.owner_->activeInHierarchy_ &&
      !component.owner_->destroyed_)
    EnableComponent(component);
}

void World::EnableComponent(Component& component) {
  if (component.awake_) return;
  component.awake_ = true;
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    startQueue_.push_back(&component);
  }
  Hooks::Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::DisableComponent(Component& component) {
  if (!component.awake_) return;
  component.awake_ = false;
  Hooks::Guard(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::ComponentEnabledChanged(Component& component) {
  SceneObject& owner = *component.owner_;
  if (owner.destroyed_ || owner.waking_ || !owner.activeInHierarchy_) return;
  if (component.enabled_)
    WakeComponent(component);
  else
    DisableComponent(component);
}

void World::RefreshActivity(SceneObject& object) {
  const Transform* parent = object.transform_.parent();
  const bool active = !object.destroyed_ && object.activeSelf_ && (!parent || parent->sceneObject().activeInHierarchy_);
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  if (active)
    Activate(object);
  else
    Deactivate(object);
}

void World::Activate(SceneObject& object) {
  // The whole subtree is active before any of it wakes, so an OnEnable finds its active children.
  std::vector<SceneObject*> activated;
  MarkActive(object, activated);
  // Parents wake before their children; a hook that switched a member off took it out.
  for (SceneObject* member : activated)
    if (member->activeInHierarchy_ && !member->waking_ && !member->destroyed_) Wake(*member);
}

void World::MarkActive(SceneObject& object, std::vector<SceneObject*>& activated) {
  activated.push_back(&object);
  for (Transform* child : object.transform_.children()) {
    SceneObject& member = child->sceneObject();
    if (member.destroyed_ || !member.activeSelf_ || member.activeInHierarchy_) continue;
    member.activeInHierarchy_ = true;
    MarkActive(member, activated);
  }
}

void World::Deactivate(SceneObject& object) {
  const std::size_t count = object.components_.size();
  for (std::size_t i = 0; i < count && !object.activeInHierarchy_; ++i) {
    Component& component = *object.components_[i];
    component.KillRoutines();
    DisableComponent(component);
  }
  const auto children = object.transform_.children();
  for (Transform* child : children)
    if (!object.activeInHierarchy_) RefreshActivity(child->sceneObject());
}

void World::Destroy(SceneObject& object) {
  if (object.destroyed_) return;
  std::vector<SceneObject*> subtree;
  CollectSubtree(object, subtree);
  // Leaving finds, rendering and physics comes first; hooks below see a consistent world.
  for (SceneObject* member : subtree) member->destroyed_ = true;
  for (SceneObject* member : subtree) TearDown(*member);
  object.transform_.Detach();
  // References stay usable through the hooks of the whole subtree, then all die together.
  for (SceneObject* member : subtree) {
    member->activeInHierarchy_ = false;
    for (const auto& component : member->components_) component->MarkDead();
    member->MarkDead();
  }
  garbage_ = true;
}

void World::Destroy(Component& component) {
  if (component.destroyed_ || component.owner_->destroyed_) return;
  TearDown(component);
  component.MarkDead();
  garbage_ = true;
}

void World::TearDown(SceneObject& object) {
  const std::size_t count = object.components_.size();
  for (std::size_t i = 0; i < count; ++i) TearDown(*object.components_[i]);
}

void World::TearDown(Component& component) {
  if (component.destroyed_) return;
  component.KillRoutines();
  DisableComponent(component);
  if (component.created_) Hooks::Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
  component.destroyed_ = true;
  component.KillRoutines();  // in case OnDisable or OnDestroy started one
}

void World::KeepAcrossScenes(SceneObject& object) { object.transform_.root().sceneObject().kept_ = true; }

bool World::Live(const Component& component) const { return !component.destroyed_ && !component.owner_->destroyed_; }

void World::StartPending() {
  std::vector<Component*> batch;
  batch.swap(startQueue_);
  for (Component* component : batch) component->startQueued_ = false;
  for (Component* component : batch) {
    if (!Live(*component) || component->started_ || !component->awake_) continue;
    component->started_ = true;
    Hooks::Guard(*component, "OnStart", [&] { component->OnStart(); });
    if (component->hasUpdate_) updates_.push_back(component);
    if (component->hasLateUpdate_) lateUpdates_.push_back(component);
  }
}

void World::Update() {
  // Components started during the pass wait for the next frame.
  const std::size_t count = updates_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updates_[i];
    if (component->awake_ && component->hasUpdate_)
      Hooks::Guard(*component, "OnUpdate", [component] { component->OnUpdate(); });
  }
}

void World::LateUpdate() {
  const std::size_t count = lateUpdates_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = lateUpdates_[i];
    if (component->awake_ && component->hasLateUpdate_)
      Hooks::Guard(*component, "OnLateUpdate", [component] { component->OnLateUpdate(); });
  }
}

void World::FreeDestroyed() {
  if (!garbage_) return;
  garbage_ = false;
  const auto gone = [](const Component* c) { return c->destroyed_; };
  std::erase_if(components_, gone);
  std::erase_if(startQueue_, gone);
  std::erase_if(updates_, [](const Component* c) { return c->destroyed_ || !c->hasUpdate_; });
  std::erase_if(lateUpdates_, [](const Component* c) { return c->destroyed_ || !c->hasLateUpdate_; });
  for (auto& object : objects_)
    if (!object->destroyed_) std::erase_if(object->components_, [](const auto& c) { return c->destroyed_; });
  std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

void World::BroadcastPause(bool paused) {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (Live(*component) && component->created_)
      Hooks::Guard(*component, "OnPause", [&] { component->OnPause(paused); });
  }
}

void World::BroadcastQuit() {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (Live(*component) && component->created_) Hooks::Guard(*component, "OnQuit", [&] { component->OnQuit(); });
  }
}

void World::UnloadScene() {
  std::vector<SceneObject*> roots;
  for (const auto& object : objects_)
    if (!object->destroyed_ && !object->transform_.parent() && !object->kept_) roots.push_back(object.get());
  for (SceneObject* root : roots) Destroy(*root);
}

void World::Clear() {
  std::vector<SceneObject*> roots;
  for (const auto& object : objects_)
    if (!object->destroyed_ && !object->transform_.parent()) roots.push_back(object.get());
  for (SceneObject* root : roots) Destroy(*root);
  garbage_ = true;
  FreeDestroyed();
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_)
    if (!object->destroyed_ && object->activeInHierarchy_ && object->tag == tag) return object.get();
  return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& object : objects_)
    if (!object->destroyed_ && object->activeInHierarchy_ && object->tag == tag) found.push_back(object.get());
  return found;
}

SceneObject* World::FindByName(std::string_view name) const {
  for (const auto& object : objects_)
    if (!object->destroyed_ && object->activeInHierarchy_ && object->name == name) return object.get();
  return nullptr;
}

std::size_t World::objectCount() const {
  return std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->destroyed_; });
}

std::vector<SceneObject*> World::objects() const {
  std::vector<SceneObject*> live;
  for (const auto& object : objects_)
    if (!object->destroyed_) live.push_back(object.get());
  return live;
}

}  // namespace engine
