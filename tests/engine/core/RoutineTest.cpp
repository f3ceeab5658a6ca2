/*
 * Starts coroutines on components of a running engine and steps frames to see when they resume and
 * what ends them. StartRoutine runs the body up to its first wait inside the call, and later
 * frames carry it on from there. The routines report through counters and logs owned by the test,
 * so the expected numbers include the step made inside the call. A routine's life is tied to the
 * component it was started on and to that component's object, not to the code that started it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

class Host : public engine::Component {};

class RoutineTest : public testsupport::EngineFixture {
 protected:
  Host& host = engine::CreateObject("Host").AddComponent<Host>();
  // Filled by WaitOnce: the first entry is the frame of the start, the second that of the resume.
  std::vector<std::int64_t> resumedAt_;
};

// Logs the frame before and after a single wait, so a log of one entry means it is still waiting
// and two mean it has finished. The seconds count for kinds 1 and 2 only.
engine::Routine WaitOnce(std::vector<std::int64_t>& log, int kind, float seconds) {
  log.push_back(engine::Time::frame());
  switch (kind) {
    case 0: co_await engine::NextFrame{}; break;
    case 1: co_await engine::WaitGameSeconds{seconds}; break;
    case 2: co_await engine::WaitRealSeconds{seconds}; break;
    default: co_await engine::EndOfFrame{}; break;
  }
  log.push_back(engine::Time::frame());
}

TEST_F(RoutineTest, RunsUpToItsFirstWaitInsideTheCall) {
  host.StartRoutine(WaitOnce(resumedAt_, 0, 0));
  EXPECT_EQ(resumedAt_, (std::vector<std::int64_t>{0}));
}

// Each wait begun in frame N resumes at N+1 at the earliest; an end-of-frame wait in frame N.
TEST_F(RoutineTest, WaitsNeverResumeInThePassThatBeganThem) {
  // Starts the routine from inside an update, in the middle of a frame. A wait wrongly resumed in
  // the same pass would then show as a difference of 0.
  class StartsInUpdate : public engine::Component {
   public:
    std::function<engine::Routine()> make;
    std::int64_t began = -1;

   protected:
    void OnUpdate() override {
      if (!make) return;
      began = engine::Time::frame();
      StartRoutine(make());
      // Cleared so that later updates do not start the routine again and overwrite the frame noted
      // in began.
      make = nullptr;
    }
  };
  struct Case {
    int kind;
    float seconds;
    std::int64_t framesLater;
  };
  // The fixture's frames last 1/60 s, so half a second comes to 30 frames. Waits of zero seconds
  // still take one frame, and only the end-of-frame wait resumes in the frame that began it.
  for (const Case c :
       {Case{0, 0, 1}, Case{1, 0, 1}, Case{2, 0, 1}, Case{3, 0, 0}, Case{1, 0.5f, 30}, Case{2, 0.5f, 30}}) {
    resumedAt_.clear();
    auto& starter = engine::CreateObject("Starter").AddComponent<StartsInUpdate>();
    starter.make = [&, c] { return WaitOnce(resumedAt_, c.kind, c.seconds); };
    // Leaves room for the longest wait of 30 frames.
    Frames(40);
    ASSERT_EQ(resumedAt_.size(), 2u) << "kind " << c.kind;
    EXPECT_EQ(resumedAt_[1] - starter.began, c.framesLater) << "kind " << c.kind << " seconds " << c.seconds;
  }
}

TEST_F(RoutineTest, RealTimeWaitsRunWhileTheGameClockIsStopped) {
  engine::Time::scale(0.0f);
  std::vector<std::int64_t> game, real;
  host.StartRoutine(WaitOnce(game, 1, 1.0f));
  host.StartRoutine(WaitOnce(real, 2, 1.0f));
  // Two real seconds pass, enough for the real wait of one second, while the game clock does not
  // move at all.
  Frames(120);
  EXPECT_EQ(real.size(), 2u);
  EXPECT_EQ(game.size(), 1u);
  EXPECT_EQ(engine::Time::delta(), 0.0f);
  engine::Time::scale(1.0f);
  // One frame more than the 60 that make a second, as slack for rounding.
  Frames(61);
  EXPECT_EQ(game.size(), 2u);
}

TEST_F(RoutineTest, HitchesDelayGameTimeButNotRealTime) {
  std::vector<std::int64_t> game, real;
  host.StartRoutine(WaitOnce(game, 1, 1.0f));
  host.StartRoutine(WaitOnce(real, 2, 1.0f));
  // The next frame sees more than two seconds gone by. The real wait is over at once, but the
  // game's delta is capped at kMaxDelta, so the game wait goes on.
  clock().Advance(2.0);  // a stay in the background
  Frames(1);
  EXPECT_EQ(real.size(), 2u);
  EXPECT_EQ(game.size(), 1u);  // game time moved one capped frame only
  EXPECT_FLOAT_EQ(engine::Time::delta(), engine::Time::kMaxDelta);
}

// Counts before it waits, so after n frames the count is n + 1: one from the call that started it
// and one for each frame.
engine::Routine Forever(int& steps) {
  for (;;) {
    ++steps;
    co_await engine::NextFrame{};
  }
}

TEST_F(RoutineTest, DiesWithItsOwnersDeactivationOrDestruction) {
  int steps = 0;
  host.StartRoutine(Forever(steps));
  Frames(3);
  EXPECT_EQ(steps, 4);
  // Deactivation ends the routine for good. Activating the object again does not revive it, so the
  // count stays at 4.
  host.sceneObject().SetActive(false);
  host.sceneObject().SetActive(true);
  Frames(3);
  EXPECT_EQ(steps, 4);

  engine::RoutineHandle handle = host.StartRoutine(Forever(steps));
  engine::Destroy(&host.sceneObject());
  // The handle reports the end right after Destroy, before another frame has run.
  EXPECT_FALSE(handle.running());
  Frames(2);
  // The four steps of the first routine plus the one that the second made inside its StartRoutine
  // call.
  EXPECT_EQ(steps, 5);
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItRunning) {
  int steps = 0;
  host.StartRoutine(Forever(steps));
  host.enabled(false);
  Frames(2);
  EXPECT_EQ(steps, 3);
}

// Ends its own owner from within a step. The code up to the next co_await still runs, and nothing
// after that wait does, so the count stops at 1.
engine::Routine DeactivateOwner(Host& host, int& after) {
  co_await engine::NextFrame{};
  host.sceneObject().SetActive(false);
  ++after;  // the current step finishes
  co_await engine::NextFrame{};
  ++after;
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnerFinishesItsStep) {
  int after = 0;
  host.StartRoutine(DeactivateOwner(host, after));
  Frames(3);
  EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, BelongsToTheComponentItIsStartedOn) {
  // A book starts its return on the player: hiding the book must not stop it.
  Host& player = engine::CreateObject("Player").AddComponent<Host>();
  int steps = 0;
  player.StartRoutine(Forever(steps));
  host.sceneObject().SetActive(false);
  Frames(2);
  EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, StopEndsItAndAwaitingAHandleWaitsForTheEnd) {
  int steps = 0;
  engine::RoutineHandle forever = host.StartRoutine(Forever(steps));
  bool joined = false;
  // The handle and the flag are passed as parameters because a coroutine keeps its parameters in
  // its own frame, while captures would stay behind in the lambda object.
  auto join = [](engine::RoutineHandle other, bool& joined) -> engine::Routine {
    co_await other;
    joined = true;
  };
  host.StartRoutine(join(forever, joined));
  Frames(2);
  EXPECT_FALSE(joined);
  // Being stopped counts as an end for whoever awaits the handle. The step count stays at 3: one
  // from the call and two from the frames before the stop.
  forever.Stop();
  Frames(2);
  EXPECT_TRUE(joined);
  EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, ExceptionsEndTheRoutineAndAreLogged) {
  engine::LogCapture log;
  // Throws after its first wait, so the exception arises while a frame runs and not inside
  // StartRoutine. The waiting count of 0 below shows that no entry is left behind.
  auto failing = []() -> engine::Routine {
    co_await engine::NextFrame{};
    throw std::runtime_error("routine broke");
  };
  host.StartRoutine(failing());
  Frames(3);
  EXPECT_EQ(log.Count("routine broke"), 1u);
  EXPECT_EQ(world().routines().waitingCount(), 0u);
}

TEST_F(RoutineTest, ConditionWaitsArePolledOncePerFrame) {
  // Can be awaited through its Waiting() method, which is polled until it returns false. From 3,
  // the polls leave 2, 1 and 0, so the third one lets the routine go on. The test reads the count
  // from this same object, so it is polled in place and not as a copy.
  struct Countdown {
    int left;
    int polls = 0;
    bool Waiting() {
      ++polls;
      return --left > 0;
    }
  } countdown{3};
  bool done = false;
  auto waiter = [](Countdown& c, bool& done) -> engine::Routine {
    co_await c;
    done = true;
  };
  host.StartRoutine(waiter(countdown, done));
  // Starting the routine does not poll the condition; the first poll comes with the first frame.
  EXPECT_EQ(countdown.polls, 0);
  Frames(2);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(countdown.polls, 3);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  engine::LogCapture log;
  host.sceneObject().SetActive(false);
  int steps = 0;
  // A refused start does not even run the body up to its first wait, hence the 0 steps. The caller
  // gets a handle that is not running.
  EXPECT_FALSE(host.StartRoutine(Forever(steps)).running());
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
