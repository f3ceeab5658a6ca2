/*
 * Drives components through creation, enabling, start, update, disabling and destruction, and
 * checks exactly which hooks ran and in what order. Many tests attach a Recorder, whose hooks
 * append label.hook entries to one shared journal, then step the engine with Frames and compare
 * the whole journal, so a missing, extra or reordered hook fails. The journal is a global, so the
 * fixture empties it before each test, and some tests clear it again to leave out the hooks of
 * their setup. The rest use small local components that look up a peer, destroy an object, throw
 * or call the base hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

namespace {

using testsupport::EngineFixture;

std::vector<std::string> journal;

class Recorder : public engine::Component {
 public:
  // Read each time a hook runs, so a label set after AddComponent on an active object comes too
  // late for OnCreate and OnEnable.
  std::string label = "r";

 protected:
  void Note(const char* hook) { journal.push_back(label + "." + hook); }
  void OnCreate() override { Note("OnCreate"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnStart() override { Note("OnStart"); }
  void OnUpdate() override { Note("OnUpdate"); }
  void OnLateUpdate() override { Note("OnLateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

class Peer : public engine::Component {};

class LifecycleTest : public EngineFixture {
 protected:
  LifecycleTest() { journal.clear(); }
};

TEST_F(LifecycleTest, HooksRunInTheStatedOrder) {
  engine::SceneObject& object = engine::CreateObject("A");
  object.AddComponent<Recorder>();
  Frames(2);
  engine::Destroy(&object);
  // OnStart comes once, just before the first update, while the update pair repeats in both
  // frames. Destroy runs OnDisable and then OnDestroy itself; no later frame is needed.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnCreate", "r.OnEnable", "r.OnStart", "r.OnUpdate", "r.OnLateUpdate",
                                               "r.OnUpdate", "r.OnLateUpdate", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentsBuiltTogetherSeeEachOtherWhenCreated) {
  class Finder : public engine::Component {
   public:
    bool sawPeer = false;

   protected:
    void OnCreate() override { sawPeer = GetComponent<Peer>() != nullptr; }
  };
  Finder* finder = nullptr;
  // Build holds the hooks back until the lambda has returned, so OnCreate finds the Peer although
  // it is added second. Without Build, Finder would wake inside its own AddComponent, before there
  // was a Peer.
  Build([&] {
    engine::SceneObject& object = engine::CreateObject("A");
    finder = &object.AddComponent<Finder>();
    object.AddComponent<Peer>();
  });
  EXPECT_TRUE(finder->sawPeer);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
  engine::SceneObject& object = engine::CreateObject("A");
  object.SetActive(false);
  object.AddComponent<Recorder>();
  Frames(1);
  // Even OnCreate is held back while the object is inactive, not just OnEnable and OnStart.
  EXPECT_TRUE(journal.empty());
  object.SetActive(true);
  Frames(1);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"r.OnCreate", "r.OnEnable", "r.OnStart", "r.OnUpdate", "r.OnLateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildren) {
  engine::SceneObject& parent = engine::CreateObject("Parent");
  engine::SceneObject& child = engine::CreateObject("Child", &parent);
  child.AddComponent<Recorder>().label = "child";
  Frames(1);
  journal.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The parent changes only the child's effective state. The child's own flag stays set, which is
  // why reactivating the parent is enough to bring it back.
  EXPECT_TRUE(child.activeSelf());
  Frames(1);
  parent.SetActive(true);
  // No OnCreate the second time, no updates from the frame spent inactive, and no frame is stepped
  // after the reactivation.
  EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtOnce) {
  engine::SceneObject& parent = engine::CreateObject("Parent");
  parent.tag = "Finish";
  engine::SceneObject& child = engine::CreateObject("Child", &parent);
  engine::Ref<Recorder> recorder = &child.AddComponent<Recorder>();
  engine::Ref<engine::SceneObject> childRef = &child;
  Frames(1);

  // Destroying the parent takes the child and its components along. Refs to them compare equal to
  // null and lookups miss them before any frame has passed.
  engine::Destroy(&parent);
  EXPECT_EQ(recorder, nullptr);
  EXPECT_EQ(childRef, nullptr);
  EXPECT_EQ(engine::FindWithTag("Finish"), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_THROW(recorder->label, engine::NullReference);
  Frames(1);  // memory goes at the end of the frame; the dead refs stay safe
  EXPECT_EQ(childRef, nullptr);
  EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyedDuringUpdateSkipsTheRestOfTheFrame) {
  class Killer : public engine::Component {
   public:
    engine::Ref<engine::SceneObject> victim;

   protected:
    void OnUpdate() override { engine::Destroy(victim); }
  };
  engine::SceneObject& killer = engine::CreateObject("Killer");
  engine::SceneObject& victim = engine::CreateObject("Victim");
  killer.AddComponent<Killer>().victim = &victim;  // updates first: it started first
  victim.AddComponent<Recorder>();
  Frames(1);
  // Victim's OnStart has run by the time Killer's first update destroys it, so the start is logged
  // but neither update hook is.
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnCreate", "r.OnEnable", "r.OnStart", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectDestroyedWhileWakingNeverStarts) {
  class SelfDestruct : public engine::Component {
   protected:
    void OnCreate() override { engine::Destroy(&sceneObject()); }
  };
  // Both components are attached before either wakes, so SelfDestruct destroys the object ahead of
  // Recorder's turn. Recorder, never created, gets no OnDisable or OnDestroy either.
  Build([&] {
    engine::SceneObject& object = engine::CreateObject("Copy");
    object.AddComponent<SelfDestruct>();
    object.AddComponent<Recorder>();
  });
  Frames(2);
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, ExceptionsInHooksAreLoggedAndContained) {
  class Thrower : public engine::Component {
   public:
    int updates = 0;

   protected:
    void OnStart() override { throw std::runtime_error("bad start"); }
    void OnUpdate() override {
      ++updates;
      throw std::out_of_range("bad index");
    }
  };
  engine::LogCapture log;
  engine::SceneObject& object = engine::CreateObject("Broken");
  Thrower& thrower = object.AddComponent<Thrower>();
  object.AddComponent<Recorder>();
  Frames(3);
  // A throwing OnStart is not retried and does not hold back the updates, and a throwing update
  // does not stop the next: three frames give one start message and three update messages.
  EXPECT_EQ(thrower.updates, 3);
  EXPECT_EQ(log.Count("Thrower.OnStart on 'Broken': bad start"), 1u);
  EXPECT_EQ(log.Count("Thrower.OnUpdate on 'Broken': bad index"), 3u);
  // Recorder sits behind Thrower on the same object, so its three updates show that an exception
  // ends only the hook that threw it.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.OnUpdate"), 3);
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesAndStartsWhenEnabled) {
  engine::SceneObject& object = engine::CreateObject("A");
  Recorder& recorder = object.AddComponent<Recorder>();
  // OnEnable has already run inside AddComponent, so this adds OnDisable; OnStart then waits for
  // the first frame in which the component is enabled.
  recorder.enabled(false);
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnCreate", "r.OnEnable", "r.OnDisable"}));
  journal.clear();
  recorder.enabled(true);
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable", "r.OnStart", "r.OnUpdate", "r.OnLateUpdate"}));
}

TEST_F(LifecycleTest, AnUpdateThatAlsoCallsTheBaseKeepsUpdating) {
  class Counter : public engine::Component {
   public:
    int updates = 0;
    int lateUpdates = 0;

   protected:
    void OnUpdate() override {
      ++updates;
      // Reaching the base hook must not take the component off the update list: three frames still
      // give three calls of each kind.
      Component::OnUpdate();
    }
    void OnLateUpdate() override {
      ++lateUpdates;
      Component::OnLateUpdate();
    }
  };
  Counter& counter = engine::CreateObject("A").AddComponent<Counter>();
  Frames(3);
  EXPECT_EQ(counter.updates, 3);
  EXPECT_EQ(counter.lateUpdates, 3);
}

TEST_F(LifecycleTest, LookupsFindActiveObjectsOnly) {
  engine::SceneObject& root = engine::CreateObject("Root");
  engine::SceneObject& hidden = engine::CreateObject("Hidden", &root);
  hidden.AddComponent<Peer>();
  hidden.SetActive(false);
  EXPECT_EQ(engine::FindObjectOfType<Peer>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<Peer>(true), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Peer>(), nullptr);
  EXPECT_NE(root.GetComponentInChildren<Peer>(true), nullptr);
  // Transform::Find goes by name and returns the child even though it is inactive, unlike the
  // component lookups above, which need true for that.
  EXPECT_EQ(root.transform().Find("Hidden"), &hidden.transform());
}

TEST_F(LifecycleTest, TemplatesSpawnWakingCopies) {
  // The label is set inside build and already shows in the OnCreate entry, so the copy wakes only
  // after build has returned.
  engine::Template book{.name = "Book", .active = true, .build = [](engine::SceneObject& copy) {
                          copy.tag = "Book";
                          copy.AddComponent<Recorder>().label = "book";
                        }};
  engine::SceneObject& copy = engine::Spawn(book, {1, 2, 3}, engine::kIdentity);
  EXPECT_EQ(copy.name, "Book");
  EXPECT_EQ(copy.transform().position(), engine::Vec3(1, 2, 3));
  EXPECT_EQ(journal, (std::vector<std::string>{"book.OnCreate", "book.OnEnable"}));

  book.active = false;
  journal.clear();
  engine::SceneObject& hidden = engine::Spawn(book);
  EXPECT_FALSE(hidden.activeSelf());
  EXPECT_TRUE(journal.empty());
}

}  // namespace
