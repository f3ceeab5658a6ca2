/*
 * Checks how RandomSeed turns a fixed seed into levels. The fixture builds one seed object, gives
 * it the seed 1207 and runs a frame, so a test begins with the table filled and entry 0 used.
 * Levels inside the table are compared with a copy rebuilt from the same generator; past it, their
 * range is checked. The fixture clears the static instance before and after a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "game/gameplay/RandomSeed.h"
#include "support/EngineFixture.h"

namespace {

class RandomSeedTest : public testsupport::EngineFixture {
 protected:
  RandomSeedTest() {
    RandomSeed::instance = nullptr;
    Build([&] { seed_ = &engine::CreateObject("Random Seed").AddComponent<RandomSeed>(); });
    // Set before the first frame, since the table is filled when the object starts in it.
    seed_->seed = 1207;
    Frames(1);  // it starts, then its first frame draws entry 0
  }
  ~RandomSeedTest() override { RandomSeed::instance = nullptr; }

  // The table the seed fills: from entry 99 down to 1, one draw each of the freshly seeded
  // generator; entry 0 is never filled.
  static std::vector<float> ExpectedTable(int seedValue) {
    engine::Random::Seed(static_cast<std::uint32_t>(seedValue));
    std::vector<float> table(100, 0.0f);
    // The order matters: the first draw belongs to entry 99, so filling upwards would give other
    // levels.
    for (int i = 99; i >= 1; --i) table[static_cast<std::size_t>(i)] = engine::Random::Value();
    return table;
  }

  // Built before the constructor's body runs, so it also holds the "Init noise" line logged there.
  engine::LogCapture log_;
  RandomSeed* seed_ = nullptr;
};

TEST_F(RandomSeedTest, LevelsComeFromTheSeededTableAndTheTopOfTheRangeIsAnError) {
  EXPECT_TRUE(log_.Contains("Init noise: 100"));
  const std::vector<float> table = ExpectedTable(1207);
  int overloads = 0;
  for (int noise = 0; noise < 100; ++noise) {
    // Rounding to the nearest whole number lets the target itself come out: 20 * 0.98 is 19.6 and
    // gives 20, which is returned along with the logged error.
    const int expected = static_cast<int>(std::nearbyint(20.0f * table[static_cast<std::size_t>(noise)]));
    log_.Clear();
    EXPECT_EQ(seed_->GetRandomLevel(noise, 20), expected) << "entry " << noise;
    EXPECT_EQ(log_.Contains("ERROR OVER LOAD!"), expected == 20) << "entry " << noise;
    overloads += expected == 20;
  }
  EXPECT_EQ(seed_->GetRandomLevel(0, 20), 0) << "entry 0 is never filled";
  EXPECT_GT(overloads, 0) << "this seed's table has an entry of 0.975 or more";
}

TEST_F(RandomSeedTest, PastTheTableALevelIsDrawnBelowTheTarget) {
  for (int i = 0; i < 200; ++i) {
    log_.Clear();
    const int level = seed_->GetRandomLevel(100 + i, 20);
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 19);
    EXPECT_TRUE(log_.Contains("Max noise!"));
  }
  EXPECT_THROW(seed_->GetRandomLevel(-1, 20), std::out_of_range);
}

TEST_F(RandomSeedTest, EachFrameTakesTheNextEntryAndFromTheHundredthOnDrawsFromTheGenerator) {
  log_.Clear();
  Frames(98);  // entries 1..98: no draws
  EXPECT_EQ(log_.Count("Max noise!"), 0u);
  Frames(1);  // entry 99
  Frames(1);  // past the table
  EXPECT_EQ(log_.Count("Max noise!"), 1u);
  Frames(50);
  EXPECT_EQ(log_.Count("Max noise!"), 51u);
}

TEST_F(RandomSeedTest, ASecondSeedDestroysItselfAndDoesNotSeedAgain) {
  engine::SceneObject* copy = nullptr;
  Build([&] {
    copy = &engine::CreateObject("Copy");
    copy->AddComponent<RandomSeed>().seed = 5;
  });
  EXPECT_TRUE(copy->destroyed());
  // Drops the first seed's own "Init noise" line, which would otherwise be found below.
  log_.Clear();
  Frames(2);
  EXPECT_FALSE(log_.Contains("Init noise"));
}

}  // namespace
