#pragma once
// The player's own settings, kept in "(GameSettings+Data).ea" across runs: the difficulty, which
// sets Grandma's pace, the look speed and its direction, the volumes of the effects and the music,
// the captions and the render scale of the 3D view. The record is read field by field by name, so
// a field added later reads its default from a file saved before it, and one the game does not
// know is passed over. Whoever changes a setting calls Changed(), and what applies the settings
// hears onChanged.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "framework/persistence/RecordJson.h"
#include "framework/persistence/Serializable.h"

class GameSettings {
 public:
  enum class Difficulty : std::int32_t { Easy = 0, Normal = 1, Hard = 2 };

  // A setting the player slides: its bounds, the step of a press, and its first value.
  struct Range {
    double low, high, step, first;
    // `value` within the bounds, on the nearest step from `low`; the first value for NaN.
    float Snapped(float value) const;
    // Steps from `low` to `value`, and the value so many steps up.
    int StepOf(float value) const;
    float AtStep(int step) const;
  };
  static constexpr Range kLookSensitivity{0.05, 0.5, 0.05, 0.15};  // degrees a pixel
  static constexpr Range kVolume{0.0, 1.0, 0.1, 1.0};
  static constexpr Range kRenderScale{0.5, 1.0, 0.1, 1.0};  // the 3D view's size against the screen's

  class Data : public Pelk::Serializable<Data> {
   public:
    static constexpr std::string_view fullName = "GameSettings+Data";

    Difficulty difficulty = Difficulty::Normal;
    float lookSensitivity = static_cast<float>(kLookSensitivity.first);
    bool invertLook = false;  // dragging up looks down
    float soundVolume = static_cast<float>(kVolume.first);
    float musicVolume = static_cast<float>(kVolume.first);
    bool captions = true;
    float renderScale = static_cast<float>(kRenderScale.first);

    // A slider's value the game never writes (out of its bounds, or not a number) is brought
    // within them, one text each; the rest of the record is kept.
    std::vector<std::string> Bound();

    PELK_RECORD_FIELDS(Data, difficulty, lookSensitivity, invertLook, soundVolume, musicVolume, captions, renderScale)
  };

  // This run's difficulty (--difficulty), in place of the saved one until the player picks one.
  static inline std::optional<Difficulty> runDifficulty;
  // This run's render scale (--render-scale), in place of the saved one until the player slides it.
  static inline std::optional<float> runRenderScale;

  // Raised by Changed(), after any setting has changed.
  static inline engine::Event<> onChanged;
  static void Changed() { onChanged.Invoke(); }

  // The difficulty the game plays at now.
  static Difficulty difficulty();
  // The render scale the game draws at now.
  static float renderScale() { return runRenderScale.value_or(Data::instance().renderScale); }
  // The difficulty switches: moves to the next difficulty (after Hard comes Easy) and keeps it.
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
