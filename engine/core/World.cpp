/*
 * Owns the scene objects and takes them and their components through waking, starting, frame
 * updates, switching off and destruction. Objects built together are queued and woken once the
 * outermost construction ends; a component switched on for the first time then waits in the start
 * queue, and joins the update lists when started. Destruction marks a whole subtree as dying, runs
 * its hooks and leaves the memory in place until FreeDestroyed, so the raw pointers held by queues
 * and running passes stay valid. FreeDestroyed must therefore not run inside such a pass.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

// A scene whose hooks keep making objects as they are destroyed would never finish unloading.
constexpr int kMaxUnloadRounds = 8;

// The members of a subtree that are not dying yet, parents first.
void CollectLiveSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
  // A dying object's children can be passed over too, since Destroy marks a subtree as a whole.
  if (!object.alive()) return;
  out.push_back(&object);
  for (Transform* child : object.transform().children()) CollectLiveSubtree(child->sceneObject(), out);
}

}  // namespace

World::World() { currentWorld = this; }

std::size_t World::NextMemberKind() {
  // Atomic, so two threads asking at once still get different numbers.
  static std::atomic<std::size_t> next{0};
  return next++;
}

// Clears first, because the teardown's hooks may still call current().
World::~World() {
  Clear();
  if (currentWorld == this) currentWorld = nullptr;
}

World& World::current() {
  if (!currentWorld) throw NullReference("no engine is running");
  return *currentWorld;
}

SceneObject& World::Create(std::string name, SceneObject* parent) {
  // Each object has its own allocation, so references to it survive the growth of objects_.
  objects_.push_back(std::make_unique<SceneObject>(std::move(name)));
  SceneObject& created = *objects_.back();
  // During construction the object stays Created, which keeps its components from waking as they
  // are attached. EndConstruction moves it on.
  if (constructionDepth_ > 0)
    toWake_.push_back(&created);
  else
    created.life(Life::Awake);
  // With a dying parent the new object is still made, but at the top of the hierarchy.
  if (parent && parent->alive()) {
    created.transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&created.transform_);
    created.activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return created;
}

// The pose is applied after the build, so it overrides one set there, yet before waking, so
// OnCreate sees the final place. A build that throws a std::exception is logged, and the partly
// built copy is still woken and returned.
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

// Only the outermost call wakes anything. If a build spawns another template, the depth goes 2, 1
// and nothing happens, then 1, 0 and both copies wake, the outer first.
void World::EndConstruction() {
  if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
  std::vector<SceneObject*> waking;
  // Hooks run below may spawn more objects; those fill the emptied queue and are woken by their
  // own EndConstruction.
  waking.swap(toWake_);
  // Every object leaves Created before the first hook runs, so a hook can add or enable components
  // on a later one and have them wake. One destroyed during construction is no longer Created and
  // stays dead.
  for (SceneObject* object : waking)
    if (object->life() == Life::Created) object->life(Life::Awake);
  for (SceneObject* object : waking)
    if (object->alive() && object->activeInHierarchy_) Wake(*object);
}

void World::Attached(Component& component) {
  SceneObject& owner = *component.owner_;
  if (!owner.alive()) {
    component.life(Life::Dead);
    Log::Warning(TypeName(typeid(component)) + " not added: '" + owner.name + "' is being destroyed");
    return;
  }
  components_.push_back(&component);
  // Otherwise the component waits: EndConstruction wakes it if the owner is still being built,
  // Activate if the owner is inactive.
  if (owner.life() != Life::Created && owner.activeInHierarchy_) WakeComponent(component);
}

void World::Wake(SceneObject& object) {
  // Components added by a hook during this loop wake on their own when they are attached.
  const std::size_t count = object.components_.size();
  for (std::size_t i = 0; i < count && object.activeInHierarchy_; ++i) WakeComponent(*object.components_[i]);
}

void World::WakeComponent(Component& component) {
  if (!component.alive()) return;
  // OnCreate runs once, even for a disabled component on an active object. The life changes before
  // the hook, so a nested wake cannot run it again.
  if (component.life() == Life::Created) {
    component.life(Life::Awake);
    Hooks::Guard(component, "OnCreate", [&] { component.OnCreate(); });
  }
  // Checked after OnCreate, which may have disabled or destroyed the component or switched its
  // object off.
  if (component.enabled_ && component.alive() && component.owner_->activeInHierarchy_) EnableComponent(component);
}

void World::EnableComponent(Component& component) {
  if (component.switchedOn_) return;
  // Set before the hook, so a nested call from OnEnable returns at once. It also pairs each
  // OnEnable with one OnDisable.
  component.switchedOn_ = true;
  component.Join();
  // Queued again if it is switched off and on before it starts; the start pass skips repeats.
  if (component.life() == Life::Awake) startQueue_.push_back(&component);
  Hooks::Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::DisableComponent(Component& component) {
  if (!component.switchedOn_) return;
  component.switchedOn_ = false;
  // A dying component left its server when it began dying.
  const bool member = component.alive();
  Hooks::Guard(component, "OnDisable", [&] { component.OnDisable(); });
  // If OnDisable destroyed the component, BeginDying found switchedOn_ already false and did not
  // leave. The value read before the hook makes it leave here, exactly once.
  if (member) component.Leave();
}

void World::ComponentEnabledChanged(Component& component) {
  SceneObject& owner = *component.owner_;
  // Nothing to do yet: waking reads enabled_ later, when the object is built or becomes active.
  if (owner.life() == Life::Created || !owner.activeInHierarchy_) return;
  if (component.enabled_)
    WakeComponent(component);
  else
    DisableComponent(component);
}

void World::RefreshActivity(SceneObject& object) {
  if (!object.alive()) return;
  const Transform* parent = object.transform_.parent();
  // An object is active only if its own flag and its whole chain of parents are on. Under an
  // inactive parent, setting activeSelf_ changes nothing here until the parent comes on.
  const bool active = object.activeSelf_ && (!parent || parent->sceneObject().activeInHierarchy_);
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
    if (member->activeInHierarchy_ && member->life() == Life::Awake) Wake(*member);
}

void World::MarkActive(SceneObject& object, std::vector<SceneObject*>& activated) {
  activated.push_back(&object);
  for (Transform* child : object.transform_.children()) {
    SceneObject& member = child->sceneObject();
    // A child switched off by its own flag keeps its whole branch off.
    if (!member.alive() || !member.activeSelf_ || member.activeInHierarchy_) continue;
    member.activeInHierarchy_ = true;
    MarkActive(member, activated);
  }
}

void World::Deactivate(SceneObject& object) {
  // A hook that switches the object back on, or destroys it, ends this pass.
  const auto stillOff = [&] { return !object.activeInHierarchy_ && object.alive(); };
  // Hooks may add components, which only lengthens the list. Those past this count were attached
  // to an inactive object and never switched on.
  const std::size_t count = object.components_.size();
  for (std::size_t i = 0; i < count && stillOff(); ++i) {
    Component& component = *object.components_[i];
    component.KillRoutines();
    DisableComponent(component);
  }
  // A copy, because an OnDisable hook may move children in or out of the list. Each child keeps
  // its activeSelf_, so it returns with the parent.
  const auto children = object.transform_.children();
  for (Transform* child : children)
    if (stillOff()) RefreshActivity(child->sceneObject());
}

// Teardown goes in two passes: BeginDying for every component of the subtree, then FinishDying
// with the hooks, parents first. A second call on the same object, even from one of those hooks,
// does nothing.
void World::Destroy(SceneObject& object) {
  if (!object.alive()) return;
  std::vector<SceneObject*> subtree;
  CollectLiveSubtree(object, subtree);
  // The whole subtree dies before any hook runs, so every hook sees it gone.
  std::vector<Teardown> teardowns;
  for (SceneObject* member : subtree) {
    member->life(Life::Dying);
    member->activeInHierarchy_ = false;
    for (const auto& component : member->components_)
      if (component->alive()) teardowns.push_back(BeginDying(*component));
  }
  for (const Teardown& teardown : teardowns) FinishDying(teardown);
  // It stayed in its place through the hooks, so they saw its true pose.
  object.transform_.Detach();
  for (SceneObject* member : subtree) member->life(Life::Dead);
  garbage_ = true;
}

void World::Destroy(Component& component) {
  if (!component.alive()) return;
  FinishDying(BeginDying(component));
  garbage_ = true;
}

World::Teardown World::BeginDying(Component& component) {
  // Read before the life changes: a component that never had OnCreate gets no OnDestroy either.
  const bool created = component.life() != Life::Created;
  component.life(Life::Dying);
  component.KillRoutines();
  // switchedOn_ stays true here, so that FinishDying still runs OnDisable.
  if (component.switchedOn_) component.Leave();
  return {&component, created};
}

void World::FinishDying(const Teardown& teardown) {
  Component& component = *teardown.component;
  DisableComponent(component);
  if (teardown.created) Hooks::Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
  component.life(Life::Dead);
}

// The mark goes on the root because DestroyRoots looks only at roots. The whole tree is kept, and
// a kept object later moved under an unkept root goes with that root.
void World::KeepAcrossScenes(SceneObject& object) { object.transform_.root().sceneObject().kept_ = true; }

void World::StartPending() {
  std::vector<Component*> batch;
  // Components switched on by an OnStart land in the emptied queue and wait for the next call.
  batch.swap(startQueue_);
  for (Component* component : batch) {
    // One switched off before its start stays Awake, and EnableComponent queues it again. A
    // repeated entry is already Started and is skipped.
    if (component->life() != Life::Awake || !component->switchedOn_) continue;
    component->life(Life::Started);
    Hooks::Guard(*component, "OnStart", [&] { component->OnStart(); });
    if (!component->alive()) continue;
    // A component starts only once, so it enters each list at most once. It stays there while
    // switched off, and the passes skip it.
    if (component->frameHooks_.update) updates_.push_back(component);
    if (component->frameHooks_.lateUpdate) lateUpdates_.push_back(component);
  }
}

// The update passes read only switchedOn_: no teardown is under way while they run, so a dying
// component has had its OnDisable already.
void World::Update() {
  // Components started during the pass wait for the next frame.
  const std::size_t count = updates_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updates_[i];
    if (component->switchedOn_) Hooks::Guard(*component, "OnUpdate", [component] { component->OnUpdate(); });
  }
}

void World::LateUpdate() {
  const std::size_t count = lateUpdates_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = lateUpdates_[i];
    if (component->switchedOn_) Hooks::Guard(*component, "OnLateUpdate", [component] { component->OnLateUpdate(); });
  }
}

void World::FreeDestroyed() {
  if (!garbage_) return;
  garbage_ = false;
  const auto gone = [](const Component* c) { return !c->alive(); };
  // The raw pointers go first, since the test reads the components they point to. The owning lists
  // below then free the memory.
  std::erase_if(components_, gone);
  std::erase_if(startQueue_, gone);
  std::erase_if(updates_, gone);
  std::erase_if(lateUpdates_, gone);
  // Only live objects need this; the components of a dead object are freed with it.
  for (auto& object : objects_)
    if (object->alive()) std::erase_if(object->components_, [](const auto& c) { return !c->alive(); });
  std::erase_if(objects_, [](const auto& object) { return !object->alive(); });
}

void World::BroadcastPause(bool paused) {
  const std::size_t count = components_.size();
  // Walks by index because a hook may attach components and move the vector's storage. Disabled
  // and inactive components are told too, provided they have had OnCreate.
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component->alive() && component->life() != Life::Created)
      Hooks::Guard(*component, "OnPause", [&] { component->OnPause(paused); });
  }
}

void World::BroadcastQuit() {
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i];
    if (component->alive() && component->life() != Life::Created)
      Hooks::Guard(*component, "OnQuit", [&] { component->OnQuit(); });
  }
}

// The destroyed objects still take up memory until FreeDestroyed is called, which Clear does by
// itself.
void World::UnloadScene() { DestroyRoots(true); }

void World::Clear() {
  // The teardown's hooks find this world, even while another one is running.
  World* const running = std::exchange(currentWorld, this);
  DestroyRoots(false);
  FreeDestroyed();
  currentWorld = running;
}

void World::DestroyRoots(bool spareKept) {
  // The OnDestroy hooks of one round may make objects; the next round takes them.
  for (int round = 0;; ++round) {
    // Collected first, because hooks run by Destroy may add to objects_. A root already destroyed
    // by another's hook is passed over by Destroy.
    std::vector<SceneObject*> roots;
    for (const auto& object : objects_)
      if (object->alive() && !object->transform_.parent() && !(spareKept && object->kept_))
        roots.push_back(object.get());
    if (roots.empty()) return;
    // Rounds 0 to 7 destroy what they find; if roots remain at round 8, they are left alive.
    if (round == kMaxUnloadRounds) {
      Log::Error("OnDestroy hooks still make objects after " + std::to_string(round) + " rounds of destroying; '" +
                 roots.front()->name + "' and the others made last stay");
      return;
    }
    for (SceneObject* root : roots) {
      if (round > 0) Log::Warning("'" + root->name + "' was made while its scene was destroyed; it goes too");
      Destroy(*root);
    }
  }
}

// Scans in creation order, so the oldest active match wins. Inactive objects are not found.
SceneObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_)
    if (object->alive() && object->activeInHierarchy_ && object->tag == tag) return object.get();
  return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& object : objects_)
    if (object->alive() && object->activeInHierarchy_ && object->tag == tag) found.push_back(object.get());
  return found;
}

SceneObject* World::FindByName(std::string_view name) const {
  for (const auto& object : objects_)
    if (object->alive() && object->activeInHierarchy_ && object->name == name) return object.get();
  return nullptr;
}

// Inactive objects count; destroyed ones still waiting to be freed do not.
std::size_t World::objectCount() const {
  return std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->alive(); });
}

// The list is a snapshot, so the caller may create or destroy objects while walking it.
std::vector<SceneObject*> World::objects() const {
  std::vector<SceneObject*> live;
  for (const auto& object : objects_)
    if (object->alive()) live.push_back(object.get());
  return live;
}

}  // namespace engine
