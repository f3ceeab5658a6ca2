// A server that holds the game (a full-screen ad) stops it as a phone does: no hook, no physics
// step, no routine and no scene load of the game while it holds, and neither of the game's clocks
// advances; the servers' input and present steps and the platform's clock go on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

// Counts the steps of the frame it is called at, and holds the game while `holding`.
class Cover final : public engine::Server {
 public:
  bool holding = false;
  int input = 0, simulated = 0, animated = 0, presented = 0;

  engine::Stage stage() const override { return engine::Stage::Services; }
  void ReadInput() override { ++input; }
  void Simulate() override { ++simulated; }
  void Animate() override { ++animated; }
  void Present() override { ++presented; }
  bool HoldsGame() const override { return holding; }
};

class Ticks final : public engine::Component {
 public:
  int started = 0, updates = 0, lateUpdates = 0;

 protected:
  void OnStart() override { ++started; }
  void OnUpdate() override { ++updates; }
  void OnLateUpdate() override { ++lateUpdates; }
};

engine::Routine CountWakes(int& wakes, int kind) {
  for (;;) {
    switch (kind) {
      case 0: co_await engine::NextFrame{}; break;
      case 1: co_await engine::WaitGameSeconds{0.0f}; break;
      case 2: co_await engine::WaitRealSeconds{0.0f}; break;
      default: co_await engine::EndOfFrame{}; break;
    }
    ++wakes;
  }
}

class HoldTest : public testsupport::EngineFixture {
 protected:
  Cover& cover = engine().AddServer<Cover>();
};

TEST_F(HoldTest, AHeldFrameRunsOnlyTheServersInputAndPresentAndTheGameGoesOnWhereItStood) {
  int scenesBuilt = 0;
  engine::Scenes::Register({.name = "Game", .buildIndex = 1, .prepare = {}, .build = [&] { ++scenesBuilt; }});
  engine::SceneObject& game = engine::CreateObject("Game");
  engine::KeepAcrossScenes(game);
  auto& ticks = game.AddComponent<Ticks>();
  std::vector<int> wakes(4, 0);
  for (int kind = 0; kind < 4; ++kind) ticks.StartRoutine(CountWakes(wakes[static_cast<std::size_t>(kind)], kind));
  Frames(1);
  const double time = engine::Time::time(), realtime = engine::Time::realtime();
  const double platform = engine::Time::platformTime();
  const std::int64_t frame = engine::Time::frame();

  cover.holding = true;
  auto& late = engine::CreateObject("Late", &game).AddComponent<Ticks>();
  engine::Scenes::Load(1);
  const Cover before = cover;
  const std::vector<int> wakesBefore = wakes;
  Frames(30);
  EXPECT_EQ(cover.input, before.input + 30);
  EXPECT_EQ(cover.presented, before.presented + 30);
  EXPECT_EQ(cover.simulated, before.simulated);
  EXPECT_EQ(cover.animated, before.animated);
  EXPECT_EQ(ticks.updates, 1);
  EXPECT_EQ(ticks.lateUpdates, 1);
  EXPECT_EQ(late.started, 0);
  EXPECT_EQ(wakes, wakesBefore);
  EXPECT_EQ(scenesBuilt, 0);
  EXPECT_EQ(engine::Time::time(), time);
  EXPECT_EQ(engine::Time::realtime(), realtime);
  EXPECT_EQ(engine::Time::delta(), 0.0f);
  EXPECT_EQ(engine::Time::realDelta(), 0.0f);
  EXPECT_NEAR(engine::Time::platformTime(), platform + 0.5, 1e-9);
  EXPECT_EQ(engine::Time::frame(), frame + 30);

  cover.holding = false;
  Frames(1);
  EXPECT_EQ(ticks.updates, 2);
  EXPECT_EQ(cover.simulated, before.simulated + 1);
  EXPECT_EQ(scenesBuilt, 1);
  for (std::size_t kind = 0; kind < wakes.size(); ++kind) EXPECT_EQ(wakes[kind], wakesBefore[kind] + 1) << kind;
  EXPECT_NEAR(engine::Time::realtime(), realtime + 1.0 / 60.0, 1e-9);
  EXPECT_NEAR(engine::Time::time(), time + 1.0 / 60.0, 1e-6);
}

}  // namespace
