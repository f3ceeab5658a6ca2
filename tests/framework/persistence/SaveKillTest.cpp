// A process killed at any moment of a save leaves its record file whole: the old content or the new.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "support/ChildProcess.h"
#include "support/RecordStoreFixture.h"

namespace {

using namespace std::chrono_literals;

class SaveKill : public testsupport::RecordStoreFixture {
 protected:
  // A saver on the data folder, started and with its record open.
  struct Saver {
    std::unique_ptr<testsupport::ChildProcess> process;
    int startedAt = -1;  // the level it read when it opened the record
  };

  Saver StartSaver(const std::string& name = "saver") const {
    Saver saver;
    saver.process = std::make_unique<testsupport::ChildProcess>(
        std::vector<std::string>{DARKSUMS_RECORD_SAVER, dataFolder().string()}, output_.path() / name);
    EXPECT_TRUE(saver.process->WaitForOutput("\n", 20s)) << "the saver did not start";
    const std::string line = saver.process->output();
    if (!line.empty()) saver.startedAt = std::stoi(line);
    return saver;
  }

  static void Kill(Saver& saver) {
    saver.process->Signal(SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(saver.process->Wait())) << "the saver ended on its own";
  }

  // The saves a saver finishes in `run` on this machine (a loaded one, or a sanitizer build, is
  // slower).
  int SavesIn(std::chrono::microseconds run) {
    Saver saver = StartSaver("timing");
    std::this_thread::sleep_for(run);
    Kill(saver);
    return Reopen() - saver.startedAt;
  }

  // The level the store reads back now; fails the test on a damaged file.
  int Reopen() {
    testsupport::ForgetRecords();
    log_.Clear();
    const int level = testsupport::SampleRecord::instance().level;
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0u);
    return level;
  }

  testsupport::TempFolder output_;  // the savers' output, outside the data folder
};

TEST_F(SaveKill, EveryReopenFindsTheOldOrTheNewContent) {
  // A round proves the new content whole only when a save finished before the kill. Kills land
  // anywhere in the first few saves, and rounds go on until enough of them came after a save.
  constexpr int kSavedRoundsNeeded = 150;
  constexpr int kMostRounds = 1500;
  constexpr std::chrono::microseconds kTimingRun = 300ms;
  const int saves = SavesIn(kTimingRun);
  ASSERT_GT(saves, 0) << "no save finished in " << kTimingRun.count() << " us";
  const std::chrono::microseconds saveTime = kTimingRun / saves;
  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> delay(0, 4 * saveTime.count());
  int savedRounds = 0;
  int lastSeen = Reopen();
  for (int round = 0; round < kMostRounds && savedRounds < kSavedRoundsNeeded; ++round) {
    Saver saver = StartSaver();
    ASSERT_EQ(saver.startedAt, lastSeen) << "round " << round;
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    Kill(saver);
    const int level = Reopen();
    ASSERT_FALSE(HasFailure()) << "a damaged record in round " << round;
    ASSERT_GE(level, saver.startedAt) << "round " << round;
    if (level > saver.startedAt) ++savedRounds;
    lastSeen = level;
  }
  EXPECT_GE(savedRounds, kSavedRoundsNeeded) << "too few rounds had a save finish before the kill";
}

TEST_F(SaveKill, TwoProcessesSavingOneRecordNeverLeaveItDamaged) {
  for (int round = 0; round < 40; ++round) {
    Saver first = StartSaver("first");
    Saver second = StartSaver("second");
    std::this_thread::sleep_for(20ms);
    Kill(first);
    Kill(second);
    Reopen();
    ASSERT_FALSE(HasFailure()) << "a damaged record in round " << round;
  }
}

}  // namespace
