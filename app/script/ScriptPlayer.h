#pragma once
// Plays a script through the input layer. It runs at the input step ahead of the platform, so
// the raw events it feeds (fingers, keys, the controller) and the app events it posts to the
// window's queue take effect in the same frame, as a person's would. It reads the screen to aim
// (a button's rectangle, the calculator's question) and never touches game state.
//
// Each command has frames of its own: a press or a key goes down in one frame and up in the next,
// and the command after it begins in the frame after that. A wait-log hears the lines written
// from the frame before it begins (the frame of the last input of the command before it, so it
// hears what that input caused) on, after the line the previous wait-log heard.
//
// A command it cannot carry out (no such button showing, no calculator for `solve`, a line
// awaited too long) stops the run: it logs why, the quit is delivered as usual and failure()
// tells the caller.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/script/Script.h"
#include "engine/core/Log.h"
#include "engine/core/Server.h"
#include "engine/ui/Text.h"

namespace app::script {

// What the player needs beside the input layer and the UI.
struct ScriptHooks {
  // Queues an app event where the window's own go (Window::Post).
  std::function<void(engine::AppEvent)> post;
  // The question on the calculator screen while that screen shows, else nullptr.
  std::function<const engine::Text*()> question;
};

class ScriptPlayer final : public engine::Driver {
 public:
  // The finger a script touches with: well above the ones a touch screen gives the game.
  static constexpr int kFinger = 20;

  ScriptPlayer(Script script, ScriptHooks hooks);

  void ReadInput() override;

  // No command is left to play: the script ran to its end, or stopped the run.
  bool finished() const { return next_ >= script_.lines.size(); }
  // Why the script stopped the run; empty while it has not.
  const std::string& failure() const { return failure_; }

 private:
  enum class Turn { Holds, Done };  // the command keeps this frame, or is done and the next may act

  Turn Play(const Wait& wait, std::int64_t frame);
  Turn Play(const WaitLog& wait, std::int64_t frame);
  Turn Play(const Press& press, std::int64_t frame);
  Turn Play(const Tap& tap, std::int64_t frame);
  Turn Play(const Drag& drag, std::int64_t frame);
  Turn Play(const Hold& hold, std::int64_t frame);
  Turn Play(const Stick& stick, std::int64_t frame);
  Turn Play(const PadButton& button, std::int64_t frame);
  Turn Play(const Solve& solve, std::int64_t frame);
  Turn Play(const AppChange& change, std::int64_t frame);

  // Presses keys_ one after the other, a frame down and a frame up each.
  Turn PressKeys(std::int64_t frame, bool onlyIfShowing);
  void ConnectPad();
  void Fail(const std::string& message);
  void Hear(const engine::LogLine& line);
  void BeginFrameOfLog();
  // The first line a wait-log that begins in this frame may hear (under heardMutex_).
  std::uint64_t FirstHearable() const;

  Script script_;
  ScriptHooks hooks_;
  std::size_t next_ = 0;           // the line being played
  std::int64_t frame_ = 0;         // frames it has had
  std::vector<std::string> keys_;  // the buttons of the press or solve being played
  engine::Vec2 pressAt_{0.0f};
  bool padConnected_ = false;
  std::string failure_;

  // The log as wait-log hears it: lines are counted as they are written, and the ones whose text
  // some wait-log of the script awaits are kept with their count until no wait can hear them.
  struct HeardLine {
    std::uint64_t number;
    std::string text;
  };
  std::vector<std::string> awaited_;  // set once, before the listener hears anything
  std::mutex heardMutex_;
  std::uint64_t written_ = 0;
  std::vector<HeardLine> heard_;
  std::uint64_t frameStart_ = 0;          // lines written before this frame's input step
  std::uint64_t previousFrameStart_ = 0;  // and before the previous frame's
  std::uint64_t hearFrom_ = 0;            // the first line the current wait-log may hear
  std::uint64_t afterLastHeard_ = 0;
  engine::LogListener listener_;
};

}  // namespace app::script
