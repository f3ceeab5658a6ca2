/*
 * Decides where the data folder lies and remembers it under a mutex. The default is worked out on
 * the first request, so later changes to the environment have no effect. Setting an empty path
 * makes the next request work it out again.
 */
#include "engine/core/App.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::mutex mutex;
std::filesystem::path folder;

}  // namespace

std::filesystem::path App::DefaultDataFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "darksums";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "darksums";
  return std::filesystem::current_path() / "darksums-data";
}

std::filesystem::path App::dataFolderLocation() {
  std::lock_guard lock(mutex);
  if (folder.empty()) folder = DefaultDataFolder();
  return folder;
}

std::filesystem::path App::dataFolder() {
  const std::filesystem::path location = dataFolderLocation();
  std::error_code error;
  // A folder that already exists is no error. On failure the path is still returned, so callers
  // find out when they use it.
  std::filesystem::create_directories(location, error);
  if (error) Log::Error("cannot make the data folder " + location.string() + ": " + error.message());
  return location;
}

void App::dataFolder(std::filesystem::path value) {
  std::lock_guard lock(mutex);
  folder = std::move(value);
}

}  // namespace engine
