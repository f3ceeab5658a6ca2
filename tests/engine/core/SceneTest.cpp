/*
 * Follows scenes through loading, and the engine through pausing, quitting and closing. The
 * fixture registers a startup scene as index 0 and a game scene as index 1, then starts the
 * engine, which builds the first. Load only makes a request that a later frame serves, while a
 * background load prepares on another thread and then waits for leave to activate. Static counters
 * in the components show what woke or was told of an event, even after the objects are gone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

class Marker : public engine::Component {
 public:
  // Shared by all instances and kept from one test to the next, so the fixture's constructor sets
  // it back to 0.
  static inline int woken = 0;

 protected:
  void OnCreate() override { ++woken; }
};

class Quitter : public engine::Component {
 public:
  // Static, so a test that reads these two must reset them first.
  static inline int quits = 0;
  static inline std::vector<bool> pauses;

 protected:
  void OnQuit() override { ++quits; }
  void OnPause(bool paused) override { pauses.push_back(paused); }
};

// Records, for each scene built, how many objects had woken when the servers saw it.
class BakeWatcher : public engine::Server {
 public:
  engine::Stage stage() const override { return engine::Stage::Navigation; }
  std::vector<int> wokenAtBake;
  void SceneBuilt(const std::shared_ptr<const engine::LevelData>&) override { wokenAtBake.push_back(Marker::woken); }
};

class SceneTest : public testsupport::EngineFixture {
 protected:
  // The order matters: the counter is reset, the watcher added and both scenes registered before
  // Start(), which builds scene 0 and reports it to the servers.
  SceneTest() {
    Marker::woken = 0;
    watcher_ = &engine().AddServer<BakeWatcher>();
    engine::Scenes::Register({.name = "Startup", .buildIndex = 0, .prepare = {}, .build = [] {
                                engine::CreateObject("Intro").AddComponent<Marker>();
                              }});
    engine::Scenes::Register({.name = "Game",
                              .buildIndex = 1,
                              .prepare = [this] { preparedOn_ = std::this_thread::get_id(); },
                              .build =
                                  [] {
                                    engine::SceneObject& room = engine::CreateObject("Room");
                                    room.AddComponent<Marker>();
                                    engine::CreateObject("Lamp", &room).AddComponent<Marker>();
                                  }});
    engine().Start();
  }

  BakeWatcher* watcher_ = nullptr;
  std::thread::id preparedOn_;
};

TEST_F(SceneTest, StartBuildsTheStartupScene) {
  EXPECT_EQ(engine::Scenes::activeIndex(), 0);
  EXPECT_EQ(engine::Scenes::activeName(), "Startup");
  EXPECT_NE(engine::FindByName("Intro"), nullptr);
  // The single 0 means the servers saw the startup scene before its one marker woke.
  EXPECT_EQ(watcher_->wokenAtBake, std::vector<int>{0});
  EXPECT_EQ(Marker::woken, 1);
}

TEST_F(SceneTest, LoadIsServedAtTheEndOfTheFrameAndKeepsOnlyKeptObjects) {
  engine::SceneObject& manager = engine::CreateObject("Manager");
  engine::SceneObject& child = engine::CreateObject("Child", &manager);
  // Keeping a child keeps the whole tree it hangs in, so Manager is still found after the load.
  engine::KeepAcrossScenes(child);  // keeps its root
  // Held through a Ref, which compares equal to null once its object is gone. A raw pointer would
  // be left dangling by the load.
  engine::Ref<engine::SceneObject> intro = engine::FindByName("Intro");

  engine::Scenes::Load("Game");
  EXPECT_NE(intro, nullptr);
  Frames(1);
  EXPECT_EQ(intro, nullptr);
  EXPECT_EQ(engine::Scenes::activeName(), "Game");
  EXPECT_NE(engine::FindByName("Manager"), nullptr);
  EXPECT_NE(engine::FindByName("Lamp"), nullptr);
  // The servers saw the new scene before its objects woke.
  EXPECT_EQ(watcher_->wokenAtBake, (std::vector<int>{0, 1}));
  EXPECT_EQ(Marker::woken, 3);
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithAMessage) {
  engine::LogCapture log;
  engine::Scenes::Load(7);
  engine::Scenes::Load("Attic");
  // Each of the three refusals logs one error, and this one also returns null, so a caller has to
  // check before using the result.
  EXPECT_EQ(engine::Scenes::LoadInBackground(9), nullptr);
  Frames(1);
  EXPECT_EQ(engine::Scenes::activeIndex(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  auto load = engine::Scenes::LoadInBackground(1);
  ASSERT_NE(load, nullptr);
  // The preparation runs in real time on another thread, which stepping frames does not hurry,
  // hence the short sleeps. The limit on the tries lets a stuck load fail at the check below and
  // not hang the test.
  for (int i = 0; i < 5000 && load->progress() < 0.9f; ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_NE(preparedOn_, std::this_thread::get_id());
  // Further frames must not activate the scene by themselves.
  Frames(3);
  EXPECT_EQ(engine::Scenes::activeIndex(), 0);
  EXPECT_FALSE(load->done());

  // Only gives leave; the frame after it does the switch, and progress then goes from 0.9 to 1.
  load->allowActivation(true);
  Frames(1);
  EXPECT_TRUE(load->done());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(engine::Scenes::activeName(), "Game");
}

TEST_F(SceneTest, RunDeliversTheQuitEventOnce) {
  Quitter::quits = 0;
  engine::CreateObject("Q").AddComponent<Quitter>();
  engine().Run(5);
  // Run has already delivered the event when its frames are used up, so this call must not send it
  // again.
  engine().Quit();
  EXPECT_EQ(Quitter::quits, 1);
  EXPECT_EQ(engine::Time::frame(), 5);
}

TEST_F(SceneTest, PauseAndResumeReachEveryLiveComponent) {
  Quitter::pauses.clear();
  engine::SceneObject& hidden = engine::CreateObject("Hidden");
  hidden.AddComponent<Quitter>();
  engine::CreateObject("Shown").AddComponent<Quitter>();
  int appPauses = 0;
  const auto id = engine::App::onPause.Subscribe([&] { ++appPauses; });
  engine().Pause(true);
  engine().Pause(true);  // already in the background
  engine().Pause(false);
  engine::App::onPause.Unsubscribe(id);
  // Two components are told of each change, so the entries come in pairs. The repeated Pause(true)
  // adds none, and App::onPause is raised for the pause but not for the resume.
  EXPECT_EQ(Quitter::pauses, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(appPauses, 1);
}

// A server whose preparation takes a while, noting whether it was done before the server went.
class SlowPreparer final : public engine::Server {
 public:
  engine::Stage stage() const override { return engine::Stage::Navigation; }
  explicit SlowPreparer(bool& doneBeforeGone) : doneBeforeGone_(doneBeforeGone) {}
  // The flag is copied out to the test because the server's own members are gone by the time the
  // test can look.
  ~SlowPreparer() override { doneBeforeGone_ = done_; }
  void PrepareScene(const std::shared_ptr<const engine::LevelData>&) override {
    started_ = true;
    // Long enough for the engine to start closing while this is still under way.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    done_ = true;
  }
  bool started() const { return started_; }

 private:
  bool& doneBeforeGone_;
  // Atomic because it is set by the preparing thread and polled by the test's thread.
  std::atomic<bool> started_ = false;
  std::atomic<bool> done_ = false;
};

TEST(SceneLoaderTest, AnEngineClosedDuringABackgroundLoadLetsItsServersFinishPreparingFirst) {
  // Outlives the engine, whose closing writes to it through the server's destructor.
  bool doneBeforeGone = false;
  {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    options.headless = true;
    engine::Engine engine(std::move(options));
    const SlowPreparer& preparer = engine.AddServer<SlowPreparer>(doneBeforeGone);
    engine::Scenes::Register({.name = "Game", .buildIndex = 1, .prepare = {}, .build = {}});
    // The loop after this waits until the preparation has begun. Leaving the block earlier could
    // close the engine before there was anything to wait for.
    ASSERT_NE(engine::Scenes::LoadInBackground(1), nullptr);
    while (!preparer.started()) std::this_thread::yield();
  }
  EXPECT_TRUE(doneBeforeGone);
}

}  // namespace
