#pragma once
// Assets: settings assets read from assets/resources/NAME.json into a class's public fields,
// and named assets (clips, sprites, materials, fonts, templates) registered by code.
//
// A settings class derives from SettingsAsset and lists its fields once for nlohmann-json:
//   struct Tuning : engine::SettingsAsset {
//     float speed = 2.0f;
//     NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Tuning, speed)
//   };

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

using Json = nlohmann::ordered_json;

class SettingsAsset {
 public:
  virtual ~SettingsAsset() = default;
  // The asset's name: the file name without ".json".
  std::string name;
  // Problems with the loaded values, one message each; an asset with any is refused.
  virtual std::vector<std::string> Validate() const { return {}; }
};

class Assets {
 public:
  static std::filesystem::path folder();
  static void folder(std::filesystem::path path);
  static std::filesystem::path SettingsPath(std::string_view name);

  // Arrays and objects in JSON from outside the process nest at most this deep.
  static constexpr int kMaxJsonDepth = 64;
  // JSON text from outside the process (a settings file, a record). Throws std::invalid_argument
  // when it is not JSON (a syntax error, a number too large for a double) or nests deeper than
  // kMaxJsonDepth, which would run the stack out; the message names the entry where the reading
  // stopped ("storey.height: number overflow parsing '1e999'"), and what it quotes of the text is
  // made printable.
  static Json ParseJson(std::string_view text);
  // What a failure to read outside JSON says, as "entry: problem" when it knows the entry
  // ("rooms[2].at: type must be number, but is string"), without the JSON library's error id.
  static std::string Problem(const std::exception& failure);

  // The settings asset NAME, or nullptr when its file is missing. A file that cannot be read or
  // is not valid JSON, a field of the wrong type or a value the class refuses gives one error
  // line naming the file and the field, and no asset.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name) {
    const std::optional<Json> json = ReadSettings(name);
    if (!json) return nullptr;
    auto asset = std::make_shared<T>();
    try {
      from_json(*json, *asset);
    } catch (const std::exception& e) {
      Log::Error(SettingsPath(name).string() + ": " + Problem(e));
      return nullptr;
    }
    asset->name = std::string(name);
    if (!Accept(name, asset->Validate())) return nullptr;
    return asset;
  }

  template <class T>
  static void Register(std::string name, std::shared_ptr<T> asset) {
    std::lock_guard lock(mutex_);
    named_[std::type_index(typeid(T))][std::move(name)] = std::move(asset);
  }

  template <class T>
  static std::shared_ptr<T> Get(std::string_view name) {
    std::lock_guard lock(mutex_);
    const auto table = named_.find(std::type_index(typeid(T)));
    if (table == named_.end()) return nullptr;
    const auto found = table->second.find(std::string(name));
    return found == table->second.end() ? nullptr : std::static_pointer_cast<T>(found->second);
  }

  // Forgets every named asset.
  static void Clear();

 private:
  static std::optional<Json> ReadSettings(std::string_view name);
  static bool Accept(std::string_view name, const std::vector<std::string>& problems);

  static inline std::mutex mutex_;
  static inline std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> named_;
};

}  // namespace engine
