#pragma once
// A file of the data folder that a stand-in keeps (analytics.jsonl, notifications.json). Writes
// never throw: the first one that fails is logged, later failures are not, and the game goes on.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFile {
 public:
  // `fileName` directly inside App::dataFolder().
  explicit DataFile(std::string_view fileName);

  const std::filesystem::path& path() const { return path_; }
  // The whole file, or none when there is no file to read.
  std::optional<std::string> Read() const;
  void Append(std::string_view text);
  // Through a file beside it and a rename, so the file is always whole.
  void Replace(std::string_view text);

 private:
  void Check(bool ok, std::string_view what);

  std::filesystem::path path_;
  bool failed_ = false;
};

}  // namespace engine
