#include <gtest/gtest.h>

#include <memory>
#include <string>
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

// What a pooled object saw when it was activated.
class Spark : public engine::Component {
 public:
  int activations = 0;
  engine::Vec3 activatedAt{0.0f};

 protected:
  void OnEnable() override {
    ++activations;
    activatedAt = transform().position();
  }
};

class PoolTest : public testsupport::EngineFixture {
 protected:
  PoolTest() {
    auto spark = std::make_shared<engine::Template>();
    spark->name = "Spark";
    spark->build = [](engine::SceneObject& object) { object.AddComponent<Spark>(); };
    engine::Assets::Register<engine::Template>("Spark", spark);
    Forget();
  }
  ~PoolTest() override { Forget(); }

  static void Forget() {
    Pool::_instance.reset();
    Pool::IsInitialized = false;
    PoolManager::instance = nullptr;
  }

  // Writes Pool.json with these entries and starts a manager.
  PoolManager& Start(const std::string& initData) {
    assets_.Write("resources/Pool.json", R"({"initData": )" + initData + "}");
    return engine::CreateObject("Pools").AddComponent<PoolManager>();
  }

  static std::vector<engine::Ref<engine::SceneObject>>& Objects(std::size_t entry = 0) {
    return Pool::instance()->poolList.at(entry);
  }

  testsupport::ScopedAssetsFolder assets_;
};

TEST_F(PoolTest, StartUpMakesIdleObjectsGatheredUnderTheManager) {
  PoolManager& manager = Start(R"([{"key": "DragonBullet", "poolAmount": 3, "source": "Spark"}])");
  ASSERT_EQ(Objects().size(), 3u);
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
  Spark* second = Pool::GetPool<Spark>(PoolList::DragonBullet, false);
  EXPECT_EQ(&first->sceneObject(), Objects()[0].get());
  EXPECT_EQ(&second->sceneObject(), Objects()[1].get());
  EXPECT_FALSE(second->sceneObject().activeSelf());
  EXPECT_EQ(Pool::GetPool<Spark>(PoolList::DragonBullet), second);  // still idle, so taken again
  EXPECT_EQ(manager.runningPools().size(), 2u);

  Spark* extra = Pool::GetPool<Spark>(PoolList::DragonBullet, false);  // all in use: a new one
  ASSERT_EQ(Objects().size(), 3u);
  EXPECT_EQ(&extra->sceneObject(), Objects()[2].get());
  EXPECT_TRUE(extra->sceneObject().activeSelf());  // as its template makes it
  EXPECT_EQ(extra->GetComponent<Pelk::PoolEvent>(), nullptr);
  EXPECT_EQ(Pool::instance()->inst.get(), &extra->sceneObject());
}

TEST_F(PoolTest, AnEntryOfNoObjectsMakesOneForEveryRequestWhileInUse) {
  Start(R"([{"key": "DameNumber", "poolAmount": 0, "source": "Spark"}])");
  EXPECT_TRUE(Objects().empty());
  Spark* one = Pool::GetPool<Spark>(PoolList::DameNumber);
  Spark* two = Pool::GetPool<Spark>(PoolList::DameNumber);
  EXPECT_NE(one, two);
  EXPECT_EQ(Objects().size(), 2u);
}

TEST_F(PoolTest, ATakenObjectIsActivatedBeforeItIsMoved) {
  Start(R"([{"key": "DragonImpact", "poolAmount": 1, "source": "Spark"}])");
  const engine::Vec3 target{4.0f, 0.0f, 2.0f};
  engine::Transform& taken = Pool::GetPool(PoolList::DragonImpact, target, engine::kIdentity);
  EXPECT_EQ(taken.position(), target);
  EXPECT_EQ(taken.sceneObject().GetComponent<Spark>()->activatedAt, engine::Vec3(0.0f));
}

TEST_F(PoolTest, CollectingCountsPositionsAndExcludedObjectsExtendTheScan) {
  Start(R"([{"key": "FloatingEgg", "poolAmount": 5, "source": "Spark"}])");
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
  Pool::CollectPool<Spark>(PoolList::FloatingEgg, 2, protectFirst);
  EXPECT_EQ(active(), (std::vector<bool>{true, false, false, true, false}));

  reset();
  Pool::CollectPool<Spark>(PoolList::FloatingEgg, 50, protectFirst);
  EXPECT_EQ(active(), (std::vector<bool>{true, false, false, false, false}));

  reset();
  Pool::CollectPool<Spark>(PoolList::FloatingEgg, -1);
  EXPECT_EQ(active(), (std::vector<bool>{true, true, false, true, false}));

  Pool::CollectPool<Spark>(PoolList::FloatingEgg, 5);  // no exclude: nothing is protected
  EXPECT_EQ(active(), (std::vector<bool>(5, false)));
}

TEST_F(PoolTest, StopAllDeactivatesEverythingInUseUnderTheManager) {
  PoolManager& manager = Start(R"([{"key": "DragonBullet", "poolAmount": 3, "source": "Spark"}])");
  manager.transform().position({10.0f, 0.0f, 0.0f});
  manager.StopAll();  // nothing in use: nothing happens
  Frames(1);
  engine::Transform& shot = Pool::GetPool(PoolList::DragonBullet, {1.0f, 2.0f, 3.0f}, engine::kIdentity);
  shot.SetParent(nullptr);
  Pool::GetPool<Spark>(PoolList::DragonBullet);
  ASSERT_EQ(manager.runningPools().size(), 2u);

  manager.StopAll();
  EXPECT_TRUE(manager.runningPools().empty());
  EXPECT_FALSE(shot.sceneObject().activeSelf());
  EXPECT_EQ(shot.parent(), &manager.transform());
  EXPECT_EQ(shot.position(), engine::Vec3(1.0f, 2.0f, 3.0f));  // where it stood
}

TEST_F(PoolTest, DisableAllSkipsObjectsDestroyedMeanwhile) {
  Start(
      R"([{"key": "DragonBullet", "poolAmount": 2, "source": "Spark"}, {"key": "DameNumber", "poolAmount": 0, "source": "Spark"}])");
  Spark* bullet = Pool::GetPool<Spark>(PoolList::DragonBullet);
  Spark* number = Pool::GetPool<Spark>(PoolList::DameNumber);
  engine::Destroy(Objects()[1].get());
  Pool::DisableAll();
  EXPECT_FALSE(bullet->sceneObject().activeSelf());
  EXPECT_FALSE(number->sceneObject().activeSelf());
  EXPECT_EQ(Objects()[1], nullptr);
}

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
  EXPECT_TRUE(copy.destroyed());
  EXPECT_EQ(PoolManager::instance.get(), &first);
  EXPECT_EQ(Objects().size(), 2u);
}

TEST_F(PoolTest, EntriesAreNamedFromTheirTemplate) {
  Pelk::PoolInfo entry;
  EXPECT_EQ(entry.Title(), "");
  entry.source = engine::Assets::Get<engine::Template>("Spark");
  entry.source->name = "Dame Displayer";
  EXPECT_TRUE(entry.AutoSetName("ignored"));
  EXPECT_EQ(entry.key, "DameDisplayer");
  EXPECT_EQ(entry.Title(), "Dame Displayer");
  entry.source->name = "Other";
  entry.AutoSetName("");
  EXPECT_EQ(entry.key, "DameDisplayer");  // a key once set stays
}

TEST_F(PoolTest, ABadPoolFileIsRefusedNamingTheField) {
  struct Case {
    const char* initData;
    const char* message;
  };
  const Case cases[] = {
      {R"([{"key": "DameNumber", "poolAmount": -2, "source": "Spark"}])", "initData[0].poolAmount: -2 is below 0"},
      {R"([{"key": "DameNumber", "source": "Nothing"}])", "no template named 'Nothing'"},
      {R"([{"key": "DameNumber"}])", "initData[0].source: an entry needs a template"},
  };
  for (const Case& c : cases) {
    assets_.Write("resources/Pool.json", R"({"initData": )" + std::string(c.initData) + "}");
    engine::LogCapture log;
    Pool::_instance.reset();
    EXPECT_EQ(Pool::instance(), nullptr) << c.initData;
    EXPECT_TRUE(log.Contains(c.message)) << c.initData;
    EXPECT_TRUE(log.Contains("Pool.json")) << c.initData;
  }
}

}  // namespace
