// A process killed at any moment of a save leaves its record file whole: the old content or the new.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "support/RecordStoreFixture.h"

extern char** environ;

namespace {

class SaveKill : public testsupport::RecordStoreFixture {
 protected:
  // Starts the saver on the data folder and waits until its record is open; returns its pid and
  // the level it started from.
  std::pair<pid_t, int> StartSaver() {
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string folder = dataFolder().string();
    char* argv[] = {const_cast<char*>(DARKSUMS_RECORD_SAVER), const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, DARKSUMS_RECORD_SAVER, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string line;
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(out[0]);
    EXPECT_FALSE(line.empty()) << "the saver did not start";
    return {pid, line.empty() ? -1 : std::stoi(line)};
  }
};

TEST_F(SaveKill, EveryReopenFindsTheOldOrTheNewContent) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delay(0, 4000);  // microseconds: a save takes one or two
  int lastSeen = 0;
  for (int round = 0; round < 500; ++round) {
    const auto [pid, started] = StartSaver();
    ASSERT_GE(started, lastSeen);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended on its own in round " << round;

    testsupport::ForgetRecords();
    log_.Clear();
    const int level = Calculator::Data::instance().level;
    ASSERT_EQ(log_.Count(engine::LogLevel::Error), 0u) << "round " << round;
    ASSERT_GE(level, started) << "round " << round;
    lastSeen = level;
  }
  EXPECT_GT(lastSeen, 0);
}

}  // namespace
