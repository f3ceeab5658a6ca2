#pragma once
// The world: owns every scene object, runs the component passes of the frame, serves lookups,
// destruction and construction scopes. One world lives in the engine; the free functions of
// Objects.h reach it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

namespace engine {

class Component;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running engine; throws NullReference when there is none.
  static World& current();

  // Under a dying parent the new object is made at the top instead.
  SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  SceneObject& Spawn(const Template& source, std::optional<std::pair<Vec3, Quat>> pose = {});
  // Both make their target (and the object's subtree) Dying at once, then run the teardown:
  // OnDisable and OnDestroy of each component in turn, once, however the hooks nest. Destroying
  // what is already dying does nothing.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  void KeepAcrossScenes(SceneObject& object);

  // Objects created inside a construction scope wake together when the outermost scope closes,
  // so their components can find each other in OnCreate.
  void BeginConstruction() { ++constructionDepth_; }
  void EndConstruction();

  // Frame passes.
  void StartPending();
  void Update();
  void LateUpdate();
  void FreeDestroyed();
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  // Destroys every object that is not kept across scenes, and what their hooks make meanwhile.
  void UnloadScene();
  // Destroys everything (engine shutdown).
  void Clear();

  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  SceneObject* FindByName(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  RoutineScheduler& routines() { return routines_; }
  // The live members of kind T that a server walks (Registry<T>).
  template <class T>
  std::vector<T*>& members();

  std::size_t objectCount() const;
  // Live objects in creation order; destroyed ones are skipped.
  std::vector<SceneObject*> objects() const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  // A component on its way to Dead: whether OnCreate had run, so OnDestroy is owed.
  struct Teardown {
    Component* component;
    bool created;
  };

  void Attached(Component& component);
  void Wake(SceneObject& object);
  void WakeComponent(Component& component);
  void RefreshActivity(SceneObject& object);
  void Activate(SceneObject& object);
  // Marks the members of the subtree that become active, parents before children.
  static void MarkActive(SceneObject& object, std::vector<SceneObject*>& activated);
  void Deactivate(SceneObject& object);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void ComponentEnabledChanged(Component& component);
  // Dying: out of its server and with its routines killed, before any hook runs.
  static Teardown BeginDying(Component& component);
  void FinishDying(const Teardown& teardown);
  void DestroyRoots(bool spareKept);
  template <class T>
  bool Matches(const Component& component, bool includeInactive) const;

  struct MemberList {
    virtual ~MemberList() = default;
  };
  template <class T>
  struct MembersOf final : MemberList {
    std::vector<T*> members;
  };
  // A number for each kind of member, the same in every world.
  static std::size_t NextMemberKind();
  template <class T>
  static inline const std::size_t memberKind_ = NextMemberKind();

  std::vector<std::unique_ptr<MemberList>> memberLists_;  // by member kind
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> updates_;
  std::vector<Component*> lateUpdates_;
  std::vector<SceneObject*> toWake_;
  int constructionDepth_ = 0;
  bool garbage_ = false;  // something died since the last FreeDestroyed
};

template <class T>
bool World::Matches(const Component& component, bool includeInactive) const {
  return component.alive() && (includeInactive || component.sceneObject().activeInHierarchy()) &&
         dynamic_cast<const T*>(&component) != nullptr;
}

template <class T>
std::vector<T*>& World::members() {
  const std::size_t kind = memberKind_<T>;
  if (kind >= memberLists_.size()) memberLists_.resize(kind + 1);
  if (!memberLists_[kind]) memberLists_[kind] = std::make_unique<MembersOf<T>>();
  return static_cast<MembersOf<T>&>(*memberLists_[kind]).members;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (Component* component : components_)
    if (Matches<T>(*component, includeInactive)) return dynamic_cast<T*>(component);
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (Component* component : components_)
    if (Matches<T>(*component, includeInactive)) found.push_back(dynamic_cast<T*>(component));
  return found;
}

}  // namespace engine
