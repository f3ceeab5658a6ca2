/*
 * Finds the assets folder, reads settings files from it as JSON and words the errors so that they
 * name the entry at fault. ReadSettings loads the text and passes it to ParseJson, where a
 * JsonPath follows the parser's events and knows the position when parsing stops. Problem does the
 * same for failures after parsing, from the pointer in the library's message. The folder path is
 * shared state behind its own mutex, apart from the one for named assets.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

std::mutex folderMutex;
std::filesystem::path assetsFolder;

// Climbs from the program's directory towards the root and takes the first level that holds
// assets/resources. When the link can't be read or no level matches, the path compiled in is used.
std::filesystem::path FindAssetsFolder() {
  // Next to the program first (an installed game), then the source tree it was built from.
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    for (auto dir = program.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
      if (std::filesystem::is_directory(dir / "assets" / "resources")) return dir / "assets";
  }
  return DARKSUMS_SOURCE_ASSETS;
}

// Where a parse has got to, as the entries it is inside: "rooms[2].furniture[0].at".
class JsonPath {
 public:
  // Each opened container pushes a step and its end pops it, so the stack mirrors the parser's
  // nesting. A key arrives before its value and is kept until that value is complete.
  void Follow(Json::parse_event_t event, const Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start: steps_.push_back({false, 0, ""}); break;
      case Json::parse_event_t::array_start: steps_.push_back({true, 0, ""}); break;
      case Json::parse_event_t::key: steps_.back().key = parsed.get<std::string>(); break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        steps_.pop_back();
        // The closed container is itself a finished value of the one around it, so that one moves
        // on as well.
        Done();
        break;
      case Json::parse_event_t::value: Done(); break;
    }
  }

  // Steps of key "rooms", index 2 and key "at" give "rooms[2].at". An object between members has
  // an empty key and adds nothing.
  std::string Text() const {
    std::string text;
    for (const Step& step : steps_) {
      if (step.array)
        text += "[" + std::to_string(step.index) + "]";
      else if (!step.key.empty())
        text += (text.empty() ? "" : ".") + step.key;
    }
    return text;
  }

 private:
  struct Step {
    bool array;
    std::size_t index;  // of the element being read
    std::string key;    // of the member being read; empty between members
  };

  // A value is read whole: the next one is the next element, or waits for its key.
  void Done() {
    // The root value has no container around it to move on.
    if (steps_.empty()) return;
    Step& step = steps_.back();
    if (step.array)
      ++step.index;
    else
      step.key.clear();
  }

  std::vector<Step> steps_;
};

// The library's messages begin with an id such as "[json.exception.parse_error.101] ".
std::string_view WithoutId(std::string_view text) {
  if (text.starts_with("[json.exception.")) {
    const std::size_t end = text.find("] ");
    if (end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  return text;
}

// "/rooms/2/at" as "rooms[2].at".
std::string EntryOfPointer(std::string_view pointer) {
  std::string entry;
  while (pointer.starts_with("/")) {
    pointer.remove_prefix(1);
    const std::size_t end = std::min(pointer.find('/'), pointer.size());
    std::string step(pointer.substr(0, end));
    pointer.remove_prefix(end);
    // JSON pointers write "/" as "~1" and "~" as "~0". Stepping past each replacement keeps "~01"
    // as "~1" instead of decoding it twice.
    for (std::size_t at = 0; (at = step.find('~', at)) != std::string::npos; ++at)
      step.replace(at, 2, step.compare(at, 2, "~1") == 0 ? "/" : "~");
    const bool index = !step.empty() && step.find_first_not_of("0123456789") == std::string::npos;
    entry += index ? "[" + step + "]" : (entry.empty() ? "" : ".") + step;
  }
  return entry;
}

}  // namespace

std::filesystem::path Assets::folder() {
  std::lock_guard lock(folderMutex);
  // Searched for on first use and then kept; a folder set beforehand prevents the search.
  if (assetsFolder.empty()) assetsFolder = FindAssetsFolder();
  return assetsFolder;
}

void Assets::folder(std::filesystem::path path) {
  std::lock_guard lock(folderMutex);
  assetsFolder = std::move(path);
}

std::filesystem::path Assets::SettingsPath(std::string_view name) {
  return folder() / "resources" / (std::string(name) + ".json");
}

Json Assets::ParseJson(std::string_view text) {
  JsonPath path;
  const Json::parser_callback_t follow = [&path](int depth, Json::parse_event_t event, Json& parsed) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The root container has depth 0, so 64 nested levels pass and the 65th is refused. This
    // exception isn't a Json::exception, so it skips the catch below and keeps its message as it
    // is.
    if (opens && depth >= kMaxJsonDepth)
      throw std::invalid_argument("the JSON nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    path.Follow(event, parsed);
    return true;
  };
  try {
    return Json::parse(text, follow);
  } catch (const Json::exception& e) {
    // The path still stands where the parser stopped, since the steps are popped only by end
    // events.
    const std::string entry = path.Text();
    throw std::invalid_argument((entry.empty() ? "" : entry + ": ") + Log::Printable(WithoutId(e.what())));
  }
}

std::string Assets::Problem(const std::exception& failure) {
  std::string_view text = WithoutId(failure.what());
  // The library's diagnostics put the JSON pointer of the value first: "(/rooms/2/at) ...".
  if (text.starts_with("(")) {
    const std::size_t close = text.find(") ");
    if (close != std::string_view::npos) {
      const std::string entry = EntryOfPointer(text.substr(1, close - 1));
      text.remove_prefix(close + 2);
      if (!entry.empty()) return Log::Printable(entry + ": " + std::string(text));
    }
  }
  return Log::Printable(text);
}

std::optional<Json> Assets::ReadSettings(std::string_view name) {
  const std::filesystem::path path = SettingsPath(name);
  std::ifstream file(path);
  if (!file) {
    std::error_code error;
    // A missing file is a normal answer and stays silent; only one that exists but won't open is
    // logged.
    if (std::filesystem::exists(path, error)) Log::Error(path.string() + ": cannot be read");
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  try {
    return ParseJson(text.str());
  } catch (const std::exception& e) {
    Log::Error(path.string() + ": " + e.what());
    return std::nullopt;
  }
}

bool Assets::Accept(std::string_view name, const std::vector<std::string>& problems) {
  // Logs every problem before refusing, so that one run shows all of them.
  for (const std::string& problem : problems) Log::Error(SettingsPath(name).string() + ": " + problem);
  return problems.empty();
}

void Assets::Clear() {
  std::lock_guard lock(mutex_);
  // Only the table's references go; an asset that someone else still holds lives on.
  named_.clear();
}

}  // namespace engine
