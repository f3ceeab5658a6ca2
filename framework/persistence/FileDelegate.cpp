#include "framework/persistence/FileDelegate.h"

#include <algorithm>

namespace Pelk {

bool FileDelegate::IsOpened(const std::string& path) const {
  return std::any_of(openedFiles.begin(), openedFiles.end(), [&](const Data& file) { return file.path == path; });
}

void FileDelegate::OnPause(bool paused) { onPause.Invoke(paused); }

void FileDelegate::OnQuit() { onQuit.Invoke(); }

}  // namespace Pelk
