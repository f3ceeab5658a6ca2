/*
 * Sends each log line to standard error, a file, a capture buffer and listeners, all held in one
 * LogState behind one mutex. Info, Warning and Error funnel into Write, which does the fan-out
 * under the lock. Captures and listeners add themselves on construction and remove themselves on
 * destruction. Printable stands apart: it touches no shared state and Write does not call it, so
 * callers quoting outside text apply it themselves.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  bool standardError = true;
  std::vector<LogCapture*> captures;
  // One buffer shared by all live captures, so a nested capture also sees lines written before it
  // began.
  std::vector<LogLine> captured;
  std::vector<LogListener*> listeners;
};

LogState& State() {
  // Built on first use, so code running during static initialisation can already log.
  static LogState state;
  return state;
}

// The length of the printable UTF-8 character that `text` begins with, or 0 when it begins with
// a control character or with bytes that are not well-formed UTF-8.
std::size_t PrintableCharacter(std::string_view text) {
  // Plain char may be signed, so bytes from 0x80 up need the cast to compare correctly. The text
  // must not be empty, as byte 0 is read at once.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
  std::size_t length = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
  } else {
    return 0;
  }
  // The shortest form only: a character spelled in more bytes than it needs is not UTF-8.
  constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
  // Bytes C3 A9 give 0x03, then 0x03 << 6 | 0x29 = 0xE9, and the result is 2.
  char32_t point = lead & (0x7F >> length);
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    point = point << 6 | (byte(i) & 0x3F);
  }
  // Surrogates and values past 0x10FFFF are refused too. C0 80 decodes to 0, below 0x80, so it
  // fails; C2 85 is well formed but decodes to the control 0x85, so it also returns 0.
  const bool wellFormed = point >= kLowest[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
  const bool control = point <= 0x9F;
  return wellFormed && !control ? length : 0;
}

}  // namespace

std::string Log::Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = PrintableCharacter(text);
    if (length > 0) {
      out.append(text.substr(0, length));
    } else {
      const auto byte = static_cast<unsigned char>(text.front());
      out.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0xF]);
    }
    // A bad sequence gives up one byte only, so reading resumes at the very next one: E2 82 then A
    // becomes \xE2\x82A.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return out;
}

std::string_view LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  std::string line;
  // The longest decoration, "[warning] " plus the newline, takes 11 characters.
  line.reserve(text.size() + 12);
  line.append("[").append(LevelName(level)).append("] ").append(text).append("\n");

  std::lock_guard lock(state.mutex);
  // A single capture without echo silences standard error, even if another one asks for echo.
  const bool quiet =
      std::any_of(state.captures.begin(), state.captures.end(), [](const LogCapture* c) { return !c->echo_; });
  if (state.standardError && !quiet) std::fwrite(line.data(), 1, line.size(), stderr);
  if (state.file.is_open()) state.file << line << std::flush;
  if (!state.captures.empty()) state.captured.push_back({level, std::string(text)});
  if (!state.listeners.empty()) {
    const LogLine heard{level, std::string(text)};
    for (LogListener* listener : state.listeners) listener->hear_(heard);
  }
}

bool Log::ToFile(const std::filesystem::path& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Closing comes first, so a failed open also ends the old file's logging. Append mode keeps what
  // the new file already holds.
  state.file.close();
  if (path.empty()) return true;
  state.file.open(path, std::ios::app);
  return state.file.is_open();
}

void Log::ToStandardError(bool on) {
  std::lock_guard lock(State().mutex);
  State().standardError = on;
}

LogCapture::LogCapture(bool echo) : echo_(echo) {
  std::lock_guard lock(State().mutex);
  // Only the first of overlapping captures empties the buffer; a later one must not wipe lines the
  // others are still collecting.
  if (State().captures.empty()) State().captured.clear();
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& captures = State().captures;
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(State().mutex);
  // Returns a copy, since other threads may append once the lock is released.
  return State().captured;
}

std::size_t LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(State().mutex);
  const auto& lines = State().captured;
  return std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.level == level; });
}

std::size_t LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(State().mutex);
  const auto& lines = State().captured;
  return std::count_if(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

LogListener::LogListener(std::function<void(const LogLine&)> hear) : hear_(std::move(hear)) {
  std::lock_guard lock(State().mutex);
  // Registered only after hear_ is set, because another thread's Write may call it straight away.
  State().listeners.push_back(this);
}

LogListener::~LogListener() {
  // Taking the lock waits out a Write under way on another thread, so hear_ is not destroyed while
  // it runs there.
  std::lock_guard lock(State().mutex);
  std::erase(State().listeners, this);
}

void LogCapture::Clear() {
  std::lock_guard lock(State().mutex);
  // Empties the shared buffer, so every other live capture loses its lines as well.
  State().captured.clear();
}

}  // namespace engine
