/*
 * Holds an exclusive flock through an open file descriptor: Take opens the lock file and tries the
 * lock, the returned object owns the descriptor, and its destructor closes it to let go. A
 * descriptor of -1 marks an object that owns nothing.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace app {

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / kFileName;
  // Non-blocking, so that a FIFO in its place cannot hang the start.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) return DataFolderLock(fd);
  // Saved before close, which may change errno.
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (error == EWOULDBLOCK) return std::nullopt;
  engine::Log::Warning("cannot lock the data folder with " + path.string() + ": " +
                       std::generic_category().message(error) + "; the game runs on without the lock");
  return DataFolderLock(-1);
}

// The source is left with -1, so the descriptor is closed once, by the new owner.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
