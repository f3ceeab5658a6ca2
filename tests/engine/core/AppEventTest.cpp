// The app's pause, resume and quit, from the window's poll to every component.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "engine/platform/PlatformServer.h"
#include "support/EngineFixture.h"

namespace {

class Listener : public engine::Component {
 public:
  std::vector<bool> pauses;

 protected:
  void OnPause(bool paused) override { pauses.push_back(paused); }
};

class AppEventTest : public testsupport::EngineFixture {
 protected:
  AppEventTest() {
    engine::WindowOptions options;
    options.width = 64;
    options.height = 64;
    options.headless = true;
    window_ = &engine().AddServer<engine::PlatformServer>(options).window();
    Frames(1);  // whatever the window reports about its own opening
  }

  engine::Window* window_ = nullptr;
  Listener& listener = engine::CreateObject("Listener").AddComponent<Listener>();
};

TEST_F(AppEventTest, EventsOfOnePollArriveInTheOrderTheyHappened) {
  using engine::AppEvent;
  struct Case {
    std::vector<AppEvent> happened;
    std::vector<bool> told;
    bool pausedAfter;
  };
  for (const Case& c : {Case{{AppEvent::Pause, AppEvent::Resume}, {true, false}, false},
                        Case{{AppEvent::Pause, AppEvent::Resume, AppEvent::Pause}, {true, false, true}, true},
                        Case{{AppEvent::Resume}, {false}, false}}) {
    listener.pauses.clear();
    for (AppEvent event : c.happened) window_->Post(event);
    Frames(1);
    EXPECT_EQ(listener.pauses, c.told) << c.happened.size() << " events";
    EXPECT_EQ(engine().paused(), c.pausedAfter) << c.happened.size() << " events";
  }
  EXPECT_FALSE(engine().quitRequested());
  // A closing window loses its focus first; quitting is the quit event alone.
  listener.pauses.clear();
  window_->Post(AppEvent::Pause);
  window_->Post(AppEvent::Quit);
  Frames(1);
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_TRUE(listener.pauses.empty());
}

}  // namespace
