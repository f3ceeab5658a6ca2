#pragma once
// A running engine with an empty data folder, a Device.json of its own (the game's key
// material with the log flags and save event a test chooses) and records not yet opened.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Assets.h"
#include "framework/persistence/Cryptography.h"
#include "framework/persistence/Device.h"
#include "framework/persistence/File.h"
#include "framework/persistence/PlayerPrefs.h"
#include "framework/persistence/SerializedString.h"
#include "support/EngineFixture.h"
#include "support/SampleRecord.h"
#include "support/ScopedAssetsFolder.h"

namespace testsupport {

// The game's own settings asset, as the tests' fixture files were made with it.
inline engine::Json GameDeviceJson() {
  std::ifstream file(std::filesystem::path(DARKSUMS_SOURCE_ASSETS) / "resources" / "Device.json");
  return engine::Json::parse(file);
}

// Forgets the framework's process-wide records and settings, and the sample record, so the next
// access opens them afresh (GameRecords.h adds the game's own).
inline void ForgetRecords() {
  Pelk::Device::_instance.reset();
  SampleRecord::_instance.reset();
  Pelk::PlayerPrefs::_instance.reset();
}

inline std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

inline void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class RecordStoreFixture : public EngineFixture {
 protected:
  RecordStoreFixture() { UseDevice({"Info", "Error"}, "OnQuit"); }
  ~RecordStoreFixture() override { ForgetRecords(); }

  // Writes Device.json with these flags and save event, and forgets every loaded record.
  void UseDevice(const std::vector<std::string>& logType, const std::string& saveEvent) {
    engine::Json device = GameDeviceJson();
    device["logType"] = logType;
    device["saveEvent"] = saveEvent;
    assets_.Write("resources/Device.json", device.dump(2));
    ForgetRecords();
  }

  std::filesystem::path RecordPath(std::string_view fileName) const { return dataFolder() / fileName; }

  // The bytes of a record file holding `json`.
  static std::string RecordFileOf(std::string_view json) {
    return Pelk::SerializedString::Write(Pelk::Cryptography::Encrypt(json));
  }

  // The JSON text in a record file, read back by the store's own reader.
  std::string SavedJson(std::string_view fileName) const { return Pelk::File::ReadJson(RecordPath(fileName).string()); }

  static std::filesystem::path FixtureFolder() {
    return std::filesystem::path(DARKSUMS_TESTS_FOLDER) / "framework" / "persistence" / "fixtures";
  }

  ScopedAssetsFolder assets_;
  engine::LogCapture log_;
};

}  // namespace testsupport
