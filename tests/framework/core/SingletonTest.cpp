/*
 * Checks four ways of having one shared instance. A manager survives scene changes and removes
 * later copies, a scene singleton is replaced along with its scene, a Scripton creates its own
 * object on first use, and a settings object is read from a JSON asset. The instances are static,
 * so tests reach them through the class, and engine references show when an old one has gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "framework/core/ManagerSingleton.h"
#include "framework/core/ScriptableSingleton.h"
#include "framework/core/Scripton.h"
#include "framework/core/Singleton.h"
#include "support/EngineFixture.h"
#include "support/ScopedAssetsFolder.h"

namespace {

class Quest : public Pelk::ManagerSingleton<Quest> {
 public:
  int answered = 0;
};

class Hero : public Pelk::Singleton<Hero> {};

class Lamp : public engine::Component {};

class Relay : public Pelk::Scripton<Relay> {};

class Tuning : public Pelk::ScriptableSingleton<Tuning> {
 public:
  // Static and never reset, so it counts over the whole process; the check for exactly 1 relies on
  // no earlier load of this class.
  static inline int initialized = 0;
  float volume = 1.0f;
  void OnInitialized() override {
    ScriptableSingleton::OnInitialized();
    ++initialized;
  }
  // A key absent from the JSON leaves the field at its default, here 1.0.
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Tuning, volume)
};

using SingletonTest = testsupport::EngineFixture;

TEST_F(SingletonTest, TheFirstManagerStaysAndALaterCopyDestroysItsWholeObject) {
  engine::SceneObject& first = engine::CreateObject("Quest");
  Quest& quest = first.AddComponent<Quest>();
  engine::SceneObject& second = engine::CreateObject("Quest copy");
  engine::Ref<Lamp> lamp = &second.AddComponent<Lamp>();
  // The returned component isn't kept, because adding it destroys the object it sits on. The lamp
  // shows that unrelated components go too.
  second.AddComponent<Quest>();
  EXPECT_EQ(Quest::instance.get(), &quest);
  EXPECT_TRUE(second.destroyed());
  EXPECT_EQ(lamp, nullptr);
  EXPECT_TRUE(first.keptAcrossScenes());
}

TEST_F(SingletonTest, ReloadingASceneKeepsTheManagerAndRegistersTheNewSceneSingleton) {
  engine::Scenes::Register({.name = "Game", .buildIndex = 1, .prepare = {}, .build = [] {
                              engine::CreateObject("Quest").AddComponent<Quest>();
                              engine::CreateObject("Player").AddComponent<Hero>();
                            }});
  engine::Scenes::Load(1);
  // The scene is built when the frame runs, not inside Load.
  Frames(1);
  engine::Ref<Quest> quest = Quest::instance;
  engine::Ref<Hero> hero = Hero::instance;
  ASSERT_NE(quest, nullptr);
  ASSERT_NE(hero, nullptr);
  // A mark on this instance, to tell it from a fresh manager, which would start at 0.
  quest->answered = 2;

  engine::Scenes::Load(1);
  Frames(1);
  EXPECT_EQ(Quest::instance, quest);
  EXPECT_EQ(Quest::instance->answered, 2);
  // The reload built a second Quest, which removed itself, so one is left.
  EXPECT_EQ(engine::FindObjectsOfType<Quest>().size(), 1u);
  EXPECT_EQ(hero, nullptr);  // the old player went with its scene
  EXPECT_NE(Hero::instance, nullptr);
  EXPECT_NE(Hero::instance, hero);
}

TEST_F(SingletonTest, ScriptonIsMadeOnceOnAHiddenObjectAndInitLogsOnce) {
  engine::LogCapture log;
  Relay::Init();
  Relay::Init();
  EXPECT_EQ(log.Count("----------Relay---------- Initialized."), 1u);
  EXPECT_TRUE(log.Contains("<color=#0000ffff>"));
  engine::SceneObject& object = Relay::instance().sceneObject();
  EXPECT_EQ(object.name, "----------Relay----------");
  EXPECT_TRUE(object.keptAcrossScenes());
}

// First use already creates the instance, so a later Init finds nothing to do and writes no
// message.
TEST_F(SingletonTest, ScriptonInitAfterTheInstanceWasUsedLogsNothing) {
  engine::LogCapture log;
  Relay::instance();
  Relay::Init();
  EXPECT_EQ(log.Count("Initialized"), 0u);
}

TEST_F(SingletonTest, SettingsAssetLoadsByItsSimpleNameAndInitializesOnce) {
  testsupport::ScopedAssetsFolder assets;
  // Drops any cached instance, so that the lookup goes to this test's own folder.
  Tuning::_instance.reset();
  EXPECT_EQ(Tuning::resourceName(), "Tuning");
  // A failed load isn't remembered, which lets the file written next be picked up without another
  // reset.
  EXPECT_EQ(Tuning::instance(), nullptr);  // no file yet; the next access tries again
  assets.Write("resources/Tuning.json", R"({"volume": 0.25})");
  ASSERT_NE(Tuning::instance(), nullptr);
  EXPECT_FLOAT_EQ(Tuning::instance()->volume, 0.25f);
  EXPECT_EQ(Tuning::instance()->Nickname(), "----------Tuning----------");

  engine::LogCapture log;
  // The asset is already loaded, so Init doesn't initialise it again, but its first call still
  // logs, unlike a Scripton's after use. The second call adds nothing.
  Tuning::Init();
  Tuning::Init();
  EXPECT_EQ(Tuning::initialized, 1);
  EXPECT_EQ(log.Count("----------Tuning---------- Initialized"), 1u);
}

}  // namespace
