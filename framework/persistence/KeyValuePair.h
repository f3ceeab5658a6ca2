#pragma once
// The typed tables of PlayerPrefs: two parallel lists, Keys[i] holding Values[i]. Keys compare
// as exact strings; lookups are linear scans of a handful of entries.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/persistence/Device.h"
#include "framework/persistence/RecordJson.h"

namespace Pelk::PrefsType {

template <class T>
class KeyValuePair {
 public:
  std::vector<std::string> Keys;
  std::vector<T> Values;

  // Adds `key` with `defaultValue` unless the table has it; an existing value is never replaced.
  void InitKey(std::string_view key, const T& defaultValue) {
    if (Find(key) != npos) return;
    Keys.emplace_back(key);
    Values.push_back(defaultValue);
    const Device* device = Device::instance();
    if (device && HasFlag(device->logType, LogType::Info))
      engine::Log::Info("[PlayerPrefs]Created key [" + std::string(key) + "]");
  }

  // The value of the first entry with `key`; throws std::out_of_range when there is none.
  T operator[](std::string_view key) const {
    const std::size_t i = Find(key);
    if (i == npos) throw std::out_of_range("no preference key \"" + std::string(key) + "\"");
    return Values.at(i);
  }

  // Gives every entry with `key` the value; a missing key is not added.
  void Set(std::string_view key, const T& value) {
    for (std::size_t i = 0; i < Keys.size(); ++i)
      if (Keys[i] == key) Values.at(i) = value;
  }

  bool HasKey(std::string_view key) const { return FindLast(key) != npos; }

  // Removes one entry with `key`, the last one; throws std::out_of_range, changing nothing,
  // when the lists were edited out of step and the key has no value.
  void Delete(std::string_view key) {
    const std::size_t i = FindLast(key);
    if (i == npos) return;
    if (i >= Values.size()) throw std::out_of_range("preference key \"" + std::string(key) + "\" has no value");
    Keys.erase(Keys.begin() + static_cast<std::ptrdiff_t>(i));
    Values.erase(Values.begin() + static_cast<std::ptrdiff_t>(i));
  }

  void Clear() {
    Keys.clear();
    Values.clear();
  }

 private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  std::size_t Find(std::string_view key) const {
    for (std::size_t i = 0; i < Keys.size(); ++i)
      if (Keys[i] == key) return i;
    return npos;
  }
  std::size_t FindLast(std::string_view key) const {
    for (std::size_t i = Keys.size(); i-- > 0;)
      if (Keys[i] == key) return i;
    return npos;
  }
};

// Sprites and materials are kept by the name they are registered under in engine::Assets, so a
// reference survives a restart.
class IntPrefs : public KeyValuePair<std::int32_t> {};
class StringPrefs : public KeyValuePair<std::string> {};
class FloatPrefs : public KeyValuePair<float> {};
class BoolPrefs : public KeyValuePair<bool> {};
class QuaternionPrefs : public KeyValuePair<engine::Quat> {};
class Vector2Prefs : public KeyValuePair<engine::Vec2> {};
class Vector3Prefs : public KeyValuePair<engine::Vec3> {};
class SpritePrefs : public KeyValuePair<std::string> {};
class ColorPrefs : public KeyValuePair<engine::Vec4> {};
class Color32Prefs : public KeyValuePair<engine::Color32> {};
class MaterialPrefs : public KeyValuePair<std::string> {};

namespace detail {

// Vectors, rotations and colours are JSON objects of their named components.
template <class T>
Json ValueToJson(const T& value) {
  if constexpr (std::is_same_v<T, engine::Vec2>) {
    return {{"x", RecordJson::ToJson(value.x)}, {"y", RecordJson::ToJson(value.y)}};
  } else if constexpr (std::is_same_v<T, engine::Vec3>) {
    return {{"x", RecordJson::ToJson(value.x)}, {"y", RecordJson::ToJson(value.y)}, {"z", RecordJson::ToJson(value.z)}};
  } else if constexpr (std::is_same_v<T, engine::Quat>) {
    return {{"x", RecordJson::ToJson(value.x)},
            {"y", RecordJson::ToJson(value.y)},
            {"z", RecordJson::ToJson(value.z)},
            {"w", RecordJson::ToJson(value.w)}};
  } else if constexpr (std::is_same_v<T, engine::Vec4> || std::is_same_v<T, engine::Color32>) {
    return {{"r", RecordJson::ToJson(value.r)},
            {"g", RecordJson::ToJson(value.g)},
            {"b", RecordJson::ToJson(value.b)},
            {"a", RecordJson::ToJson(value.a)}};
  } else {
    return RecordJson::ToJson(value);
  }
}

template <class T>
void ValueFromJson(const Json& json, T& value) {
  constexpr bool named = std::is_same_v<T, engine::Vec2> || std::is_same_v<T, engine::Vec3> ||
                         std::is_same_v<T, engine::Quat> || std::is_same_v<T, engine::Vec4> ||
                         std::is_same_v<T, engine::Color32>;
  if constexpr (named) {
    RecordJson::RequireObject(json);
    value = T{};
    if constexpr (std::is_same_v<T, engine::Vec4> || std::is_same_v<T, engine::Color32>) {
      RecordJson::Read(json, "r", value.r);
      RecordJson::Read(json, "g", value.g);
      RecordJson::Read(json, "b", value.b);
      RecordJson::Read(json, "a", value.a);
    } else {
      RecordJson::Read(json, "x", value.x);
      RecordJson::Read(json, "y", value.y);
      if constexpr (!std::is_same_v<T, engine::Vec2>) RecordJson::Read(json, "z", value.z);
      if constexpr (std::is_same_v<T, engine::Quat>) RecordJson::Read(json, "w", value.w);
    }
  } else {
    RecordJson::FromJson(json, value);
  }
}

}  // namespace detail

template <class T>
void to_json(Json& json, const KeyValuePair<T>& table) {
  Json values = Json::array();
  for (const T& value : table.Values) values.push_back(detail::ValueToJson(value));
  json = {{"Keys", table.Keys}, {"Values", std::move(values)}};
}

template <class T>
void from_json(const Json& json, KeyValuePair<T>& table) {
  RecordJson::RequireObject(json);
  KeyValuePair<T> read;
  if (json.contains("Keys")) json.at("Keys").get_to(read.Keys);
  if (json.contains("Values")) {
    const Json& values = json.at("Values");
    if (!values.is_array()) throw std::invalid_argument("Values: a preference table's values are a JSON array");
    for (const Json& item : values) {
      T value{};
      detail::ValueFromJson(item, value);
      read.Values.push_back(std::move(value));
    }
  }
  if (read.Keys.size() != read.Values.size())
    throw std::invalid_argument("a preference table holds " + std::to_string(read.Keys.size()) + " keys and " +
                                std::to_string(read.Values.size()) + " values");
  table.Keys = std::move(read.Keys);
  table.Values = std::move(read.Values);
}

}  // namespace Pelk::PrefsType
