#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "game/screens/Loader.h"
#include "support/EngineFixture.h"

namespace {

// Notes the bar's value at the late update, between the routine's two steps of a frame.
class BarWatch : public engine::Component {
 public:
  engine::Ref<engine::Image> bar;
  float seen = -1.0f;

 protected:
  void OnLateUpdate() override { seen = bar->fillAmount; }
};

class LoaderTest : public testsupport::EngineFixture {
 protected:
  void Register(float startSpeed, float endSpeed) {
    engine().scenes().Register({.name = "Startup", .buildIndex = 0, .prepare = {}, .build = [=, this] {
                                  engine::SceneObject& screen = engine::CreateObject("Loader");
                                  fill_ = &screen.AddComponent<engine::Image>();
                                  fill_->fillAmount = 0.2f;
                                  watch_ = &screen.AddComponent<BarWatch>();
                                  watch_->bar = fill_;
                                  Loader& loader = screen.AddComponent<Loader>();
                                  loader.startSpeed = startSpeed;
                                  loader.endSpeed = endSpeed;
                                  loader.fill = fill_;
                                }});
    engine().scenes().Register({.name = "Game",
                                .buildIndex = 1,
                                .prepare =
                                    [this] {
                                      preparing_ = true;
                                      prepared_ = true;
                                    },
                                .build = [] { engine::CreateObject("Game Marker"); }});
  }

  // One frame. From the frame after the bar passed the load's start on, the background load has
  // been asked for: its preparation is let finish first, so the hand-over frame depends on the
  // bar alone and not on how fast the worker thread comes round.
  void Frame() {
    const bool loadAsked = fill_ && fill_->fillAmount >= 0.35f;
    engine().Step();
    if (!loadAsked) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!prepared_ && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  engine::Image* fill_ = nullptr;
  BarWatch* watch_ = nullptr;
  std::atomic<bool> preparing_ = false;
  std::atomic<bool> prepared_ = false;
};

// The number of increments of `step` that take the bar from `from` to at least `to`.
int Increments(float from, float to, float step) {
  int count = 0;
  for (float t = from; t < to || count == 0; ++count) t += step;
  return count;
}

float After(int increments, float step) {
  float t = 0.0f;
  for (int i = 0; i < increments; ++i) t += step;
  return t;
}

// The schedule at the game clock's scale: a slower clock waits and fills more slowly.
class LoaderScheduleTest : public LoaderTest, public testing::WithParamInterface<float> {};

TEST_P(LoaderScheduleTest, TheBarWaitsAGameSecondThenFillsAndTheGameSceneFollowsWhenItIsFull) {
  engine::Time::scale(GetParam());
  const float delta = (1.0f / 60.0f) * GetParam();
  Register(0.13f, 0.55f);
  int firstFill = -1;
  while (firstFill < 0) {
    Frame();
    if (fill_ && fill_->fillAmount != 0.2f) firstFill = static_cast<int>(engine::Time::frame());
    ASSERT_LT(engine::Time::frame(), 400);
  }
  // One game second, and the first step adds one frame's worth.
  EXPECT_NEAR(engine::Time::time(), 1.0 + delta, 1.5 * delta);
  EXPECT_FLOAT_EQ(watch_->seen, delta * 0.13f);

  int loadStart = -1;
  while (engine::Scenes::activeIndex() == 0) {
    Frame();
    if (loadStart < 0 && preparing_) loadStart = static_cast<int>(engine::Time::frame());
    ASSERT_LT(engine::Time::frame(), 2000);
  }
  // Two increments in the first fill frame (one in the routine pass, one at its end), then one
  // a frame at the end of frame; the switch comes at the end of the frame after the last one.
  const int slow = Increments(0.0f, 0.35f, delta * 0.13f);
  const int fast = Increments(After(slow, delta * 0.13f), 1.0f, delta * 0.55f);
  EXPECT_EQ(loadStart, firstFill + slow - 1);
  EXPECT_EQ(engine::Time::frame(), firstFill + slow - 1 + fast);
  EXPECT_NE(engine::FindByName("Game Marker"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, LoaderScheduleTest, testing::Values(1.0f, 0.5f));

TEST_F(LoaderTest, WithoutAStartSpeedTheLoadNeverBegins) {
  Register(0.0f, 0.5f);
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_FALSE(preparing_);
  EXPECT_EQ(engine::Scenes::activeIndex(), 0);
  EXPECT_EQ(fill_->fillAmount, 0.0f);
}

TEST_F(LoaderTest, AnEndSpeedThatFillsAtOnceAllowsActivationAtTheNextStep) {
  Register(0.5f, 1000.0f);
  int loadStart = -1;
  while (engine::Scenes::activeIndex() == 0) {
    Frame();
    if (loadStart < 0 && preparing_) loadStart = static_cast<int>(engine::Time::frame());
    ASSERT_LT(engine::Time::frame(), 1000);
  }
  EXPECT_EQ(engine::Time::frame(), loadStart + 1);
}

TEST_F(LoaderTest, WithoutABarTheRoutineEndsBeforeTheLoad) {
  engine().scenes().Register({.name = "Startup", .buildIndex = 0, .prepare = {}, .build = [] {
                                engine::CreateObject("Loader").AddComponent<Loader>();
                              }});
  engine().scenes().Register({.name = "Game", .buildIndex = 1, .prepare = [this] { preparing_ = true; }, .build = {}});
  engine::LogCapture log;
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_FALSE(preparing_);
}

}  // namespace
