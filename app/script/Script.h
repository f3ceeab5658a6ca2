#pragma once
// Scripted input (--input FILE): one command a line, `#` at the start of a word begins a comment.
// The whole file is read and checked before the game starts; ScriptPlayer plays it through the
// input layer.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/platform/Window.h"

namespace app::script {

// The longest a wait-log waits before the run stops with status 3.
inline constexpr std::int64_t kMostFramesAwaited = 36000;

struct Wait {  // wait N
  std::int64_t frames = 0;
};
struct WaitLog {  // wait-log TEXT: the rest of the line, as the log line reads without its level
  std::string text;
};
struct Press {  // press NAME; press? NAME, only if it is showing
  std::string button;
  bool onlyIfShowing = false;
};
struct Tap {              // tap X Y
  engine::Vec2 at{0.0f};  // fractions of the window from the bottom left
};
struct Drag {  // drag X1 Y1 X2 Y2 N
  engine::Vec2 from{0.0f};
  engine::Vec2 to{0.0f};
  std::int64_t frames = 0;
};
struct Hold {  // hold K N; key K is a hold of one frame
  engine::Key key = engine::Key::A;
  std::int64_t frames = 1;
};
struct Stick {            // stick X Y N: the controller's left stick
  engine::Vec2 at{0.0f};  // -1..1, y up
  std::int64_t frames = 0;
};
struct PadButton {  // button B
  engine::GamepadButton button = engine::GamepadButton::South;
};
struct Solve {  // solve, solve wrong; solve? and solve? wrong, only if the calculator shows
  bool wrong = false;
  bool onlyIfShowing = false;
};
struct AppChange {  // pause, resume, quit
  engine::AppEvent event = engine::AppEvent::Pause;
};

using Command = std::variant<Wait, WaitLog, Press, Tap, Drag, Hold, Stick, PadButton, Solve, AppChange>;

struct Line {
  int number = 0;    // from 1, for messages
  std::string text;  // as written, without its comment, for messages
  Command command;
};

struct Script {
  std::vector<Line> lines;
};

struct ParsedScript {
  std::optional<Script> script;
  int errorLine = 0;  // the line of `error`; 0 when the file could not be read
  std::string error;  // set when script is empty
};

ParsedScript ParseScript(std::string_view text);
ParsedScript LoadScript(const std::filesystem::path& path);

}  // namespace app::script
