#pragma once
// The engine log: info, warning and error lines, safe to write from any thread. Lines go to
// standard error, to an optional file (--log FILE) and to capture sinks that tests install.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);
  // Text from outside the process as a log line may quote it: each byte that is not part of a
  // printable UTF-8 character (controls, broken sequences) becomes \xHH.
  static std::string Printable(std::string_view text);

  // Also appends every line to `path`; an empty path stops that. Returns false if it can't be opened.
  static bool ToFile(const std::filesystem::path& path);
  static void ToStandardError(bool on);
};

// Collects every line written while it lives; while any capture lives, standard error is quiet
// unless `echo` is set.
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> lines() const;
  std::size_t Count(LogLevel level) const;
  // Lines of any level that contain `fragment`.
  std::size_t Count(std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
  void Clear();

 private:
  friend class Log;
  bool echo_;
};

// Hears every line while it lives, as it is written, on the thread that writes it and under the
// log's lock: `hear` must be quick and must not write to the log.
class LogListener {
 public:
  explicit LogListener(std::function<void(const LogLine&)> hear);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  friend class Log;
  std::function<void(const LogLine&)> hear_;
};

std::string_view LevelName(LogLevel level);

}  // namespace engine
