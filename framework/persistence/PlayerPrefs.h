#pragma once
// Key-value preferences in typed tables, kept in one saved record, "(Pelk.PlayerPrefs)" +
// fileType. The first call of any operation loads or creates the file; changes reach it with
// the record's next save, like any record's.
//
// The getters store their default under a missing key, so a key read once stays in the file.
// Keys are per table: "speed" may be an int in Int and a string in String at once. HasKey,
// DeleteKey and DeleteAll reach most tables, not all:
//   HasKey     Int Float String Bool Vector2 Vector3 Sprite Color
//   DeleteKey  the same and Color32
//   DeleteAll  the same as DeleteKey
// Quaternion is never touched by them.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/persistence/KeyValuePair.h"
#include "framework/persistence/Serializable.h"

namespace Pelk {

class PlayerPrefs final : public Serializable<PlayerPrefs> {
 public:
  static constexpr std::string_view fullName = "Pelk.PlayerPrefs";

  PrefsType::IntPrefs Int;
  PrefsType::StringPrefs String;
  PrefsType::FloatPrefs Float;
  PrefsType::BoolPrefs Bool;
  PrefsType::QuaternionPrefs Quaternion;
  PrefsType::Vector2Prefs Vector2;
  PrefsType::Vector3Prefs Vector3;
  PrefsType::SpritePrefs Sprite;
  PrefsType::ColorPrefs Color;
  PrefsType::Color32Prefs Color32;

  PELK_RECORD_FIELDS(PlayerPrefs, Int, String, Float, Bool, Quaternion, Vector2, Vector3, Sprite, Color, Color32)

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);
  static void SetString(std::string_view key, const std::string& value);

  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static std::string GetString(std::string_view key, const std::string& defaultValue = {});

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace Pelk
