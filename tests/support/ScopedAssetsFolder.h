#pragma once
// Points the engine's assets folder at a fresh temporary folder while it lives.

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/core/Assets.h"
#include "support/TempFolder.h"

namespace testsupport {

class ScopedAssetsFolder {
 public:
  ScopedAssetsFolder() : previous_(engine::Assets::folder()) { engine::Assets::folder(folder_.path()); }
  ~ScopedAssetsFolder() { engine::Assets::folder(previous_); }
  ScopedAssetsFolder(const ScopedAssetsFolder&) = delete;
  ScopedAssetsFolder& operator=(const ScopedAssetsFolder&) = delete;

  // Writes `text` to a file under the folder, making its folders.
  void Write(const std::filesystem::path& relative, std::string_view text) const {
    const auto path = folder_.path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
  std::filesystem::path previous_;
};

}  // namespace testsupport
