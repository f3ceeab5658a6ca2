/*
 * Serves typed preferences from one shared record, which each public call gets through instance().
 * Setters and getters both run InitKey before touching the value, so even a read can add an entry
 * to the record. Checks and deletions go from table to table, since one key may sit in several.
 */
#include "framework/persistence/PlayerPrefs.h"

namespace Pelk {
namespace {

// A set creates the key with the type's zero first, so the value lands on a key that exists.
template <class Table, class T>
void SetValue(Table& table, std::string_view key, const T& value) {
  table.InitKey(key, T{});
  table.Set(key, value);
}

template <class Table, class T>
T GetValue(Table& table, std::string_view key, const T& defaultValue) {
  // Does nothing when the key exists, so the first default sticks: GetInt("lives", 3) on an empty
  // table stores and returns 3, and a later GetInt("lives", 5) still returns 3. It also keeps the
  // lookup below from throwing for a missing key.
  table.InitKey(key, defaultValue);
  return table[key];
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { SetValue(instance().Int, key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { SetValue(instance().Float, key, value); }
void PlayerPrefs::SetBool(std::string_view key, bool value) { SetValue(instance().Bool, key, value); }
void PlayerPrefs::SetString(std::string_view key, const std::string& value) { SetValue(instance().String, key, value); }

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return GetValue(instance().Int, key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return GetValue(instance().Float, key, defaultValue);
}
bool PlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  return GetValue(instance().Bool, key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
  return GetValue(instance().String, key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  const PlayerPrefs& prefs = instance();
  return prefs.Int.HasKey(key) || prefs.Float.HasKey(key) || prefs.String.HasKey(key) || prefs.Bool.HasKey(key) ||
         prefs.Vector2.HasKey(key) || prefs.Vector3.HasKey(key) || prefs.Sprite.HasKey(key) || prefs.Color.HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  PlayerPrefs& prefs = instance();
  // Tables without the key are left as they are. Each call removes only the last match, so a key
  // listed twice in one table keeps its first entry.
  prefs.Int.Delete(key);
  prefs.Float.Delete(key);
  prefs.String.Delete(key);
  prefs.Bool.Delete(key);
  prefs.Vector2.Delete(key);
  prefs.Vector3.Delete(key);
  prefs.Sprite.Delete(key);
  prefs.Color.Delete(key);
  prefs.Color32.Delete(key);
}

void PlayerPrefs::DeleteAll() {
  PlayerPrefs& prefs = instance();
  prefs.Int.Clear();
  prefs.Bool.Clear();
  prefs.Float.Clear();
  prefs.String.Clear();
  prefs.Vector2.Clear();
  prefs.Vector3.Clear();
  prefs.Sprite.Clear();
  prefs.Color.Clear();
  prefs.Color32.Clear();
}

}  // namespace Pelk
