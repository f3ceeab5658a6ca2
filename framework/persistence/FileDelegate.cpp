/*
 * Finds a path among the opened or unreadable files by exact string match in a linear scan, and
 * passes pause and quit on to whatever subscribed to the events.
 */
#include "framework/persistence/FileDelegate.h"

#include <algorithm>

namespace Pelk {

bool FileDelegate::IsOpened(const std::string& path) const {
  return std::any_of(openedFiles.begin(), openedFiles.end(), [&](const Data& file) { return file.path == path; });
}

bool FileDelegate::IsUnreadable(const std::string& path) const {
  return std::find(unreadableFiles.begin(), unreadableFiles.end(), path) != unreadableFiles.end();
}

void FileDelegate::OnPause(bool paused) { onPause.Invoke(paused); }

void FileDelegate::OnQuit() { onQuit.Invoke(); }

}  // namespace Pelk
