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
// number out of its field's range) throws, naming the field, so a damaged file never yields a
// half-read record. Settings assets read leniently instead (RecordJson::Lenient).
//
// Floats keep their shortest decimal form; the infinities are written "Infinity" and
// "-Infinity", and NaN null, since JSON has no numbers for them.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/StdCompat.h"

namespace Pelk {

using Json = engine::Json;

class RecordJson {
 public:
  // While one lives on a thread, reads there are lenient, as settings assets are read: a field
  // whose value does not fit keeps the value it had (its default), and one error line names the
  // file, the field's path ("soundSetting.volume") and the problem. The rest reads on.
  class Lenient {
   public:
    explicit Lenient(std::string file) : file_(std::move(file)), outer_(current_) { current_ = this; }
    ~Lenient() { current_ = outer_; }
    Lenient(const Lenient&) = delete;
    Lenient& operator=(const Lenient&) = delete;

    void Report(std::string_view path, std::string_view problem) const {
      engine::Log::Error(file_ + ": " + std::string(path) + ": " + std::string(problem) + "; ignored");
    }
    // A value outside low..high (or NaN) goes back to `fallback`, reported.
    template <class T>
    void KeepWithin(std::string_view path, T& value, T low, T high, T fallback) const {
      if (value >= low && value <= high) return;
      Report(path, ToJson(value).dump() + " is outside " + ToJson(low).dump() + ".." + ToJson(high).dump());
      value = fallback;
    }

   private:
    friend class RecordJson;
    std::string Path() const {
      std::string path;
      for (const std::string_view step : path_) path.append(path.empty() ? "" : ".").append(step);
      return path;
    }

    static inline thread_local Lenient* current_ = nullptr;
    std::string file_;
    Lenient* outer_;
    std::vector<std::string_view> path_;
  };

  template <class T>
  static Json ToJson(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
      return FloatJson(value);
    } else {
      return Json(value);
    }
  }

  // Throws, saying why, when `json` does not fit a T.
  template <class T>
  static void FromJson(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) throw Unfit(json, "is not true or false");
      value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
      value = Integer<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
      value = Float<T>(json);
    } else {
      json.get_to(value);
    }
  }

  template <class T>
  static void Write(Json& object, const char* field, const T& value) {
    object[field] = ToJson(value);
  }

  // Reads object[field] into `value` when the object has it; throws naming the field when it
  // does not fit, unless a Lenient is reading.
  template <class T>
  static void Read(const Json& object, const char* field, T& value) {
    const auto found = object.find(field);
    if (found == object.end()) return;
    Lenient* lenient = Lenient::current_;
    if (lenient) lenient->path_.push_back(field);
    try {
      T read = value;
      FromJson(*found, read);
      value = std::move(read);
    } catch (const std::exception& e) {
      if (!lenient) throw std::invalid_argument(std::string(field) + ": " + e.what());
      lenient->Report(lenient->Path(), e.what());
    }
    if (lenient) lenient->path_.pop_back();
  }

  static void RequireObject(const Json& json) {
    if (!json.is_object())
      throw std::invalid_argument("the file holds a JSON object, not " + std::string(json.type_name()));
  }

 private:
  static constexpr std::string_view kInfinity = "Infinity";
  static constexpr std::string_view kNegativeInfinity = "-Infinity";

  // A float held as the double of its shortest decimal text, so the JSON shows 0.1, not
  // 0.100000001490116, and still reads back to the same float.
  template <class F>
  static Json FloatJson(F value) {
    if (std::isinf(value)) return std::string(value > 0 ? kInfinity : kNegativeInfinity);
    if constexpr (std::is_same_v<F, float>) {
      if (std::isfinite(value)) {
        char text[32];
        const auto end = engine::stdx::to_chars(text, text + sizeof text, value).ptr;
        return std::strtod(std::string(text, end).c_str(), nullptr);
      }
    }
    return static_cast<double>(value);  // NaN, which the JSON writer turns into null
  }

  template <class I>
  static I Integer(const Json& json) {
    if (json.is_number_unsigned()) {
      const auto number = json.get<std::uint64_t>();
      if (number <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return static_cast<I>(number);
    } else if (json.is_number_integer()) {
      const auto number = json.get<std::int64_t>();
      if (std::cmp_greater_equal(number, std::numeric_limits<I>::min()) &&
          std::cmp_less_equal(number, std::numeric_limits<I>::max()))
        return static_cast<I>(number);
    } else {
      throw Unfit(json, "is not a whole number");
    }
    throw Unfit(json, "is out of range");
  }

  template <class F>
  static F Float(const Json& json) {
    if (json.is_null()) return std::numeric_limits<F>::quiet_NaN();
    if (json.is_string()) {
      const auto& text = json.get_ref<const std::string&>();
      if (text == kInfinity) return std::numeric_limits<F>::infinity();
      if (text == kNegativeInfinity) return -std::numeric_limits<F>::infinity();
    }
    if (!json.is_number()) throw Unfit(json, "is not a number");
    const auto number = json.get<double>();
    if (std::abs(number) > static_cast<double>(std::numeric_limits<F>::max())) throw Unfit(json, "is out of range");
    return static_cast<F>(number);
  }

  static std::invalid_argument Unfit(const Json& json, const char* problem) {
    return std::invalid_argument(json.dump() + " " + problem);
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
