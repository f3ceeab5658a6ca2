/*
 * Reads, appends to or replaces one file in the data folder. Both writes end in Check, which
 * announces success through App::onDataWritten and logs only the object's first failure, so a full
 * disk doesn't flood the log.
 */
#include "engine/services/DataFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace engine {

DataFile::DataFile(std::string_view fileName) : path_(App::dataFolder() / fileName) {}

std::optional<std::string> DataFile::Read() const {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void DataFile::Append(std::string_view text) {
  std::ofstream out(path_, std::ios::binary | std::ios::app);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes, so the check below also sees late write errors.
  out.close();
  Check(!out.fail(), "write");
}

void DataFile::Replace(std::string_view text) {
  std::filesystem::path next = path_;
  next += ".new";
  std::ofstream out(next, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  std::error_code error;
  // Renamed only after a complete write; a failed one leaves the old file untouched.
  if (!out.fail()) std::filesystem::rename(next, path_, error);
  Check(!out.fail() && !error, "replace");
}

void DataFile::Check(bool ok, std::string_view what) {
  if (ok) App::onDataWritten.Invoke();
  if (ok || failed_) return;
  failed_ = true;
  Log::Warning("cannot " + std::string(what) + " " + path_.string() + "; the game goes on without it");
}

}  // namespace engine
