/*
 * Plays a script through the input layer, one frame per call of ReadInput. Each Play overload is a
 * small state machine driven by the frame count of its command: it answers Holds to keep the
 * frame, or Done to let the next command start in the same call. Press and Solve share PressKeys,
 * which works through the names in keys_. Log lines come in through Hear, under a mutex, and
 * wait-log searches those that were kept. A failure ends the script and asks the engine to quit.
 */
#include "app/script/ScriptPlayer.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "app/script/ScreenReading.h"
#include "app/script/Sums.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"

namespace app::script {
namespace {

using engine::Input;
using engine::Vec2;

// Collected once so that Hear can drop at once the lines no wait in the script could match.
std::vector<std::string> AwaitedTexts(const Script& script) {
  std::vector<std::string> texts;
  for (const Line& line : script.lines)
    if (const auto* wait = std::get_if<WaitLog>(&line.command)) texts.push_back(wait->text);
  return texts;
}

Vec2 OnScreen(Vec2 fraction) {
  return fraction * Vec2(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

}  // namespace

// Members are initialised in the order of their declaration, so script_ has to stand before
// awaited_, which is read from it, and listener_ after everything Hear touches.
ScriptPlayer::ScriptPlayer(Script script, ScriptHooks hooks)
    : script_(std::move(script)),
      hooks_(std::move(hooks)),
      awaited_(AwaitedTexts(script_)),
      listener_([this](const engine::LogLine& line) { Hear(line); }) {}

void ScriptPlayer::ReadInput() {
  // Must come before any Play, since a wait-log that starts now takes its starting point from the
  // marks set here.
  BeginFrameOfLog();
  while (!finished()) {
    const Turn turn =
        std::visit([&](const auto& command) { return Play(command, frame_); }, script_.lines[next_].command);
    // Fail has already moved next_ past the last line, so neither it nor frame_ may be advanced
    // here.
    if (!failure_.empty()) return;
    if (turn == Turn::Holds) {
      ++frame_;
      return;
    }
    ++next_;
    frame_ = 0;
  }
}

ScriptPlayer::Turn ScriptPlayer::Play(const Wait& wait, std::int64_t frame) {
  // "wait 2" holds at frames 0 and 1; the third call is Done and the next command starts in that
  // same frame. "wait 0" takes no frame.
  return frame < wait.frames ? Turn::Holds : Turn::Done;
}

ScriptPlayer::Turn ScriptPlayer::Play(const WaitLog& wait, std::int64_t frame) {
  {
    std::lock_guard lock(heardMutex_);
    if (frame == 0) hearFrom_ = FirstHearable();
    const auto line = std::find_if(heard_.begin(), heard_.end(),
                                   [&](const HeardLine& l) { return l.number >= hearFrom_ && l.text == wait.text; });
    if (line != heard_.end()) {
      // The next wait starts behind this line, so one written line cannot satisfy two waits.
      afterLastHeard_ = line->number + 1;
      return Turn::Done;
    }
  }
  // Outside the lock on purpose: Fail writes to the log, which can lead back to Hear, and Hear
  // takes the same mutex.
  if (frame >= kMostFramesAwaited) {
    Fail("the line '" + wait.text + "' was not written in " + std::to_string(kMostFramesAwaited) + " frames");
  }
  return Turn::Holds;
}

ScriptPlayer::Turn ScriptPlayer::Play(const Press& press, std::int64_t frame) {
  // Set at frame 0 alone, because PressKeys reads the list again in the frames that follow.
  if (frame == 0) keys_ = {press.button};
  return PressKeys(frame, press.onlyIfShowing);
}

ScriptPlayer::Turn ScriptPlayer::Play(const Solve& solve, std::int64_t frame) {
  if (frame == 0) {
    const engine::Text* question = hooks_.question ? hooks_.question() : nullptr;
    if (!question) {
      if (solve.onlyIfShowing) return Turn::Done;
      Fail("the calculator screen is not showing");
      return Turn::Holds;
    }
    const std::optional<std::int64_t> answer = AnswerOf(question->text);
    if (!answer) {
      Fail("cannot read the question '" + question->text + "'");
      return Turn::Holds;
    }
    // The question is read once, at frame 0, and the presses are fixed from then on. A wrong
    // answer is the right one plus one: 12 is typed as 13.
    keys_ = KeypadPresses(solve.wrong ? *answer + 1 : *answer);
  }
  return PressKeys(frame, solve.onlyIfShowing);
}

ScriptPlayer::Turn ScriptPlayer::PressKeys(std::int64_t frame, bool onlyIfShowing) {
  // Each name takes two frames, finger down on the even one and up on the odd one. Three names use
  // frames 0 to 5, and frame 6 is Done.
  const auto key = static_cast<std::size_t>(frame / 2);
  if (key >= keys_.size()) return Turn::Done;
  if (frame % 2 == 1) {
    // Lifts where the finger went down, without looking for the button again, as the press may
    // have moved or hidden it.
    Input::FingerUp(kFinger, pressAt_);
    return Turn::Holds;
  }
  // Looked up when its turn comes, so a button that appears after an earlier press is found. The
  // previous finger is already up here, so stopping leaves none down.
  const std::optional<Vec2> at = ShownButton(keys_[key]);
  if (!at) {
    if (onlyIfShowing) return Turn::Done;
    Fail("no active button named '" + keys_[key] + "' is showing");
    return Turn::Holds;
  }
  pressAt_ = *at;
  Input::FingerDown(kFinger, pressAt_);
  return Turn::Holds;
}

ScriptPlayer::Turn ScriptPlayer::Play(const Tap& tap, std::int64_t frame) {
  if (frame == 0) Input::FingerDown(kFinger, OnScreen(tap.at));
  if (frame == 1) Input::FingerUp(kFinger, OnScreen(tap.at));
  return frame < 2 ? Turn::Holds : Turn::Done;
}

ScriptPlayer::Turn ScriptPlayer::Play(const Drag& drag, std::int64_t frame) {
  const std::int64_t steps = drag.frames;
  if (frame == 0) {
    Input::FingerDown(kFinger, OnScreen(drag.from));
  } else if (frame <= steps) {
    // With 4 steps, frames 1 to 4 move to 0.25, 0.5, 0.75 and 1 of the way, and frame 5 lifts.
    // With 0 steps frame 1 goes straight to the lift, so nothing is divided by zero.
    const float along = static_cast<float>(frame) / static_cast<float>(steps);
    Input::FingerMove(kFinger, OnScreen(drag.from + (drag.to - drag.from) * along));
  } else if (frame == steps + 1) {
    Input::FingerUp(kFinger, OnScreen(drag.to));
  }
  return frame <= steps + 1 ? Turn::Holds : Turn::Done;
}

ScriptPlayer::Turn ScriptPlayer::Play(const Hold& hold, std::int64_t frame) {
  if (hold.frames == 0) return Turn::Done;
  // The accompanying keys go down before the main key and come up after it, so they are held at
  // both its press and its release.
  if (frame == 0)
    for (const engine::Key key : hold.with) Input::KeyDown(key);
  if (frame == 0) Input::KeyDown(hold.key);
  if (frame == hold.frames) {
    Input::KeyUp(hold.key);
    for (const engine::Key key : hold.with) Input::KeyUp(key);
  }
  return frame <= hold.frames ? Turn::Holds : Turn::Done;
}

ScriptPlayer::Turn ScriptPlayer::Play(const Stick& stick, std::int64_t frame) {
  // Without this, a count of 0 would push the stick at frame 0 and leave it there, since that one
  // frame would be both start and end.
  if (stick.frames == 0) return Turn::Done;
  if (frame == 0 || frame == stick.frames) {
    const Vec2 at = frame == 0 ? stick.at : Vec2(0.0f);
    ConnectPad();
    Input::GamepadAxisMove(engine::GamepadAxis::LeftX, at.x);
    Input::GamepadAxisMove(engine::GamepadAxis::LeftY, at.y);
  }
  return frame <= stick.frames ? Turn::Holds : Turn::Done;
}

ScriptPlayer::Turn ScriptPlayer::Play(const PadButton& button, std::int64_t frame) {
  if (frame == 0) {
    ConnectPad();
    Input::GamepadButtonDown(button.button);
  }
  if (frame == 1) Input::GamepadButtonUp(button.button);
  return frame < 2 ? Turn::Holds : Turn::Done;
}

ScriptPlayer::Turn ScriptPlayer::Play(const AppChange& change, std::int64_t frame) {
  if (frame == 0) hooks_.post(change.event);
  // Holds one frame, so the next command starts in a later one.
  return frame < 1 ? Turn::Holds : Turn::Done;
}

ScriptPlayer::Turn ScriptPlayer::Play(const WindowSize& size, std::int64_t frame) {
  if (frame == 0 && hooks_.resize) hooks_.resize(size.width, size.height);
  return frame < 1 ? Turn::Holds : Turn::Done;
}

void ScriptPlayer::ConnectPad() {
  // The pad is connected at its first use and once only, however many pad commands follow.
  if (padConnected_) return;
  padConnected_ = true;
  Input::GamepadConnect(true);
}

void ScriptPlayer::Fail(const std::string& message) {
  // Taken before next_ moves, as it is the index of the failing line.
  const Line& line = script_.lines[next_];
  failure_ = engine::Log::Printable("script line " + std::to_string(line.number) + " '" + line.text + "': " + message);
  next_ = script_.lines.size();
  engine::Log::Error(failure_);
  engine::Engine::current().RequestQuit();
}

void ScriptPlayer::Hear(const engine::LogLine& line) {
  std::lock_guard lock(heardMutex_);
  // Every line takes a number, kept or not, so the numbers can be compared with the frame marks.
  const std::uint64_t number = written_++;
  if (std::find(awaited_.begin(), awaited_.end(), line.text) != awaited_.end()) heard_.push_back({number, line.text});
}

std::uint64_t ScriptPlayer::FirstHearable() const { return std::max(previousFrameStart_, afterLastHeard_); }

void ScriptPlayer::BeginFrameOfLog() {
  std::lock_guard lock(heardMutex_);
  previousFrameStart_ = frameStart_;
  frameStart_ = written_;
  // Only what a wait under way, or one that begins in this frame, may hear.
  const bool waiting = !finished() && frame_ > 0 && std::holds_alternative<WaitLog>(script_.lines[next_].command);
  // A wait under way keeps the start it took at its frame 0, because FirstHearable moves on with
  // the frames. Older lines are dropped, which keeps the list short.
  const std::uint64_t keepFrom = waiting ? hearFrom_ : FirstHearable();
  std::erase_if(heard_, [&](const HeardLine& l) { return l.number < keepFrom; });
}

}  // namespace app::script
