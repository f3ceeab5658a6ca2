#pragma once
// darksums --print-records: shows what the saved records hold, for players and support.

#include <filesystem>
#include <ostream>

namespace app {

// Writes one line for each record file in `folder`, by name: the file name and its JSON, or
// "unreadable:" and why. Only reads: no file or folder is made, changed or deleted. Returns
// the program's exit status.
int PrintRecords(const std::filesystem::path& folder, std::ostream& out, std::ostream& error);

}  // namespace app
