/*
 * Drives the pool through a manager started on a Pool.json that each test supplies as text, then
 * checks which objects are handed out, collected, stopped or left idle. The fixture registers a
 * template whose objects carry a Spark, and the Spark records what it saw on activation and
 * deactivation. The pool and the manager sit in statics that outlive a test, so the fixture clears
 * them before and after. Objects are built while the manager is being added, but gathering them
 * under it waits for a frame, so tests that look at parents run one first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Objects.h"
#include "framework/media/Pool.h"
#include "framework/media/PoolEvent.h"
#include "framework/media/PoolManager.h"
#include "support/EngineFixture.h"
#include "support/ScopedAssetsFolder.h"

namespace {

using Pelk::Pool;
using Pelk::PoolList;
using Pelk::PoolManager;

// What a pooled object saw when it was activated, and the order pooled objects went idle in,
// each with the parent it had by then.
class Spark : public engine::Component {
 public:
  // Shared by all Sparks and never emptied by the fixture, so a test that reads it has to clear it
  // just before the step it measures. The pointers serve for comparison.
  static inline std::vector<std::pair<const Spark*, const engine::Transform*>> deactivations;
  int activations = 0;
  // Overwritten by each activation, so it tells about the latest one only.
  engine::Vec3 activatedAt{0.0f};

 protected:
  // Reads the position during activation itself; a move made afterwards doesn't show here, which
  // is how a test tells the two steps' order.
  void OnEnable() override {
    ++activations;
    activatedAt = transform().position();
  }
  // The parent is read at this moment, so a reparenting that comes after the deactivation would be
  // recorded as the old parent.
  void OnDisable() override { deactivations.emplace_back(this, transform().parent()); }
};

class PoolTest : public testsupport::EngineFixture {
 protected:
  // "Spark" is the name the entries' "source" values refer to, so the template has to be
  // registered before Start loads them.
  PoolTest() {
    auto spark = std::make_shared<engine::Template>();
    spark->name = "Spark";
    spark->build = [](engine::SceneObject& object) { object.AddComponent<Spark>(); };
    engine::Assets::Register<engine::Template>("Spark", spark);
    Forget();
  }
  ~PoolTest() override { Forget(); }

  // All three statics go together. A manager left in PoolManager::instance would make the next one
  // a second manager, which is destroyed without building anything.
  static void Forget() {
    Pool::_instance.reset();
    Pool::IsInitialized = false;
    PoolManager::instance = nullptr;
  }

  // Writes Pool.json with these entries and starts a manager.
  PoolManager& Start(const std::string& initData) {
    // The file has to be in place before the component is added, because the pool is read and
    // built during AddComponent. initData is the JSON text of the whole array, brackets included.
    assets_.Write("resources/Pool.json", R"({"initData": )" + initData + "}");
    return engine::CreateObject("Pools").AddComponent<PoolManager>();
  }

  // Gives the live list, not a copy, so it shows objects added by later requests. The index is the
  // entry's position in initData, and at() throws for an entry that was not built.
  static std::vector<engine::Ref<engine::SceneObject>>& Objects(std::size_t entry = 0) {
    return Pool::instance()->poolList.at(entry);
  }

  testsupport::ScopedAssetsFolder assets_;
};

// Start-up has two halves: the objects exist and are counted as soon as Start returns, while their
// parent is only settled by the next frame.
TEST_F(PoolTest, StartUpMakesIdleObjectsGatheredUnderTheManager) {
  PoolManager& manager = Start(R"([{"key": "DragonBullet", "poolAmount": 3, "source": "Spark"}])");
  ASSERT_EQ(Objects().size(), 3u);
  // poolHolder maps a key to the index of its list in poolList, here 0 for the single entry.
  EXPECT_EQ(Pool::instance()->poolHolder.at("DragonBullet"), 0);
  EXPECT_TRUE(manager.runningPools().empty());
  Frames(1);  // the gathering waits for the frame loop
  for (const auto& object : Objects()) {
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(object->keptAcrossScenes());
    EXPECT_EQ(object->transform().parent(), &manager.transform());
    EXPECT_NE(object->GetComponent<Pelk::PoolEvent>(), nullptr);
  }
}

TEST_F(PoolTest, TakingUsesTheFirstIdleObjectThenMakesMore) {
  PoolManager& manager = Start(R"([{"key": "DragonBullet", "poolAmount": 2, "source": "Spark"}])");
  Spark* first = Pool::GetPool<Spark>(PoolList::DragonBullet);
  // The false argument hands the object out without activating it, so the pool still regards it as
  // idle.
  Spark* second = Pool::GetPool<Spark>(PoolList::DragonBullet, false);
  EXPECT_EQ(&first->sceneObject(), Objects()[0].get());
  EXPECT_EQ(&second->sceneObject(), Objects()[1].get());
  EXPECT_FALSE(second->sceneObject().activeSelf());
  EXPECT_EQ(Pool::GetPool<Spark>(PoolList::DragonBullet), second);  // still idle, so taken again
  // Three requests, but two objects: the one taken twice is listed once.
  EXPECT_EQ(manager.runningPools().size(), 2u);

  Spark* extra = Pool::GetPool<Spark>(PoolList::DragonBullet, false);  // all in use: a new one
  ASSERT_EQ(Objects().size(), 3u);
  EXPECT_EQ(&extra->sceneObject(), Objects()[2].get());
  EXPECT_TRUE(extra->sceneObject().activeSelf());  // as its template makes it
  // Unlike the objects built at start-up, one made on demand carries no PoolEvent.
  EXPECT_EQ(extra->GetComponent<Pelk::PoolEvent>(), nullptr);
  EXPECT_EQ(Pool::instance()->inst.get(), &extra->sceneObject());
}

// With nothing prepared, the first request makes an object and leaves it active. The second finds
// no idle one and makes another, so two requests give two objects.
TEST_F(PoolTest, AnEntryOfNoObjectsMakesOneForEveryRequestWhileInUse) {
  Start(R"([{"key": "DameNumber", "poolAmount": 0, "source": "Spark"}])");
  EXPECT_TRUE(Objects().empty());
  Spark* one = Pool::GetPool<Spark>(PoolList::DameNumber);
  Spark* two = Pool::GetPool<Spark>(PoolList::DameNumber);
  EXPECT_NE(one, two);
  EXPECT_EQ(Objects().size(), 2u);
}

// activatedAt is still the origin although the object ends at (4, 0, 2). Code in OnEnable
// therefore can't rely on the requested position.
TEST_F(PoolTest, ATakenObjectIsActivatedBeforeItIsMoved) {
  Start(R"([{"key": "DragonImpact", "poolAmount": 1, "source": "Spark"}])");
  const engine::Vec3 target{4.0f, 0.0f, 2.0f};
  engine::Transform& taken = Pool::GetPool(PoolList::DragonImpact, target, engine::kIdentity);
  EXPECT_EQ(taken.position(), target);
  EXPECT_EQ(taken.sceneObject().GetComponent<Spark>()->activatedAt, engine::Vec3(0.0f));
}

// The count given to CollectPool is a number of positions to scan, not of objects to deactivate.
// Idle objects use up a position, while an excluded one adds one more to the scan.
TEST_F(PoolTest, CollectingCountsPositionsAndExcludedObjectsExtendTheScan) {
  Start(R"([{"key": "FloatingEgg", "poolAmount": 5, "source": "Spark"}])");
  // Five requests activate all five prepared objects, so the pool doesn't grow and the fixed loops
  // below cover it completely.
  for (int i = 0; i < 5; ++i) Pool::GetPool<Spark>(PoolList::FloatingEgg);
  const auto reset = [] {
    for (std::size_t i = 0; i < 5; ++i) Objects()[i]->SetActive(i != 2 && i != 4);  // 0, 1 and 3 in use
  };
  const auto active = [] {
    std::vector<bool> states;
    for (const auto& object : Objects()) states.push_back(object->activeSelf());
    return states;
  };
  const std::function<bool(Spark*)> protectFirst = [](Spark* spark) {
    return &spark->sceneObject() == Objects()[0].get();
  };

  reset();
  // Count 2 covers positions 0 and 1, and the protected object at 0 extends it to 2. Position 1 is
  // deactivated, 2 was idle already, and 3 lies beyond the scan and stays active. If idle objects
  // were not counted, 3 would have been collected too.
  Pool::CollectPool<Spark>(PoolList::FloatingEgg, 2, protectFirst);
  EXPECT_EQ(active(), (std::vector<bool>{true, false, false, true, false}));

  // 0, 1 and 2 in use: the protected first object lets the scan reach position 2.
  for (std::size_t i = 0; i < 5; ++i) Objects()[i]->SetActive(i < 3);
  Pool::CollectPool<Spark>(PoolList::FloatingEgg, 2, protectFirst);
  EXPECT_EQ(active(), (std::vector<bool>{true, false, false, false, false}));

  reset();
  // A count past the end stops at the last object, so everything but the protected one goes idle.
  Pool::CollectPool<Spark>(PoolList::FloatingEgg, 50, protectFirst);
  EXPECT_EQ(active(), (std::vector<bool>{true, false, false, false, false}));

  reset();
  // A negative count scans nothing and leaves the states as reset made them.
  Pool::CollectPool<Spark>(PoolList::FloatingEgg, -1);
  EXPECT_EQ(active(), (std::vector<bool>{true, true, false, true, false}));

  Pool::CollectPool<Spark>(PoolList::FloatingEgg, 5);  // no exclude: nothing is protected
  EXPECT_EQ(active(), (std::vector<bool>(5, false)));
}

// StopAll keeps the world position, unlike the gathering of an object that goes idle by itself,
// which keeps the local pose.
TEST_F(PoolTest, StopAllDeactivatesEverythingInUseUnderTheManager) {
  PoolManager& manager = Start(R"([{"key": "DragonBullet", "poolAmount": 3, "source": "Spark"}])");
  // Moves the manager off the origin so that the two ways of reparenting give different results:
  // keeping the local position would put the shot at (11, 2, 3) instead of (1, 2, 3).
  manager.transform().position({10.0f, 0.0f, 0.0f});
  manager.StopAll();  // nothing in use: nothing happens
  // Lets the gathering left over from start-up finish, so that it can't move the objects taken
  // below.
  Frames(1);
  engine::Transform& shot = Pool::GetPool(PoolList::DragonBullet, {1.0f, 2.0f, 3.0f}, engine::kIdentity);
  shot.SetParent(nullptr);
  Pool::GetPool<Spark>(PoolList::DragonBullet);
  ASSERT_EQ(manager.runningPools().size(), 2u);

  manager.StopAll();
  // No frame runs between StopAll and these checks, so the list, the active state and the parent
  // must all be settled when it returns.
  EXPECT_TRUE(manager.runningPools().empty());
  EXPECT_FALSE(shot.sceneObject().activeSelf());
  EXPECT_EQ(shot.parent(), &manager.transform());
  EXPECT_EQ(shot.position(), engine::Vec3(1.0f, 2.0f, 3.0f));  // where it stood
}

TEST_F(PoolTest, StopAllStopsTheLastTakenFirstEachMovedUnderTheManagerBeforehand) {
  PoolManager& manager = Start(R"([{"key": "DragonBullet", "poolAmount": 3, "source": "Spark"}])");
  Frames(1);
  std::vector<const Spark*> taken;
  for (int i = 0; i < 3; ++i) {
    Spark* spark = Pool::GetPool<Spark>(PoolList::DragonBullet);
    // Detached on purpose: the manager can only turn up as the recorded parent if StopAll put it
    // there.
    spark->transform().SetParent(nullptr);
    taken.push_back(spark);
  }
  // Drops whatever start-up or earlier tests may have recorded, leaving just the deactivations
  // StopAll causes.
  Spark::deactivations.clear();
  manager.StopAll();
  // Reverse order of taking. The manager as parent in each pair shows that the move comes before
  // the deactivation.
  const std::vector<std::pair<const Spark*, const engine::Transform*>> expected = {
      {taken[2], &manager.transform()}, {taken[1], &manager.transform()}, {taken[0], &manager.transform()}};
  EXPECT_EQ(Spark::deactivations, expected);
}

TEST_F(PoolTest, AnObjectGoingIdleIsGatheredUnderTheManagerKeepingItsLocalPose) {
  PoolManager& manager = Start(R"([{"key": "DragonBullet", "poolAmount": 1, "source": "Spark"}])");
  manager.transform().position({10.0f, 0.0f, 0.0f});
  // An offset and a scale on the manager separate local from world values. The kept local position
  // (1, 2, 3) lies at (12, 4, 6) in the world, so a gathering that kept the world pose would fail
  // the checks below.
  manager.transform().localScale(engine::Vec3(2.0f));
  Frames(1);
  engine::Transform& shot = Pool::GetPool(PoolList::DragonBullet, {}, engine::kIdentity);
  shot.SetParent(nullptr);
  // Four halves make a unit quaternion and are exact in binary, so the rotation can be compared
  // with plain equality.
  const engine::Quat turned(0.5f, 0.5f, -0.5f, 0.5f);
  shot.localPosition({1.0f, 2.0f, 3.0f});
  shot.localRotation(turned);
  shot.localScale(engine::Vec3(0.5f));
  shot.sceneObject().SetActive(false);
  EXPECT_EQ(shot.parent(), nullptr);  // not from inside the deactivation
  Frames(1);
  EXPECT_EQ(shot.parent(), &manager.transform());
  EXPECT_EQ(shot.localPosition(), engine::Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(shot.localRotation(), turned);
  EXPECT_EQ(shot.localScale(), engine::Vec3(0.5f));
}

// Going idle has no effect on the list or the parent while the manager is inactive. Code that
// reads runningPools must therefore expect idle objects in it.
TEST_F(PoolTest, WhileTheManagerIsInactiveAnObjectGoingIdleStaysListedAndWhereItIs) {
  PoolManager& manager = Start(R"([{"key": "DragonBullet", "poolAmount": 1, "source": "Spark"}])");
  Frames(1);
  engine::Transform& shot = Pool::GetPool(PoolList::DragonBullet, {}, engine::kIdentity);
  shot.SetParent(nullptr);
  manager.sceneObject().SetActive(false);
  shot.sceneObject().SetActive(false);
  // Two frames, although one is enough for an active manager, to show that the gathering isn't
  // merely late.
  Frames(2);
  EXPECT_EQ(manager.runningPools().size(), 1u);
  EXPECT_EQ(shot.parent(), nullptr);
}

TEST_F(PoolTest, DisableAllSkipsObjectsDestroyedMeanwhile) {
  Start(
      R"([{"key": "DragonBullet", "poolAmount": 2, "source": "Spark"}, {"key": "DameNumber", "poolAmount": 0, "source": "Spark"}])");
  Spark* bullet = Pool::GetPool<Spark>(PoolList::DragonBullet);
  Spark* number = Pool::GetPool<Spark>(PoolList::DameNumber);
  // Destroys the idle second bullet. Its slot stays in the list and compares equal to null, so
  // DisableAll has to step over it to reach the other entry's object.
  engine::Destroy(Objects()[1].get());
  Pool::DisableAll();
  EXPECT_FALSE(bullet->sceneObject().activeSelf());
  EXPECT_FALSE(number->sceneObject().activeSelf());
  EXPECT_EQ(Objects()[1], nullptr);
}

// The first entry is built, the repeated key is logged, and the build ends there, so the valid
// third entry gets neither a list nor a key.
TEST_F(PoolTest, ADuplicateKeyStopsTheBuildAtIt) {
  engine::LogCapture log;
  Start(R"([{"key": "DragonBullet", "poolAmount": 1, "source": "Spark"},
            {"key": "DragonBullet", "poolAmount": 1, "source": "Spark"},
            {"key": "DameNumber", "poolAmount": 1, "source": "Spark"}])");
  EXPECT_TRUE(log.Contains("'DragonBullet' is listed twice"));
  EXPECT_EQ(Pool::instance()->poolList.size(), 1u);
  EXPECT_FALSE(Pool::instance()->poolHolder.contains("DameNumber"));
}

TEST_F(PoolTest, AKeyWithoutAnEntryIsAContainedError) {
  Start(R"([{"key": "DragonBullet", "poolAmount": 1, "source": "Spark"}])");
  // Caught by hand because the message matters as well as the type: it has to name the key that
  // has no entry.
  try {
    Pool::GetPool<Spark>(PoolList::DameDisplayer);
    FAIL() << "a missing entry was served";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("'DameDisplayer'"), std::string::npos);
  }
  EXPECT_THROW(Pool::CollectPool<Spark>(PoolList::DameDisplayer, 1), std::out_of_range);
}

TEST_F(PoolTest, ASecondManagerMakesNoFurtherObjects) {
  PoolManager& first = Start(R"([{"key": "DragonBullet", "poolAmount": 2, "source": "Spark"}])");
  engine::SceneObject& copy = engine::CreateObject("Pools again");
  copy.AddComponent<PoolManager>();
  // The second manager destroys its whole object during AddComponent, leaving the first as the
  // instance and its two objects as they were.
  EXPECT_TRUE(copy.destroyed());
  EXPECT_EQ(PoolManager::instance.get(), &first);
  EXPECT_EQ(Objects().size(), 2u);
}

TEST_F(PoolTest, EntriesAreNamedFromTheirTemplate) {
  Pelk::PoolInfo entry;
  // The title comes from the template, so an entry without one has an empty title.
  EXPECT_EQ(entry.Title(), "");
  entry.source = engine::Assets::Get<engine::Template>("Spark");
  entry.source->name = "Dame Displayer";
  // The key is the template's name without its space, whatever the argument says, while the title
  // keeps the space.
  EXPECT_TRUE(entry.AutoSetName("ignored"));
  EXPECT_EQ(entry.key, "DameDisplayer");
  EXPECT_EQ(entry.Title(), "Dame Displayer");
  entry.source->name = "Other";
  entry.AutoSetName("");
  EXPECT_EQ(entry.key, "DameDisplayer");  // a key once set stays
}

TEST_F(PoolTest, ABadValueKeepsItsDefaultAndTheOtherEntriesLoad) {
  struct Case {
    const char* entry;
    const char* line;
    // Objects expected from the faulty entry: a bad amount falls back to the default of 10, and a
    // bad or absent template leaves nothing to build, so 0.
    std::size_t built;
  };
  const Case cases[] = {
      {R"({"key": "DameNumber", "poolAmount": -2, "source": "Spark"})",
       "initData[0].poolAmount: -2 is outside 0..2147483647; ignored", 10},
      {R"({"key": "DameNumber", "poolAmount": "many", "source": "Spark"})", "\"many\" is not a whole number; ignored",
       10},
      {R"({"key": "DameNumber", "poolAmount": 1, "source": "Nothing"})", "no template named 'Nothing'; ignored", 0},
      {R"({"key": "DameNumber", "poolAmount": 1})", "initData[0].source: an entry needs a template; ignored", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Needed in each round, or the second case would meet the first one's manager and never load
    // its own entries.
    Forget();
    engine::LogCapture log;
    Start("[" + std::string(c.entry) + R"(, {"key": "DragonBullet", "poolAmount": 2, "source": "Spark"}])");
    ASSERT_NE(Pool::instance(), nullptr);
    // A faulty entry keeps its place in poolList, so the good one is still found at index 1.
    EXPECT_EQ(Objects(0).size(), c.built);
    EXPECT_EQ(Objects(1).size(), 2u);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Pool.json: "));
    EXPECT_TRUE(log.Contains(c.line)) << log.lines().front().text;
  }
  // Uses the pool left by the last case. The key is known, so this isn't the out_of_range of a
  // missing entry; the request fails later, when there is no template to make an object from.
  EXPECT_THROW(Pool::GetPool<Spark>(PoolList::DameNumber), engine::NullReference);  // nothing to copy
}

}  // namespace
