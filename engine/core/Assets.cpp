/*
 * Finds the assets folder once and remembers it, and reads settings files from it as JSON. Parse
 * errors travel as exceptions up to ReadSettings, which logs them with the file's path and returns
 * nothing. Two separate mutexes guard the folder and the named assets.
 */
#include "engine/core/Assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

std::mutex folderMutex;
std::filesystem::path assetsFolder;

std::filesystem::path FindAssetsFolder() {
  // Next to the program first (an installed game), then the source tree it was built from.
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    // Climbs from the program's own folder: for /opt/game/bin/app it tries /opt/game/bin,
    // /opt/game and /opt, and stops before the root.
    for (auto dir = program.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
      if (std::filesystem::is_directory(dir / "assets" / "resources")) return dir / "assets";
  }
  return DARKSUMS_SOURCE_ASSETS;
}

}  // namespace

std::filesystem::path Assets::folder() {
  std::lock_guard lock(folderMutex);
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
  const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    // The outermost object or array arrives with depth 0, so exactly kMaxJsonDepth levels pass and
    // the next one throws.
    if (opens && depth >= kMaxJsonDepth)
      throw std::invalid_argument("the JSON nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return true;
  };
  try {
    return Json::parse(text, limitDepth);
  } catch (const Json::exception& e) {
    // Only the library's own errors are converted here; the depth error is not a Json::exception
    // and passes through as it is.
    throw std::invalid_argument(Log::Printable(e.what()));
  }
}

std::optional<Json> Assets::ReadSettings(std::string_view name) {
  const std::filesystem::path path = SettingsPath(name);
  std::ifstream file(path);
  // A file that can't be opened gives nothing without a log line, unlike one that fails to parse.
  // The caller sees the same empty result for both.
  if (!file) return std::nullopt;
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
  // Logs every problem rather than stopping at the first, so a settings file can be corrected in
  // one go.
  for (const std::string& problem : problems) Log::Error(SettingsPath(name).string() + ": " + problem);
  return problems.empty();
}

void Assets::Clear() {
  std::lock_guard lock(mutex_);
  named_.clear();
}

}  // namespace engine
