// Hooks that destroy, deactivate, re-parent, add components or start routines while the world
// runs them: each row is one hook doing one or two actions, and asserts every hook that ran.
// Run under the sanitizers too: a row that touches freed memory fails there.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "support/EngineFixture.h"

namespace {

using Journal = std::vector<std::string>;
// Shared by the whole process: hooks, routines and Condition::Waiting append to it, and the test
// compares it whole, so a missing, doubled or misplaced entry fails the row.
Journal journal;

// The last two are not component hooks: for them Actor::OnStart starts a routine, and the acts run
// inside a routine step or inside the call that asks whether a wait goes on.
enum class Hook { OnCreate, OnEnable, OnStart, OnUpdate, OnLateUpdate, OnDisable, OnDestroy, RoutineStep, Waiting };
enum class Act {
  DestroyObject,
  DestroyThis,
  DestroySibling,
  DestroyParent,
  Deactivate,
  SetParentToHome,
  AddComponent,
  RoutineOnSelf,
  RoutineOnSibling,
  CreateObject
};
// What the test does between the first frame and the last two.
enum class Trigger { None, DestroyObject, DestroyParent, DestroyThis, Deactivate, LoadScene };

// The label is taken by value so that the coroutine keeps its own copy across the wait. Calling
// Steps journals nothing by itself: rows whose routine is refused expect no ".routine" entry,
// while an accepted one runs up to its co_await inside StartRoutine, as in "a.OnCreate",
// "a.routine", "a.OnEnable".
engine::Routine Steps(std::string label) {
  journal.push_back(label + ".routine");
  co_await engine::NextFrame{};
  journal.push_back(label + ".routine+1");
}

// Leaves out OnUpdate and OnLateUpdate, so b, c and n add no per-frame entries and kFrame holds
// the actor's two alone.
class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string name) : label(std::move(name)) {}
  std::string label;

 protected:
  void Note(const char* hook) { journal.push_back(label + "." + hook); }
  void OnCreate() override { Note("OnCreate"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnStart() override { Note("OnStart"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// The cast of every row: Parent > Self (sibling "b", then actor "a"), and Home beside them.
struct Stage {
  // Raw pointers filled in by Build. Pull follows them after the first frame, so a row with a
  // trigger must leave these objects alive until then; such rows act from OnDisable or OnDestroy,
  // which do not run before the trigger.
  engine::SceneObject* parent = nullptr;
  engine::SceneObject* self = nullptr;
  engine::SceneObject* home = nullptr;
  Recorder* sibling = nullptr;  // raw on purpose: rows reach it while it is torn down
  engine::Ref<engine::SceneObject> homeRef;
  // These read as null once their component is destroyed, which is how the test checks Row::dead
  // after the last frame. A Ref that was never assigned is null too.
  engine::Ref<Recorder> b, a, added;
};

// Journals like Recorder, adds the two per-frame hooks, and carries out the row's acts when hook_
// is first reached. Hooks, the routine step and the wait all lead to Perform, so the acts run at
// most once per actor.
class Actor : public Recorder {
 public:
  Actor(Stage& stage, Hook hook, std::vector<Act> acts) : Recorder("a"), stage_(stage), hook_(hook), acts_(acts) {}

 protected:
  void OnCreate() override { Hooked(Hook::OnCreate, "OnCreate"); }
  void OnEnable() override { Hooked(Hook::OnEnable, "OnEnable"); }
  void OnStart() override {
    Hooked(Hook::OnStart, "OnStart");
    if (hook_ == Hook::RoutineStep) StartRoutine(ActingStep());
    if (hook_ == Hook::Waiting) StartRoutine(ActingWait());
  }
  void OnUpdate() override { Hooked(Hook::OnUpdate, "OnUpdate"); }
  void OnLateUpdate() override { Hooked(Hook::OnLateUpdate, "OnLateUpdate"); }
  void OnDisable() override { Hooked(Hook::OnDisable, "OnDisable"); }
  void OnDestroy() override { Hooked(Hook::OnDestroy, "OnDestroy"); }

 private:
  struct Condition {
    Actor* actor;
    // Perform destroys or deactivates the routine's owner in the middle of this call, so nothing
    // here reads a member after it. The answer false says the wait is over, yet "a.resumed" must
    // not follow, because the owner can no longer run routines.
    bool Waiting() {
      journal.push_back("a.Waiting");
      actor->Perform();
      return false;
    }
  };

  // Started in the first frame's OnStart, this reaches its acts in the second frame, after
  // OnUpdate: kWake, kStart, kFrame, "a.OnUpdate", "a.step". The row destroys the owner there, so
  // the second wait must never end; no row expects "a.step+1".
  engine::Routine ActingStep() {
    co_await engine::NextFrame{};
    journal.push_back("a.step");
    Perform();
    co_await engine::NextFrame{};
    journal.push_back("a.step+1");
  }
  // The condition is first asked in the frame after OnStart, which is why both rows hold a full
  // kFrame before "a.OnUpdate", "a.Waiting".
  engine::Routine ActingWait() {
    co_await Condition{this};
    journal.push_back("a.resumed");
  }

  // The name is journaled before the acts, so a hook's own entry precedes those of the hooks its
  // acts set off: "a.OnUpdate" comes before the four entries of kTornDown.
  void Hooked(Hook hook, const char* name) {
    Note(name);
    if (hook == hook_) Perform();
  }

  void Perform() {
    if (acted_) return;
    // Set before the loop, so a hook reached again from within an act does nothing more. It also
    // keeps repeating hooks to one go: RoutineOnSiblingInOnUpdate sees three updates but expects a
    // single "b.routine".
    acted_ = true;
    // With {DestroyObject, AddComponent} the loop still reads acts_ after the first act has
    // destroyed this actor, so the engine has to keep its memory until the hook returns.
    for (Act act : acts_) Do(act);
  }

  void Do(Act act) {
    switch (act) {
      case Act::DestroyObject: engine::Destroy(&sceneObject()); break;
      case Act::DestroyThis: engine::Destroy(this); break;
      case Act::DestroySibling: engine::Destroy(stage_.sibling); break;
      case Act::DestroyParent: engine::Destroy(stage_.parent); break;
      case Act::Deactivate: sceneObject().SetActive(false); break;
      // In the Deactivate row this moves Self from Parent to Home. In the DestroyParent row Self
      // is already dying, so the move must be refused and logged, leaving Home without children.
      case Act::SetParentToHome: transform().SetParent(&stage_.homeRef->transform()); break;
      // AddComponent hands back a reference even when the object is dying; the Ref made from it
      // must then read as null by the end, and "c" must not journal a single hook.
      case Act::AddComponent: stage_.added = &sceneObject().AddComponent<Recorder>("c"); break;
      case Act::RoutineOnSelf: StartRoutine(Steps("a")); break;
      // In DeadOwnersRoutine this runs from a.OnDestroy, after b.OnDestroy, so the call lands on a
      // component whose teardown hooks have all run. It must be refused with a log line.
      case Act::RoutineOnSibling: stage_.sibling->StartRoutine(Steps("b")); break;
      case Act::CreateObject: engine::CreateObject("Born").AddComponent<Recorder>("n"); break;
    }
  }

  Stage& stage_;
  Hook hook_;
  std::vector<Act> acts_;
  bool acted_ = false;
};

struct Row {
  const char* name;
  Hook hook;
  std::vector<Act> acts;
  Trigger trigger;
  // The complete expected journal, from creation through all three frames; Story builds most of
  // them from the pieces below.
  Journal journal;
  std::string dead;  // the components whose Ref is null at the end, of "a", "b" and "c"
  // With nothing destroyed this is 3. Losing Self leaves 2, losing Parent takes Self along and
  // leaves 1, and the scene load leaves 0.
  int objectsLeft;   // of Parent, Self, Home and any born ones, after the last frame
  int homeChildren = 0;
  // Empty means that the log is not checked.
  const char* log = "";  // a fragment the log must hold
};

// Journal pieces of the undisturbed story.
const Journal kWake = {"b.OnCreate", "b.OnEnable", "a.OnCreate", "a.OnEnable"};
// This and the pieces around it must stay defined above kRows, which copies them during start-up:
// objects in one source file are initialised in the order of their definitions.
const Journal kStart = {"b.OnStart", "a.OnStart"};
const Journal kFrame = {"a.OnUpdate", "a.OnLateUpdate"};
// Components go in the order they were added, and each gets both its hooks before the next one's
// turn: b is finished before a is disabled.
const Journal kTornDown = {"b.OnDisable", "b.OnDestroy", "a.OnDisable", "a.OnDestroy"};

Journal Story(std::initializer_list<Journal> parts) {
  Journal all;
  for (const Journal& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// clang-format off
const Row kRows[] = {
  // Destroying the own object from every hook: the rest of the teardown runs once, nothing after.
  {"DestroyOwnObjectInOnCreate", Hook::OnCreate, {Act::DestroyObject}, Trigger::None,
   {"b.OnCreate", "b.OnEnable", "a.OnCreate", "b.OnDisable", "b.OnDestroy", "a.OnDestroy"}, "ab", 2},
  {"DestroyOwnObjectInOnEnable", Hook::OnEnable, {Act::DestroyObject}, Trigger::None,
   Story({kWake, kTornDown}), "ab", 2},
  {"DestroyOwnObjectInOnStart", Hook::OnStart, {Act::DestroyObject}, Trigger::None,
   Story({kWake, kStart, kTornDown}), "ab", 2},
  {"DestroyOwnObjectInOnUpdate", Hook::OnUpdate, {Act::DestroyObject}, Trigger::None,
   Story({kWake, kStart, {"a.OnUpdate"}, kTornDown}), "ab", 2},
  {"DestroyOwnObjectInOnLateUpdate", Hook::OnLateUpdate, {Act::DestroyObject}, Trigger::None,
   Story({kWake, kStart, kFrame, kTornDown}), "ab", 2},
  {"DoubleOnDestroy", Hook::OnDisable, {Act::DestroyObject}, Trigger::DestroyThis,
   Story({kWake, kStart, kFrame, {"a.OnDisable", "b.OnDisable", "b.OnDestroy", "a.OnDestroy"}}), "ab", 2},
  {"DestroyOwnObjectInOnDestroy", Hook::OnDestroy, {Act::DestroyObject}, Trigger::DestroyThis,
   Story({kWake, kStart, kFrame, {"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}}), "ab", 2},
  {"DestroyOwnObjectInARoutineStep", Hook::RoutineStep, {Act::DestroyObject}, Trigger::None,
   Story({kWake, kStart, kFrame, {"a.OnUpdate", "a.step"}, kTornDown}), "ab", 2},
  {"ConditionWaitDestroysItsOwner", Hook::Waiting, {Act::DestroyObject}, Trigger::None,
   Story({kWake, kStart, kFrame, {"a.OnUpdate", "a.Waiting"}, kTornDown}), "ab", 2},
  {"ConditionWaitDeactivatesItsOwner", Hook::Waiting, {Act::Deactivate}, Trigger::None,
   Story({kWake, kStart, kFrame, {"a.OnUpdate", "a.Waiting", "b.OnDisable", "a.OnDisable"}}), "", 3},

  // Destroying others, and destroying the component alone.
  {"DestroySiblingInOnCreate", Hook::OnCreate, {Act::DestroySibling}, Trigger::None,
   Story({{"b.OnCreate", "b.OnEnable", "a.OnCreate", "b.OnDisable", "b.OnDestroy", "a.OnEnable", "a.OnStart"},
          kFrame, kFrame, kFrame}), "b", 3},
  {"DestroyParentInOnUpdate", Hook::OnUpdate, {Act::DestroyParent}, Trigger::None,
   Story({kWake, kStart, {"a.OnUpdate"}, kTornDown}), "ab", 1},
  {"DestroyThisInOnStart", Hook::OnStart, {Act::DestroyThis}, Trigger::None,
   Story({kWake, kStart, {"a.OnDisable", "a.OnDestroy"}}), "a", 3},

  // Deactivating.
  {"DeactivateOwnObjectInOnStart", Hook::OnStart, {Act::Deactivate}, Trigger::None,
   Story({kWake, kStart, {"b.OnDisable", "a.OnDisable"}}), "", 3},
  {"DeactivateOwnObjectWhileDying", Hook::OnDisable, {Act::Deactivate}, Trigger::DestroyObject,
   Story({kWake, kStart, kFrame, kTornDown}), "ab", 2},

  // Re-parenting: a pooled effect that goes home when hidden, and one that tries while dying.
  {"SetParentToALiveObjectWhenHidden", Hook::OnDisable, {Act::SetParentToHome}, Trigger::Deactivate,
   Story({kWake, kStart, kFrame, {"b.OnDisable", "a.OnDisable"}}), "", 3, 1},
  {"DanglingChild", Hook::OnDisable, {Act::SetParentToHome}, Trigger::DestroyParent,
   Story({kWake, kStart, kFrame, kTornDown}), "ab", 1, 0, "being destroyed"},

  // Adding components: to a live object it wakes; to a dying one it is dead on arrival.
  {"AddComponentInOnStart", Hook::OnStart, {Act::AddComponent}, Trigger::None,
   Story({kWake, kStart, {"c.OnCreate", "c.OnEnable"}, kFrame, {"c.OnStart"}, kFrame, kFrame}), "", 3},
  {"AddComponentWhileDying", Hook::OnDestroy, {Act::AddComponent}, Trigger::DestroyObject,
   Story({kWake, kStart, kFrame, kTornDown}), "abc", 2, 0, "being destroyed"},
  {"ComponentOnADeadObject", Hook::OnUpdate, {Act::DestroyObject, Act::AddComponent}, Trigger::None,
   Story({kWake, kStart, {"a.OnUpdate"}, kTornDown}), "abc", 2, 0, "being destroyed"},

  // Routines: they run on live owners, and never start on dying or hidden ones.
  {"RoutineOnSelfInOnCreate", Hook::OnCreate, {Act::RoutineOnSelf}, Trigger::None,
   Story({{"b.OnCreate", "b.OnEnable", "a.OnCreate", "a.routine", "a.OnEnable"}, kStart,
          {"a.OnUpdate", "a.routine+1", "a.OnLateUpdate"}, kFrame, kFrame}), "", 3},
  {"RoutineOnSiblingInOnUpdate", Hook::OnUpdate, {Act::RoutineOnSibling}, Trigger::None,
   Story({kWake, kStart, {"a.OnUpdate", "b.routine", "a.OnLateUpdate", "a.OnUpdate", "b.routine+1",
          "a.OnLateUpdate"}, kFrame}), "", 3},
  {"DeadOwnersRoutine", Hook::OnDestroy, {Act::RoutineOnSibling}, Trigger::DestroyObject,
   Story({kWake, kStart, kFrame, kTornDown}), "ab", 2, 0, "routine not started"},
  {"RoutineOnSelfWhileDying", Hook::OnDisable, {Act::RoutineOnSelf}, Trigger::DestroyObject,
   Story({kWake, kStart, kFrame, kTornDown}), "ab", 2, 0, "routine not started"},
  {"RoutineOnSelfWhileTheComponentDies", Hook::OnDisable, {Act::RoutineOnSelf}, Trigger::DestroyThis,
   Story({kWake, kStart, kFrame, {"a.OnDisable", "a.OnDestroy"}}), "a", 3, 0, "routine not started"},
  {"RoutineOnSelfWhenHidden", Hook::OnDisable, {Act::RoutineOnSelf}, Trigger::Deactivate,
   Story({kWake, kStart, kFrame, {"b.OnDisable", "a.OnDisable"}}), "", 3, 0, "routine not started"},
  {"DestroyOwnObjectThenStartARoutine", Hook::OnUpdate, {Act::DestroyObject, Act::RoutineOnSelf}, Trigger::None,
   Story({kWake, kStart, {"a.OnUpdate"}, kTornDown}), "ab", 2, 0, "routine not started"},

  // A scene load destroys what the unloading scene's hooks make, too.
  {"ObjectsBornDuringUnload", Hook::OnDestroy, {Act::CreateObject}, Trigger::LoadScene,
   Story({kWake, kStart, kFrame, kFrame, kTornDown, {"n.OnCreate", "n.OnEnable", "n.OnDisable", "n.OnDestroy"}}),
   "ab", 0, 0, "'Born'"},
};
// clang-format on

// Names the row in test output instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class TeardownTest : public testsupport::EngineFixture, public testing::WithParamInterface<Row> {
 protected:
  // Rows run in one process and share the journal, so each must begin with an empty one.
  TeardownTest() { journal.clear(); }

  void Build(const Row& row) {
    EngineFixture::Build([&] {
      stage_.parent = &engine::CreateObject("Parent");
      stage_.self = &engine::CreateObject("Self", stage_.parent);
      stage_.home = &engine::CreateObject("Home");
      stage_.homeRef = stage_.home;
      // b is added before a because the journals rely on that order, and the pointer is stored
      // before the actor exists because the actor may act on its sibling as early as OnCreate.
      stage_.sibling = &stage_.self->AddComponent<Recorder>("b");
      stage_.b = stage_.sibling;
      stage_.a = &stage_.self->AddComponent<Actor>(stage_, row.hook, row.acts);
    });
  }

  // Runs between frames, outside the hooks of the frame loop, so the teardown it starts is not
  // nested in an update.
  void Pull(Trigger trigger) {
    switch (trigger) {
      case Trigger::None: break;
      case Trigger::DestroyObject: engine::Destroy(stage_.self); break;
      case Trigger::DestroyParent: engine::Destroy(stage_.parent); break;
      case Trigger::DestroyThis: engine::Destroy(stage_.a); break;
      case Trigger::Deactivate: stage_.self->SetActive(false); break;
      case Trigger::LoadScene:
        // An empty scene, so whatever is left in the world after the load was left behind by the
        // old one: the row expects 0 objects.
        engine().scenes().Register({.name = "Empty", .buildIndex = 5, .prepare = {}, .build = {}});
        // The old scene is not torn down at this call: the row expects another kFrame before
        // kTornDown.
        engine::Scenes::Load(5);
        break;
    }
  }

  Stage stage_;
};

TEST_P(TeardownTest, JournalOfHooks) {
  const Row& row = GetParam();
  // Opened before Build, so that messages logged while the objects are being made are caught as
  // well.
  engine::LogCapture log;
  Build(row);
  Frames(1);
  Pull(row.trigger);
  // These frames also show that nothing comes late: a hook or routine still running on a destroyed
  // or hidden owner would add entries the row does not have.
  Frames(2);

  EXPECT_EQ(journal, row.journal);
  EXPECT_EQ(stage_.a == nullptr, row.dead.find('a') != std::string::npos) << "a";
  EXPECT_EQ(stage_.b == nullptr, row.dead.find('b') != std::string::npos) << "b";
  // In other rows the Ref was never assigned and is null without any "c" in dead, so the
  // comparison would fail for no reason.
  if (std::find(row.acts.begin(), row.acts.end(), Act::AddComponent) != row.acts.end()) {
    EXPECT_EQ(stage_.added == nullptr, row.dead.find('c') != std::string::npos) << "c";
  }
  EXPECT_EQ(static_cast<int>(world().objectCount()), row.objectsLeft);
  // Home is gone after the scene load, and homeChildren is then not looked at.
  if (engine::SceneObject* home = stage_.homeRef.get()) {
    EXPECT_EQ(static_cast<int>(home->transform().childCount()), row.homeChildren);
    for (const engine::Transform* child : home->transform().children()) EXPECT_EQ(child->sceneObject().name, "Self");
  }
  if (*row.log) {
    EXPECT_TRUE(log.Contains(row.log)) << row.log;
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Teardown, TeardownTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
