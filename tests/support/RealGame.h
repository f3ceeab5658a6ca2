#pragma once
// The real game, made as the program makes it, headless on the manual clock in a 320x180 window
// with a data folder of its own. Buttons are pressed as a player presses them, once they show.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/Game.h"
#include "app/script/ScreenReading.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/services/AdScreen.h"
#include "game/gameplay/Grandma.h"
#include "support/TempFolder.h"

namespace testsupport {

class RealGame : public testing::Test {
 protected:
  // A new game on the data folder; the one before, if any, quits first (its records saved).
  void Start(engine::AdsMode ads = engine::AdsMode::Test, int seed = 5) {
    if (game_) game_->Quit();
    game_.reset();
    app::CommandLine options;
    options.headless = true;
    options.windowWidth = 320;
    options.windowHeight = 180;
    options.dataDir = folder_.path();
    options.ads = ads;
    options.seed = seed;
    game_ = app::MakeGame(options);
  }

  // Steps until `done`, at most `frames` frames (a guard against a hang); says whether it came.
  bool StepUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) game_->Step();
    return done();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) game_->Step();
  }
  static bool Showing(const char* button) { return app::script::ShownButton(button).has_value(); }
  static bool AdUp() { return engine::AdScreen::current()->video().has_value(); }

  // Waits for the button, then a finger down on it and up on the next frame.
  void Press(const char* button) {
    ASSERT_TRUE(StepUntil([&] { return Showing(button); }, 1800)) << button;
    const engine::Vec2 at = *app::script::ShownButton(button);
    engine::Input::FingerDown(1, at);
    game_->Step();
    engine::Input::FingerUp(1, at);
    game_->Step();
  }
  void CloseAdIfUp() {
    game_->Step();
    if (AdUp()) Press("AdClose");
  }
  enum class Rest { AsTheDifficultySays, None };
  // From the start-up to the game of `mode` (a selector button), its ad closed and its page read;
  // with Rest::None Grandma sets off at once when the page closes.
  void Play(const char* mode, const char* pageClose, Rest rest = Rest::AsTheDifficultySays) {
    ASSERT_TRUE(StepUntil([&] { return log_.Contains("done"); }, 1800));
    Press("playBtn");
    Press(mode);
    CloseAdIfUp();
    if (rest == Rest::None) engine::FindObjectOfType<Grandma>()->restAfterStart = 0.0f;
    Press(pageClose);
  }

  TempFolder folder_;
  engine::LogCapture log_;
  std::unique_ptr<engine::Engine> game_;
};

}  // namespace testsupport
