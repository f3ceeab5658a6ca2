// The script player in a small engine: what each command feeds the input layer frame by frame,
// presses on named buttons, `solve` on a keypad, and the log lines a wait-log hears.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script/ScriptPlayer.h"
#include "engine/core/Objects.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIServer.h"
#include "support/TempFolder.h"
#include "support/UIFixture.h"

namespace {

using app::script::ScriptPlayer;
using engine::AppEvent;
using engine::Input;
using engine::Vec2;

// A small engine on the manual clock with the player ahead of the input step and the UI, as in the
// game, a canvas for buttons, and a record of what the player posts and what the buttons hear.
class Rig {
 public:
  explicit Rig(std::string_view script) {
    // The size turns a script's fractions into whole pixels: 0.5 and 0.25 become 640 and 180.
    engine::Screen::Resize(1280, 720);
    engine::EngineOptions options;
    // Each Step moves the time on by a sixtieth of a second, whatever the real time, so frame
    // counts are exact.
    options.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    options.headless = true;
    options.dataFolder = data_.path();
    engine_ = std::make_unique<engine::Engine>(std::move(options));
    app::script::ParsedScript parsed = app::script::ParseScript(script);
    EXPECT_TRUE(parsed.script) << parsed.error;
    // The hooks hold `this`, so a Rig has to stay where it was built. The question is read at each
    // call, which lets a test set it after the script is loaded.
    app::script::ScriptHooks hooks{.post = [this](AppEvent event) { posted_.push_back(event); },
                                   .question = [this] { return question; }};
    // The engine owns the player; the raw pointer is good as long as the Rig lives.
    player = &engine_->AddServer<ScriptPlayer>(std::move(*parsed.script), std::move(hooks));
    engine_->AddServer<testsupport::InputStep>();
    engine_->AddServer<engine::UIServer>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Step();
  }

  // What the game can read from the input layer after one more frame, and the app events posted in it.
  std::string Frame() {
    Frames(1);
    std::ostringstream seen;
    for (const engine::Touch& touch : Input::allTouches()) {
      // The names are indexed by the phase's number, so their order has to match the enum's.
      constexpr const char* kPhases[] = {"began", "moved", "stationary", "ended", "cancelled"};
      seen << "finger" << touch.fingerId << " " << kPhases[static_cast<int>(touch.phase)] << " " << touch.position.x
           << "," << touch.position.y << " ";
    }
    for (int i = 0; i < static_cast<int>(engine::Key::Count); ++i) {
      const auto key = static_cast<engine::Key>(i);
      if (Input::GetKeyDown(key)) seen << engine::KeyName(key) << " down ";
      // The frame of the press is reported as down alone; held begins with the frame after it.
      if (Input::GetKey(key) && !Input::GetKeyDown(key)) seen << engine::KeyName(key) << " held ";
      if (Input::GetKeyUp(key)) seen << engine::KeyName(key) << " up ";
    }
    // A connected pad is reported even at rest, which is why the stick and button cases end in
    // "pad 0,0" and not in an empty frame.
    if (Input::gamepadConnected()) {
      seen << "pad " << Input::GetAxis(engine::GamepadAxis::LeftX) << "," << Input::GetAxis(engine::GamepadAxis::LeftY)
           << " ";
      if (Input::GetButtonDown(engine::GamepadButton::East)) seen << "East down ";
      if (Input::GetButton(engine::GamepadButton::East)) seen << "East held ";
    }
    for (const AppEvent event : posted_) {
      constexpr const char* kEvents[] = {"pause", "resume", "quit"};
      seen << kEvents[static_cast<int>(event)] << " ";
    }
    // Cleared after reading, so an event shows up in the one frame that posted it.
    posted_.clear();
    std::string text = seen.str();
    // Each entry ends in a space and the last one is dropped. A quiet frame gives an empty text,
    // on which pop_back is not allowed.
    if (!text.empty()) text.pop_back();
    return text;
  }

  engine::SceneObject& canvas() {
    // Made on first use, so the scripts that need no buttons run without a canvas.
    if (!canvas_) canvas_ = &engine::UIBuilder::MakeCanvas("Canvas");
    return canvas_->sceneObject();
  }

  // An image on the canvas from `min` to `max` in screen pixels.
  engine::Image& ImageAt(const std::string& name, Vec2 min, Vec2 max) {
    engine::Image& image = engine::UIBuilder::MakeImage(canvas(), name);
    auto& rect = *image.GetComponent<engine::RectTransform>();
    // With anchors and pivot all in the zero corner, the anchored position is simply the image's
    // `min`.
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.0f);
    rect.sizeDelta = max - min;
    rect.anchoredPosition(min);
    return image;
  }

  // A button of that kind, whose clicks go to `clicks` under its name.
  engine::Button& ButtonAt(const std::string& name, Vec2 min, Vec2 max) {
    auto& button = ImageAt(name, min, max).sceneObject().AddComponent<engine::Button>();
    // The name is captured by value, as the handler outlives this call.
    button.onClick.Subscribe([this, name] { clicks.push_back(name); });
    return button;
  }

  engine::Engine& engine() { return *engine_; }

  ScriptPlayer* player = nullptr;
  const engine::Text* question = nullptr;
  std::vector<std::string> clicks;

 private:
  // Declared before the engine, so the folder is destroyed after it and is still there while the
  // engine shuts down.
  testsupport::TempFolder data_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<AppEvent> posted_;
  engine::Canvas* canvas_ = nullptr;
};

TEST(ScriptPlayer, EachCommandFeedsTheInputLayerInItsOwnFrames) {
  struct Case {
    const char* script;
    std::vector<std::string> frames;
  };
  // One text stands for one frame, and "" is a frame with nothing to see. "hold Q 3" is down, two
  // frames held, then up; with a length of 0, hold takes no frame at all. "drag 0 0 1 0.5 2"
  // passes the halfway point 640,180, reaches 1280,360 and lifts a frame later.
  const Case cases[] = {
      {"key W\nkey W", {"W down", "W up", "W down", "W up", ""}},
      {"hold Q 3\nkey A", {"Q down", "Q held", "Q held", "Q up", "A down", "A up", ""}},
      {"hold Q 0\nwait 2\nkey Kp7", {"", "", "Kp7 down", "Kp7 up", ""}},
      {"tap 0.5 0.25", {"finger20 began 640,180", "finger20 ended 640,180", ""}},
      {"drag 0 0 1 0.5 2",
       {"finger20 began 0,0", "finger20 moved 640,180", "finger20 moved 1280,360", "finger20 ended 1280,360", ""}},
      {"drag 0 0 1 0.5 0", {"finger20 began 0,0", "finger20 ended 1280,360", ""}},
      {"stick 0.5 -1 2\nstick 1 1 0", {"pad 0.5,-1", "pad 0.5,-1", "pad 0,0", "pad 0,0"}},
      {"button East", {"pad 0,0 East down East held", "pad 0,0", "pad 0,0"}},
      {"pause\nresume\nquit", {"pause", "resume", "quit", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Rig rig(c.script);
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) EXPECT_EQ(rig.Frame(), c.frames[frame]) << frame;
    EXPECT_TRUE(rig.player->finished());
  }
}

TEST(ScriptPlayer, PressesTheShowingButtonAtItsCentreForAFrame) {
  Rig rig("press Play\nkey A");
  rig.ButtonAt("Play", {100, 100}, {300, 200});
  rig.Frames(1);
  ASSERT_EQ(Input::allTouches().size(), 1u);
  // The centre of the button: (100 + 300) / 2 and (100 + 200) / 2.
  EXPECT_EQ(Input::allTouches()[0].position, Vec2(200, 150));
  // The click comes with the release in the second frame, and the key after it waits for the
  // third.
  EXPECT_TRUE(rig.clicks.empty());
  rig.Frames(1);
  EXPECT_EQ(rig.clicks, std::vector<std::string>{"Play"});
  EXPECT_FALSE(Input::GetKeyDown(engine::Key::A));
  rig.Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::A));
  EXPECT_TRUE(rig.player->failure().empty());
}

TEST(ScriptPlayer, AButtonThatIsNotShowingStopsTheRunUnlessThePressIsTolerant) {
  for (const char* name : {"Hidden", "Locked", "Covered", "Unknown"}) {
    SCOPED_TRACE(name);
    Rig rig(std::string("press? ") + name + "\npress Play\nwait 1\npress " + name + "\nkey A");
    rig.ButtonAt("Play", {100, 100}, {300, 200});
    rig.ButtonAt("Hidden", {400, 100}, {500, 200}).sceneObject().SetActive(false);
    rig.ButtonAt("Locked", {600, 100}, {700, 200}).interactable = false;
    rig.ButtonAt("Covered", {800, 100}, {900, 200});
    // Made after the button and larger on all sides, so it takes the touch at the button's centre.
    rig.ImageAt("Over Covered", {780, 80}, {920, 220});
    rig.Frames(2);
    EXPECT_EQ(rig.clicks, std::vector<std::string>{"Play"});  // the tolerant press took no frame
    rig.Frames(1);
    EXPECT_FALSE(rig.engine().quitRequested());
    rig.Frames(1);
    EXPECT_EQ(rig.player->failure(),
              "script line 4 'press " + std::string(name) + "': no active button named '" + name + "' is showing");
    EXPECT_TRUE(rig.engine().quitRequested());
    EXPECT_TRUE(Input::allTouches().empty());
    rig.Frames(2);
    EXPECT_FALSE(Input::GetKeyDown(engine::Key::A));
  }
}

// A keypad of the calculator's key names, one 100-pixel key after the other, and the question.
void BuildKeypad(Rig& rig) {
  std::vector<std::string> names = {"KeyMinus", "KeySubmit", "KeyClear"};
  for (int digit = 0; digit <= 9; ++digit) names.push_back("Key" + std::to_string(digit));
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Keys are 90 wide with a gap of 10. Key9, the thirteenth, runs from 1200 to 1290, but its
    // centre at 1245 is still on the 1280-pixel screen.
    const float x = 100.0f * static_cast<float>(i);
    rig.ButtonAt(names[i], {x, 0}, {x + 90, 90});
  }
}

TEST(ScriptPlayer, SolveTypesTheAnswerOnTheKeypadAPressEveryTwoFramesThenSubmits) {
  struct Case {
    const char* script;
    const char* question;
    std::vector<std::string> typed;
  };
  // A wrong answer is the right one plus one: -7 becomes -6, and 56 becomes 57. The minus sign is
  // a key of its own and goes first.
  const Case cases[] = {
      {"solve", "-12 + 5 = ?", {"KeyMinus", "Key7", "KeySubmit"}},
      {"solve wrong", "-12 + 5 = ?", {"KeyMinus", "Key6", "KeySubmit"}},
      {"solve", "48 ÷ 6 = ?", {"Key8", "KeySubmit"}},
      {"solve wrong", "7 × 8 = ?", {"Key5", "Key7", "KeySubmit"}},
      {"solve", "105 - 105 = ?", {"Key0", "KeySubmit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script + std::string(" ") + c.question);
    Rig rig(c.script);
    BuildKeypad(rig);
    engine::Text& question = engine::UIBuilder::MakeText(rig.canvas(), "Question", c.question);
    rig.question = &question;
    const int frames = 2 * static_cast<int>(c.typed.size());
    // Three keys take six frames, and the last click falls in the sixth, so after five there are
    // two.
    rig.Frames(frames - 1);
    EXPECT_EQ(rig.clicks.size(), c.typed.size() - 1);
    rig.Frames(1);
    EXPECT_EQ(rig.clicks, c.typed);
    EXPECT_TRUE(rig.player->failure().empty());
  }
}

TEST(ScriptPlayer, SolveStopsTheRunWithoutACalculatorOrAQuestionItCanRead) {
  // No question is set in this rig, and the keypad alone does not count as a calculator showing.
  Rig without("wait 1\nsolve");
  BuildKeypad(without);
  without.Frames(2);
  EXPECT_EQ(without.player->failure(), "script line 2 'solve': the calculator screen is not showing");
  EXPECT_TRUE(without.engine().quitRequested());
  EXPECT_TRUE(without.clicks.empty());

  Rig unreadable("solve");
  BuildKeypad(unreadable);
  unreadable.question = &engine::UIBuilder::MakeText(unreadable.canvas(), "Question", "Guess my number");
  unreadable.Frames(1);
  EXPECT_EQ(unreadable.player->failure(), "script line 1 'solve': cannot read the question 'Guess my number'");
}

TEST(ScriptPlayer, ATolerantSolveSolvesOnlyWhatShowsAndGivesUpWhenTheKeypadGoes) {
  Rig rig("solve?\nsolve? wrong\nkey A");
  BuildKeypad(rig);
  rig.Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::A));  // neither took a frame

  Rig gone("solve?\nkey A");
  BuildKeypad(gone);
  gone.question = &engine::UIBuilder::MakeText(gone.canvas(), "Question", "-12 + 5 = ?");
  // Two frames cover the press and release of KeyMinus. Key7 goes before its turn, so the solve
  // ends without a failure and A comes in the very next frame.
  gone.Frames(2);
  engine::FindByName("Key7")->SetActive(false);
  gone.Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::A));
  EXPECT_EQ(gone.clicks, std::vector<std::string>{"KeyMinus"});
  EXPECT_TRUE(gone.player->failure().empty());
}

TEST(ScriptPlayer, AWaitLogHearsWhatThePressBeforeItCausedButNotOlderLines) {
  Rig rig("press Play\nwait-log played\nkey A\nwait-log ready\nkey B");
  // This handler is added to the one that records the clicks; its line is written in the second
  // frame, as the button is released.
  rig.ButtonAt("Play", {100, 100}, {300, 200}).onClick.Subscribe([] { engine::Log::Info("played"); });
  rig.Frames(3);
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::A));
  engine::Log::Info("ready");  // two frames before the wait for it begins
  // Ten frames pass without B, since the early line does not count for a wait that began after it.
  rig.Frames(10);
  EXPECT_FALSE(Input::GetKeyDown(engine::Key::B));
  engine::Log::Warning("ready");  // the level does not count
  rig.Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::B));
}

TEST(ScriptPlayer, TwoWaitLogsForOneTextNeedTwoLines) {
  Rig rig("wait-log ready\nwait-log ready\nkey A");
  engine::Log::Info("ready");
  // This longer line does not serve as the second "ready": the script is still waiting after five
  // frames, and one more exact line lets it through.
  engine::Log::Info("ready now");
  rig.Frames(5);
  EXPECT_FALSE(Input::GetKey(engine::Key::A));
  engine::Log::Info("ready");
  rig.Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::A));
}

TEST(ScriptPlayer, AWaitLogGivesUpAfterItsFramesAndSaysWhatItAwaited) {
  Rig rig("wait-log never");
  // The wait lasts through the whole limit, 36000 frames or ten minutes at 60 a second, and the
  // run stops in the frame after that.
  rig.Frames(static_cast<int>(app::script::kMostFramesAwaited));
  EXPECT_FALSE(rig.engine().quitRequested());
  // Opened just before the last frame, so the failure found in it was logged in that frame.
  engine::LogCapture log;
  rig.Frames(1);
  EXPECT_EQ(rig.player->failure(), "script line 1 'wait-log never': the line 'never' was not written in 36000 frames");
  EXPECT_TRUE(log.Contains(rig.player->failure()));
  EXPECT_TRUE(rig.engine().quitRequested());
}

}  // namespace
