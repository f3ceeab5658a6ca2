#include "framework/persistence/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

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

// Writes `bytes` to a temporary file beside `path`, flushes it to the disk and renames it over
// `path`, so that a process killed at any moment leaves the old content or the new one.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");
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
    if (::rename(temporary.c_str(), path.c_str()) != 0) ThrowErrno("cannot rename " + temporary.string());
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  // The folder is not flushed: until the system writes it, a power cut finds the old content,
  // which is still whole.
}

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot open " + path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) throw std::system_error(errno, std::generic_category(), "cannot read " + path);
  return std::move(bytes).str();
}

bool LogsErrors() {
  const Device* device = Device::instance();
  return device && HasFlag(device->logType, LogType::Error);
}

}  // namespace

std::string File::ReadJson(const std::string& path) {
  return Cryptography::Decrypt(SerializedString::Read(ReadBytes(path)));
}

bool File::IsRecordName(std::string_view fileName, std::string_view fileType) {
  return fileName.size() >= 2 + fileType.size() && fileName.front() == '(' &&
         fileName.find(')') != std::string_view::npos && fileName.ends_with(fileType);
}

void File::OnWorker(const std::function<void()>& work) {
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

void File::Load(const std::string& path, const std::function<void(const std::string&)>& read,
                const std::string& defaults) {
  std::error_code error;
  if (std::filesystem::exists(path, error)) {
    try {
      read(ReadJson(path));
      return;
    } catch (const std::exception& e) {
      if (LogsErrors())
        engine::Log::Error(std::string("Can't deserialize, file format not found.\nAttemping create another file. \n") +
                           e.what());
    }
  }
  Write(path, defaults);
}

void File::Write(const std::string& path, std::string_view json) {
  try {
    if (path.empty()) throw std::invalid_argument("the record was never opened, so it has no file");
    ReplaceFile(path, SerializedString::Write(Cryptography::Encrypt(json)));
  } catch (const std::exception& e) {
    // Logged whatever the flags say: the record now lives only in memory.
    engine::Log::Error("cannot save the record " + path + ": " + e.what());
  }
}

void File::LogSave(std::string_view hook, const std::string& path) {
  const Device* device = Device::instance();
  if (device && HasFlag(device->logType, LogType::Info))
    engine::Log::Info("File saved, event " + std::string(hook) + "\n" + path);
}

}  // namespace Pelk
