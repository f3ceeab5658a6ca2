#pragma once
// The application: where its data lives, its names, and its pause, resume and quit events.

#include <filesystem>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class App {
 public:
  static constexpr std::string_view productName = "Dark Sums";
  static constexpr std::string_view identifier = "com.darksums.game";

  // The per-user folder for records ($XDG_DATA_HOME/darksums, ~/.local/share/darksums), or the
  // one set with --data-dir; made on first use.
  static std::filesystem::path dataFolder();
  // Where dataFolder() is, without making it: for tools that only read.
  static std::filesystem::path dataFolderLocation();
  static void dataFolder(std::filesystem::path folder);

  static inline Event<> onPause;
  static inline Event<> onResume;
  static inline Event<> onQuit;
  // A file of the data folder was written: the web page copies the folder to the browser's
  // storage then. Raised from whichever thread wrote it.
  static inline Event<> onDataWritten;

 private:
  static std::filesystem::path DefaultDataFolder();
};

}  // namespace engine
