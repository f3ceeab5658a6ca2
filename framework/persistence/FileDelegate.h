#pragma once
// The hidden object that relays the application's pause and quit to the record store. Opened
// records subscribe to its events; the first open makes it.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/Scripton.h"

namespace Pelk {

class FileDelegate : public Scripton<FileDelegate> {
 public:
  // A record file as it was when first opened.
  struct Data {
    std::string path;
    std::string jsonData;
  };

  engine::Event<bool> onPause;  // true when the application goes to the background
  engine::Event<> onQuit;
  std::vector<Data> openedFiles;
  // Record files that could not be read when opened: never written this run, so what they
  // hold is not lost.
  std::vector<std::string> unreadableFiles;

  bool IsOpened(const std::string& path) const;
  bool IsUnreadable(const std::string& path) const;

 protected:
  void OnPause(bool paused) override;
  void OnQuit() override;
};

}  // namespace Pelk
