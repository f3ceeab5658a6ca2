#include "framework/persistence/File.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/core/App.h"
#include "engine/core/Threads.h"
#include "framework/persistence/Cryptography.h"
#include "framework/persistence/SerializedString.h"

namespace Pelk {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

[[noreturn]] void ThrowErrno(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

// Why a record file that is there cannot be read; such a file is kept as it is, never replaced.
class ReadFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowReadFailure() { throw ReadFailure(std::generic_category().message(errno)); }

// The file a save replaces: the record file itself, or the file that a symlink in its place
// points to, so that the link stays.
std::filesystem::path SaveTarget(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_symlink(path, error) ? std::filesystem::weakly_canonical(path) : path;
}

// Writes `bytes` to a temporary file beside `path`, flushes it to the disk and renames it over
// `path`, so that a process killed at any moment leaves the old content or the new one. The
// temporary file's name holds the process id, so two processes never write the same one.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path target = SaveTarget(path);
  const std::filesystem::path temporary =
      target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + ".tmp");
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (file.get() < 0) ThrowErrno("cannot create " + temporary.string());
  try {
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t written = ::write(file.get(), bytes.data() + done, bytes.size() - done);
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) ThrowErrno("cannot write " + temporary.string());
      done += static_cast<std::size_t>(written);
    }
    if (::fsync(file.get()) != 0) ThrowErrno("cannot flush " + temporary.string());
    if (::close(file.Release()) != 0) ThrowErrno("cannot close " + temporary.string());
    if (::rename(temporary.c_str(), target.c_str()) != 0) ThrowErrno("cannot rename " + temporary.string());
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  // The folder is not flushed: until the system writes it, a power cut finds the old content,
  // which is still whole.
}

// The bytes of the file at `path` (through a symlink), or nothing when there is none. Anything
// but a regular file is a read failure, and is looked at before it is opened, so that a FIFO
// or a device is never opened for reading and cannot block the game.
std::optional<std::string> ReadBytes(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;
    ThrowReadFailure();
  }
  if (!S_ISREG(info.st_mode)) throw ReadFailure("not a regular file");
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) ThrowReadFailure();
  // Something else may have taken the name between the look and the open.
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) throw ReadFailure("not a regular file");
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) ThrowReadFailure();
    if (count == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
}

// Whether the process of that id still runs (or runs as another user): a save of its own may be
// under way.
bool Runs(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The process id in the name of a temporary file a save of the store leaves when it is killed:
// "." + a record file's name (or a damaged copy's) + "." + id + ".tmp".
std::optional<pid_t> SaverOf(std::string_view name, std::string_view fileType) {
  if (!name.starts_with('.') || !name.ends_with(".tmp")) return std::nullopt;
  name = name.substr(1, name.size() - 1 - 4);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view id = name.substr(dot + 1);
  std::string_view file = name.substr(0, dot);
  if (file.ends_with(".damaged")) file.remove_suffix(std::string_view(".damaged").size());
  pid_t pid = 0;
  const auto [end, failure] = std::from_chars(id.data(), id.data() + id.size(), pid);
  if (failure != std::errc() || end != id.data() + id.size() || pid <= 0) return std::nullopt;
  if (!File::IsRecordName(file, fileType)) return std::nullopt;
  return pid;
}

std::string DecodeJson(std::string_view bytes) { return Cryptography::Decrypt(SerializedString::Read(bytes)); }

bool LogsErrors() {
  const Device* device = Device::instance();
  return device && HasFlag(device->logType, LogType::Error);
}

// Copies the bytes of a damaged record to NAME.damaged beside it, over an older copy. False,
// with a line whatever the flags say, when they cannot be kept, and then the file must stay.
bool KeepDamagedCopy(const std::string& path, std::string_view bytes) {
  const std::string copy = path + ".damaged";
  try {
    ReplaceFile(copy, bytes);
  } catch (const std::exception& e) {
    engine::Log::Error("cannot keep the damaged record " + path + " as " + copy + ": " + e.what() +
                       "; it keeps its defaults this run and its file is left as it is");
    return false;
  }
  if (LogsErrors()) engine::Log::Info("the damaged record is kept as " + copy);
  return true;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : "; ") + part;
  return joined;
}

}  // namespace

std::string File::ReadJson(const std::string& path) {
  const std::optional<std::string> bytes = ReadBytes(path);
  if (!bytes) throw ReadFailure("there is no file");
  return DecodeJson(*bytes);
}

void File::RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view fileType) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::optional<pid_t> saver = SaverOf(entry.path().filename().string(), fileType);
    if (!saver || Runs(*saver) || !entry.is_regular_file(error)) continue;
    const Device* device = Device::instance();
    if (std::filesystem::remove(entry.path(), error) && device && HasFlag(device->logType, LogType::Info))
      engine::Log::Info("removed the unfinished save " + entry.path().string());
  }
}

bool File::IsRecordName(std::string_view fileName, std::string_view fileType) {
  return fileName.size() >= 2 + fileType.size() && fileName.front() == '(' &&
         fileName.find(')') != std::string_view::npos && fileName.ends_with(fileType);
}

void File::RefuseProblems(const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  throw std::invalid_argument(Joined(problems));
}

void File::WarnBounded(std::string_view record, const std::vector<std::string>& changes) {
  if (changes.empty()) return;
  engine::Log::Warning(std::string(record) + ": " + Joined(changes));
}

void File::OnWorker(const std::function<void()>& work) {
  if (!engine::kWorkerThreads) {
    work();
    return;
  }
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
  });
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

void File::Load(FileDelegate& relay, const std::string& path, const std::function<void(const std::string&)>& read,
                const std::string& defaults) {
  // Logged whatever the flags say: the record's saves are off for this run.
  const auto leaveAlone = [&](const std::string& why) {
    engine::Log::Error("cannot read the record " + path + ": " + why +
                       "; it keeps its defaults this run and its file is left as it is");
    relay.unreadableFiles.push_back(path);
  };
  std::optional<std::string> bytes;
  try {
    bytes = ReadBytes(path);
  } catch (const ReadFailure& e) {
    leaveAlone(e.what());
    return;
  }
  // A link placed in the data folder must not get the game to write wherever it points, so only
  // a link to a record is followed.
  std::error_code error;
  const bool linked = std::filesystem::is_symlink(path, error);
  if (!bytes && linked) return leaveAlone("it is a link to nothing");
  if (bytes) {
    try {
      read(DecodeJson(*bytes));
      return;
    } catch (const std::exception& e) {
      if (linked) return leaveAlone(std::string("it is a link to a file that is not a record (") +
                                    engine::Log::Printable(e.what()) + ")");
      if (LogsErrors())
        engine::Log::Error(std::string("Can't deserialize, file format not found.\nAttemping create another file. \n") +
                           engine::Log::Printable(e.what()));
    }
    if (!KeepDamagedCopy(path, *bytes)) {
      relay.unreadableFiles.push_back(path);
      return;
    }
  }
  Write(path, defaults);
}

void File::Write(const std::string& path, std::string_view json) {
  if (IsUnreadable(path)) {
    engine::Log::Error("not saving the record " + path + ": it could not be read, so its file is left as it is");
    return;
  }
  try {
    if (path.empty()) throw std::invalid_argument("the record was never opened, so it has no file");
    ReplaceFile(path, SerializedString::Write(Cryptography::Encrypt(json)));
    engine::App::onDataWritten.Invoke();
  } catch (const std::exception& e) {
    // Logged whatever the flags say: the record now lives only in memory.
    engine::Log::Error("cannot save the record " + path + ": " + e.what());
  }
}

bool File::IsUnreadable(const std::string& path) {
  const auto& relay = Scripton<FileDelegate>::_instance;
  return relay != nullptr && relay->IsUnreadable(path);
}

void File::LogSave(std::string_view hook, const std::string& path) {
  const Device* device = Device::instance();
  if (device && HasFlag(device->logType, LogType::Info))
    engine::Log::Info("File saved, event " + std::string(hook) + "\n" + path);
}

}  // namespace Pelk
