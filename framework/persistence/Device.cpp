#include "framework/persistence/Device.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/App.h"
#include "framework/core/String.h"
#include "framework/persistence/RecordJson.h"

namespace Pelk {
namespace {

struct Flag {
  LogType flag;
  std::string_view name;
};
constexpr Flag kLogFlags[] = {{LogType::Info, "Info"}, {LogType::Error, "Error"}};

// A name's position is the value of its SaveEvent, here and in from_json, so the order must follow
// the enum.
constexpr std::string_view kSaveEvents[] = {"OnQuit", "OnPause"};

}  // namespace

std::string name(LogType value) {
  std::string text;
  for (const Flag& flag : kLogFlags) {
    if (!HasFlag(value, flag.flag)) continue;
    if (!text.empty()) text += ", ";
    text += flag.name;
  }
  return text.empty() ? "None" : text;
}

std::string_view name(SaveEvent value) {
  // A negative value becomes a huge index in the cast, so one comparison covers both ends.
  const auto index = static_cast<std::size_t>(value);
  return index < std::size(kSaveEvents) ? kSaveEvents[index] : "?";
}

std::string Device::filePath(std::string_view fileName) const {
  return (engine::App::dataFolder() / fileName).string();
}

Device& Device::settings() {
  Device* device = instance();
  if (!device) throw engine::NullReference("no settings asset " + resourceName());
  return *device;
}

const Device* Device::Checked() {
  if (const Device* device = instance()) return device;
  // The loader has said why a file that is there was refused.
  const std::filesystem::path path = engine::Assets::SettingsPath(resourceName());
  std::error_code error;
  if (!std::filesystem::exists(path, error))
    engine::Log::Error(path.string() + " is missing: the saved records need its key material");
  return nullptr;
}

std::vector<std::string> Device::Validate() const {
  std::vector<std::string> problems;
  // Characters, not bytes: the key settings are typed as text.
  if (String::CodePoints(passwordHash) != passwordHashSize)
    problems.push_back("Password hash size must equal " + std::to_string(passwordHashSize));
  if (String::CodePoints(saltKey) != saltKeySize) problems.push_back("Salt key size must equal " + std::to_string(saltKeySize));
  if (String::CodePoints(viKey) != viKeySize) problems.push_back("VI key size must equal " + std::to_string(viKeySize));
  // Record files sit directly in the data folder.
  if (fileType.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
    problems.push_back("fileType must not hold a path separator");
  return problems;
}

void from_json(const engine::Json& json, Device& device) {
  RecordJson::RequireObject(json);
  if (json.contains("logType")) {
    device.logType = LogType{};
    for (const engine::Json& item : json.at("logType")) {
      const auto text = item.get<std::string>();
      const Flag* found = nullptr;
      for (const Flag& flag : kLogFlags)
        if (flag.name == text) found = &flag;
      if (!found) throw std::invalid_argument("logType: unknown flag \"" + text + "\" (expected Info or Error)");
      device.logType = device.logType | found->flag;
    }
  }
  if (json.contains("saveEvent")) {
    const auto text = json.at("saveEvent").get<std::string>();
    bool known = false;
    for (std::size_t i = 0; i < std::size(kSaveEvents); ++i)
      if (kSaveEvents[i] == text) {
        device.saveEvent = static_cast<SaveEvent>(i);
        known = true;
      }
    if (!known) throw std::invalid_argument("saveEvent: unknown value \"" + text + "\" (expected OnQuit or OnPause)");
  }
  device.fileType = json.value("fileType", device.fileType);
  device.passwordHash = json.value("passwordHash", device.passwordHash);
  device.saltKey = json.value("saltKey", device.saltKey);
  device.viKey = json.value("viKey", device.viKey);
}

}  // namespace Pelk
