/*
 * Lists the record files of a folder in name order and prints each as one line, with the JSON or
 * the reason it could not be read. A bad record costs only its own line, while a failure to list
 * the folder ends the run with status 1.
 */
#include "app/PrintRecords.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Assets.h"
#include "framework/persistence/Device.h"
#include "framework/persistence/File.h"

namespace app {
namespace {

std::vector<std::filesystem::path> RecordFiles(const std::filesystem::path& folder, const std::string& fileType) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // With an error code, an entry whose type cannot be read is skipped instead of throwing and
    // ending the listing.
    std::error_code error;
    if (entry.is_regular_file(error) && Pelk::File::IsRecordName(entry.path().filename().string(), fileType))
      files.push_back(entry.path());
  }
  // A directory iterator gives no particular order; sorting makes the output repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

std::string Describe(const std::filesystem::path& file) {
  try {
    // An indent of -1 keeps the JSON on one line, and invalid UTF-8 is replaced where dump would
    // otherwise throw.
    return engine::Assets::ParseJson(Pelk::File::ReadJson(file.string()))
        .dump(-1, ' ', false, engine::Json::error_handler_t::replace);
  } catch (const std::exception& e) {
    return std::string("unreadable: ") + e.what();
  }
}

}  // namespace

int PrintRecords(const std::filesystem::path& folder, std::ostream& out, std::ostream& error) {
  const Pelk::Device* device = Pelk::Device::instance();
  if (!device) {
    error << "darksums: records cannot be read without valid settings in "
          << engine::Assets::SettingsPath(Pelk::Device::resourceName()).string() << "\n";
    return 1;
  }
  std::error_code missing;
  // The error code keeps this from throwing. A folder that does not exist counts as having no
  // records, so the status is 0.
  if (!std::filesystem::is_directory(folder, missing)) {
    error << "darksums: no records: there is no data folder " << folder.string() << "\n";
    return 0;
  }
  try {
    for (const auto& file : RecordFiles(folder, device->fileType))
      out << file.filename().string() << " " << Describe(file) << "\n";
  } catch (const std::filesystem::filesystem_error& e) {
    error << "darksums: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
