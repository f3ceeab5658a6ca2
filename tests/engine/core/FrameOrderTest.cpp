// The servers step by their stage, whatever order they were added in, and go in the reverse of
// that order, so one built on another outlives it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Server.h"
#include "support/EngineFixture.h"

namespace {

using engine::Stage;

// Appends a line with its own name to a shared log for each call it records, so one vector holds
// the order of calls across all the servers.
class StageRecorder final : public engine::Server {
 public:
  StageRecorder(std::string name, Stage stage, std::vector<std::string>& log)
      : name_(std::move(name)), stage_(stage), log_(log) {}
  // Runs while the engine is being torn down, so the log it writes to must outlive the engine.
  ~StageRecorder() override { log_.push_back("gone " + name_); }
  Stage stage() const override { return stage_; }
  void ReadInput() override { log_.push_back("input " + name_); }
  void Present() override { log_.push_back("present " + name_); }

 private:
  std::string name_;
  Stage stage_;
  std::vector<std::string>& log_;
};

TEST(FrameOrder, ServersStepByStageThenAsAddedAndGoLastAddedFirst) {
  // Declared outside the block on purpose: the "gone" lines are appended when the engine dies at
  // the closing brace.
  std::vector<std::string> log;
  {
    auto game = std::make_unique<engine::Engine>(engine::EngineOptions{.headless = true});
    // The adding order differs from the stage order, so the two cannot be confused. "script" and
    // "bot" share a stage, which shows that ties fall back to the adding order.
    for (const auto& [name, stage] : std::vector<std::pair<std::string, Stage>>{{"audio", Stage::Audio},
                                                                                {"script", Stage::Drivers},
                                                                                {"window", Stage::Platform},
                                                                                {"render", Stage::Render},
                                                                                {"bot", Stage::Drivers}})
      game->AddServer<StageRecorder>(name, stage, log);
    game->Step();
  }
  // All the input calls come before the first present call. The "gone" lines reverse the adding
  // order, not the stage order: audio, script, window, render, bot becomes bot, render, window,
  // script, audio.
  EXPECT_EQ(log, (std::vector<std::string>{"input script", "input bot", "input window", "input render", "input audio",
                                           "present script", "present bot", "present window", "present render",
                                           "present audio", "gone bot", "gone render", "gone window", "gone script",
                                           "gone audio"}));
}

}  // namespace
