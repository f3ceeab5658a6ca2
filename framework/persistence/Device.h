#pragma once
// The record store's settings asset, assets/resources/Device.json: which lines the store logs,
// when records are saved besides quitting, the record files' extension and the key material the
// files are encrypted with. Loading refuses key material of the wrong length.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"
#include "framework/core/ScriptableSingleton.h"

namespace Pelk {

// Flags: which log lines the record store writes.
enum class LogType : std::int32_t { Info = 1, Error = 2 };

constexpr LogType operator|(LogType a, LogType b) {
  return static_cast<LogType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(LogType set, LogType flag) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}
// "Info", "Error", "Info, Error", or "None".
std::string name(LogType value);

// When records are saved: always at quit, and with OnPause also each time the app goes to the background.
enum class SaveEvent : std::int32_t { OnQuit = 0, OnPause = 1 };

std::string_view name(SaveEvent value);

class Device : public ScriptableSingleton<Device> {
 public:
  static constexpr std::size_t passwordHashSize = 20;
  static constexpr std::size_t saltKeySize = 18;
  static constexpr std::size_t viKeySize = 16;

  LogType logType = LogType{};
  SaveEvent saveEvent = SaveEvent::OnQuit;
  std::string fileType = ".ea";
  std::string passwordHash;
  std::string saltKey;
  std::string viKey;

  // Record files are always encrypted; there is no switch.
  bool encrypt() const { return true; }

  // `fileName` directly inside the application's data folder.
  std::string filePath(std::string_view fileName) const;

  // The loaded asset; throws engine::NullReference when Device.json is missing or was refused:
  // the records have no defaults for their key material.
  static Device& settings();
  // The loaded asset, or nullptr after one error line that names the file and what is wrong
  // with it (missing, unreadable, refused), for a game that cannot start without it.
  static const Device* Checked();

  std::vector<std::string> Validate() const override;
};

void from_json(const engine::Json& json, Device& device);

}  // namespace Pelk
