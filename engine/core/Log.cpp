#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::ofstream file;
  bool standardError = true;
  std::vector<LogCapture*> captures;
  std::vector<LogLine> captured;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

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
  line.reserve(text.size() + 12);
  line.append("[").append(LevelName(level)).append("] ").append(text).append("\n");

  std::lock_guard lock(state.mutex);
  const bool quiet =
      std::any_of(state.captures.begin(), state.captures.end(), [](const LogCapture* c) { return !c->echo_; });
  if (state.standardError && !quiet) std::fwrite(line.data(), 1, line.size(), stderr);
  if (state.file.is_open()) state.file << line << std::flush;
  if (!state.captures.empty()) state.captured.push_back({level, std::string(text)});
}

bool Log::ToFile(const std::filesystem::path& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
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

void LogCapture::Clear() {
  std::lock_guard lock(State().mutex);
  State().captured.clear();
}

}  // namespace engine
