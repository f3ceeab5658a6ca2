/*
 * Checks delayed calls, queued calls, a progress loop and a component that hides or destroys its
 * object after a set time. They advance with the frame loop, so tests count frames; a frame lasts
 * 1/60 second, making 30 frames half a second. Plain schedules follow real time, while queued ones
 * wait on the game clock once their predicate lets go.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "framework/core/Corountine.h"
#include "framework/core/Delegate.h"
#include "framework/core/Scheduler.h"
#include "framework/core/WhileLoop.h"
#include "support/EngineFixture.h"

namespace {

class Host : public engine::Component {};

class DelegateTest : public testsupport::EngineFixture {
 protected:
  // Built after the base fixture's constructor has run, so the engine is ready by then.
  Host& host = engine::CreateObject("Host").AddComponent<Host>();
};

TEST_F(DelegateTest, ScheduleCountsRealTimeEvenWithTheClockStopped) {
  engine::Time::scale(0.0f);
  int calls = 0;
  Pelk::Delegate::Schedule(&host, 0.5f, [&] { ++calls; });
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(60);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelegateTest, ScheduleOfZeroComesFromTheFrameLoopNotFromTheCall) {
  int calls = 0;
  Pelk::Delegate::Schedule(&host, 0.0f, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelegateTest, APendingCallIsDroppedWhenItsOwnerIsDeactivated) {
  int calls = 0;
  Pelk::Delegate::Schedule(&host, 0.1f, [&] { ++calls; });
  // Switching off and straight on again is enough to lose the call; reactivation doesn't revive
  // it. 30 frames is well past the 6 it needed.
  host.sceneObject().SetActive(false);
  host.sceneObject().SetActive(true);
  Frames(30);
  EXPECT_EQ(calls, 0);
}

TEST_F(DelegateTest, ANullOwnerOrPredicateFailsWithANullReference) {
  // A missing owner throws to the caller, whereas a missing predicate shows up as a log entry, so
  // the capture has to exist before that call.
  EXPECT_THROW(Pelk::Delegate::Schedule(nullptr, 1.0f, [] {}), engine::NullReference);
  engine::LogCapture log;
  Pelk::Delegate::QueueSchedule(&host, 1.0f, {}, {}, nullptr);
  EXPECT_EQ(log.Count("needs a predicate"), 1u);  // inside the call
}

TEST_F(DelegateTest, QueueScheduleWaitsForThePredicateThenGameTime) {
  bool busy = false;
  int queued = 0, calls = 0;
  Pelk::Delegate::QueueSchedule(
      &host, 0.5f, [&] { ++calls; }, [&] { ++queued; }, [&] { return busy; });
  EXPECT_EQ(queued, 1);  // the predicate was false at once: onQueue ran inside the call

  engine::Time::scale(0.0f);
  // Two seconds of real time pass here without using up any of the half second.
  Frames(120);
  EXPECT_EQ(calls, 0);  // a stopped game clock holds the wait
  engine::Time::scale(1.0f);
  Frames(30);
  EXPECT_EQ(calls, 1);

  busy = true;
  Pelk::Delegate::QueueSchedule(
      &host, 0.0f, [&] { ++calls; }, [&] { ++queued; }, [&] { return busy; });
  Frames(5);
  EXPECT_EQ(queued, 1);
  busy = false;
  // The first frame after busy clears runs onQueue. Even with a zero delay, the call itself is
  // expected one frame later.
  Frames(1);
  EXPECT_EQ(queued, 2);
  Frames(1);
  EXPECT_EQ(calls, 2);
}

// The references are kept across suspension, so the caller's variables must outlive the routine.
engine::Routine Loop(float duration, std::vector<float>& seen, int& doneAt) {
  co_await Pelk::YieldInstruction::WhileLoop(duration, [&](float t) { seen.push_back(t); });
  doneAt = static_cast<int>(engine::Time::frame());
}

TEST_F(DelegateTest, WhileLoopReportsProgressBeforeEachAdvance) {
  std::vector<float> seen;
  int doneAt = -1;
  Pelk::Corountine::Invoke(Loop(0.0f, seen, doneAt), &host);
  Frames(2);
  EXPECT_EQ(seen, std::vector<float>{0.0f});
  EXPECT_EQ(doneAt, 1);

  seen.clear();
  Pelk::Corountine::Invoke(Loop(0.05f, seen, doneAt), &host);
  Frames(4);
  // 0.05 seconds is three frames. Since progress is reported before advancing, the end value 1 is
  // never delivered; code that needs it must apply it after the loop.
  ASSERT_EQ(seen.size(), 3u);  // 0, 1/3, 2/3 of the way; never 1
  EXPECT_FLOAT_EQ(seen[0], 0.0f);
  EXPECT_NEAR(seen[2], 2.0f / 3.0f, 1e-5f);
}

TEST_F(DelegateTest, SchedulerHidesItsObjectAfterEveryActivation) {
  engine::SceneObject& object = engine::CreateObject("Popup");
  // Inactive while the component is added and configured, so that the countdown begins with
  // SetActive(true) below.
  object.SetActive(false);
  auto& scheduler = object.AddComponent<Pelk::Scheduler>();
  scheduler.scheduler = {.time = 0.5f, .Event = Pelk::Scheduler::Event::Deactive};
  for (int round = 0; round < 2; ++round) {
    object.SetActive(true);
    Frames(29);
    EXPECT_TRUE(object.activeSelf());
    Frames(1);
    EXPECT_FALSE(object.activeSelf());
  }
  scheduler.scheduler.Event = Pelk::Scheduler::Event::Destroy;
  engine::Ref<engine::SceneObject> popup = &object;
  object.SetActive(true);
  Frames(30);
  EXPECT_EQ(popup, nullptr);
}

}  // namespace
