#pragma once
// How a record's public fields become JSON and back. A record lists its fields once, in
// declaration order, and the JSON object keeps that order:
//   struct Progress : Pelk::Serializable<Progress> {
//     static constexpr std::string_view fullName = "Progress";
//     int level = 0;
//     PELK_RECORD_FIELDS(Progress, level)
//   };
// Reading keeps the default of a field the text lacks and ignores members it does not know.
// Anything else that does not fit (a root that is not an object, a value of the wrong type, a
// number out of its field's range) throws, so a damaged file never yields a half-read record.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Assets.h"

namespace Pelk {

using Json = engine::Json;

class RecordJson {
 public:
  template <class T>
  static Json ToJson(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
      return ShortestFloat(value);
    } else {
      return Json(value);
    }
  }

  template <class T>
  static void FromJson(const Json& json, T& value, const char* field) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) throw Unfit(field, json, "is not true or false");
      value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
      value = Integer<T>(json, field);
    } else if constexpr (std::is_floating_point_v<T>) {
      value = Float<T>(json, field);
    } else {
      json.get_to(value);
    }
  }

  template <class T>
  static void Write(Json& object, const char* field, const T& value) {
    object[field] = ToJson(value);
  }

  template <class T>
  static void Read(const Json& object, const char* field, T& value) {
    if (const auto found = object.find(field); found != object.end()) FromJson(*found, value, field);
  }

  static void RequireObject(const Json& json) {
    if (!json.is_object())
      throw std::invalid_argument("a record is a JSON object, not " + std::string(json.type_name()));
  }

 private:
  // A float held as the double of its shortest decimal text, so the JSON shows 0.1, not
  // 0.100000001490116, and still reads back to the same float.
  template <class F>
  static Json ShortestFloat(F value) {
    if constexpr (std::is_same_v<F, float>) {
      if (std::isfinite(value)) {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return std::strtod(std::string(text, end).c_str(), nullptr);
      }
    }
    return static_cast<double>(value);
  }

  template <class I>
  static I Integer(const Json& json, const char* field) {
    if (json.is_number_unsigned()) {
      const auto number = json.get<std::uint64_t>();
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return static_cast<I>(number);
    } else if (json.is_number_integer()) {
      const auto number = json.get<std::int64_t>();
      if (std::cmp_greater_equal(number, std::numeric_limits<I>::min()) &&
          std::cmp_less_equal(number, std::numeric_limits<I>::max()))
        return static_cast<I>(number);
    } else {
      throw Unfit(field, json, "is not a whole number");
    }
    throw Unfit(field, json, "is out of range");
  }

  template <class F>
  static F Float(const Json& json, const char* field) {
    // The JSON writer turns NaN and the infinities into null.
    if (json.is_null()) return std::numeric_limits<F>::quiet_NaN();
    if (!json.is_number()) throw Unfit(field, json, "is not a number");
    const auto number = json.get<double>();
    if (std::abs(number) > static_cast<double>(std::numeric_limits<F>::max()))
      throw Unfit(field, json, "is out of range");
    return static_cast<F>(number);
  }

  static std::invalid_argument Unfit(const char* field, const Json& json, const char* problem) {
    return std::invalid_argument(std::string(field) + ": " + json.dump() + " " + problem);
  }
};

}  // namespace Pelk

#define PELK_RECORD_FIELD_TO(field) ::Pelk::RecordJson::Write(nlohmann_json_j, #field, nlohmann_json_t.field);
#define PELK_RECORD_FIELD_FROM(field) ::Pelk::RecordJson::Read(nlohmann_json_j, #field, nlohmann_json_t.field);

// Defines to_json and from_json of a record (or a value inside one) from its field list.
#define PELK_RECORD_FIELDS(Type, ...)                                                 \
  friend void to_json(::Pelk::Json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
    nlohmann_json_j = ::Pelk::Json::object();                                         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PELK_RECORD_FIELD_TO, __VA_ARGS__))      \
  }                                                                                   \
  friend void from_json(const ::Pelk::Json& nlohmann_json_j, Type& nlohmann_json_t) { \
    ::Pelk::RecordJson::RequireObject(nlohmann_json_j);                               \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PELK_RECORD_FIELD_FROM, __VA_ARGS__))    \
  }
