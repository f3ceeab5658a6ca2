// Quitting is the quit event alone, and a game in the background keeps stepping.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/App.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

class AppEvents : public engine::Component {
 public:
  std::vector<const char*> heard;
  int updates = 0;

 protected:
  void OnUpdate() override { ++updates; }
  void OnPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnQuit() override { heard.push_back("quit"); }
};

using QuitTest = testsupport::EngineFixture;

TEST_F(QuitTest, AWindowClosedWhileLosingItsFocusOnlyQuits) {
  auto& events = engine::CreateObject("Listener").AddComponent<AppEvents>();
  int appPauses = 0;
  const auto id = engine::App::onPause.Subscribe([&] { ++appPauses; });
  engine().RequestQuit();  // the order the platform reads one poll in: the quit, then the focus
  engine().Pause(true);
  engine().Run();
  engine().Pause(true);  // the window goes away after the quit was delivered
  engine::App::onPause.Unsubscribe(id);
  EXPECT_EQ(events.heard, (std::vector<const char*>{"quit"}));
  EXPECT_EQ(appPauses, 0);
}

TEST_F(QuitTest, FramesGoOnInTheBackground) {
  auto& events = engine::CreateObject("Listener").AddComponent<AppEvents>();
  engine().Pause(true);
  Frames(30);
  EXPECT_EQ(engine::Time::frame(), 30);
  EXPECT_EQ(events.updates, 30);
  engine().Run(5);
  EXPECT_EQ(events.heard, (std::vector<const char*>{"pause", "quit"}));
}

}  // namespace
