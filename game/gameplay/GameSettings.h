#pragma once
// The player's own settings, kept in "(GameSettings+Data).ea" across runs: for now the difficulty,
// which sets Grandma's pace. The record is read field by field by name, so a field added later
// reads its default from a file saved before it, and one the game does not know is passed over.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/persistence/RecordJson.h"
#include "framework/persistence/Serializable.h"

class GameSettings {
 public:
  enum class Difficulty : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };

  class Data : public Pelk::Serializable<Data> {
   public:
    static constexpr std::string_view fullName = "GameSettings+Data";

    Difficulty difficulty = Difficulty::Normal;

    PELK_RECORD_FIELDS(Data, difficulty)
  };

  // This run's difficulty (--difficulty), in place of the saved one until the player picks one.
  static inline std::optional<Difficulty> runDifficulty;

  // The difficulty the game plays at now.
  static Difficulty difficulty();
  // The selector's switch: moves to the next difficulty (after Hard comes Easy) and saves it.
  static Difficulty NextDifficulty();

  // "easy", "normal", "hard": as the record and the command line spell them.
  static std::string_view Name(Difficulty difficulty);
  static std::optional<Difficulty> Named(std::string_view name);

  friend void to_json(Pelk::Json& json, Difficulty difficulty) { json = std::string(Name(difficulty)); }
  friend void from_json(const Pelk::Json& json, Difficulty& difficulty) {
    const std::optional<Difficulty> named = json.is_string() ? Named(json.get_ref<const std::string&>()) : std::nullopt;
    if (!named) throw std::invalid_argument(json.dump() + " is not \"easy\", \"normal\" or \"hard\"");
    difficulty = *named;
  }
};
