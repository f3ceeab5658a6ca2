#pragma once
// One game at a time on a data folder, since two would overwrite each other's records. The
// lock is an flock on "darksums.lock" in the folder: held while the object lives, and let go
// by the system when the process ends, however it ends. Tools that only read need none.

#include <filesystem>
#include <optional>

namespace app {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "darksums.lock";

  // The lock on `folder`, or nothing when another process holds it. When no lock file can be
  // made there (nor, then, any record), a warning says so and the lock holds nothing.
  static std::optional<DataFolderLock> Take(const std::filesystem::path& folder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace app
