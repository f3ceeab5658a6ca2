#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/gameplay/GameSettings.h"
#include "support/GameRecords.h"

namespace {

using Difficulty = GameSettings::Difficulty;

class GameSettingsRecord : public testsupport::GameRecordStoreFixture {
 protected:
  ~GameSettingsRecord() override { GameSettings::runDifficulty.reset(); }

  static constexpr const char* kFile = "(GameSettings+Data).ea";

  // The record as saved with the first values but the difficulty.
  static std::string Saved(const char* difficulty) {
    return std::string(R"({"difficulty":")") + difficulty +
           R"(","lookSensitivity":0.15,"invertLook":false,"soundVolume":1.0,"musicVolume":1.0,"captions":true,)"
           R"("renderScale":1.0})";
  }
};

TEST_F(GameSettingsRecord, NormalUntilTheSwitchMovesItOnThroughHardAndEasyAndItIsSavedByName) {
  EXPECT_EQ(GameSettings::difficulty(), Difficulty::Normal);
  for (const auto& [next, saved] : {std::pair{Difficulty::Hard, "hard"}, std::pair{Difficulty::Easy, "easy"},
                                    std::pair{Difficulty::Normal, "normal"}}) {
    EXPECT_EQ(GameSettings::NextDifficulty(), next);
    EXPECT_EQ(GameSettings::difficulty(), next);
    GameSettings::Data::Save();
    EXPECT_EQ(SavedJson(kFile), Saved(saved));
  }
}

// A file of a later game, with fields it added, keeps what this one knows; one that lacks the
// field reads its default; a difficulty of no known name is damage, and the record starts afresh.
TEST_F(GameSettingsRecord, AFileReadsByFieldNameAndAnUnknownDifficultyIsDamage) {
  struct Case {
    const char* json;
    Difficulty read;
    bool damaged;
  };
  const Case cases[] = {
      {R"({"difficulty":"hard","lookSensitivity":0.2,"invertLook":true,"captions":false})", Difficulty::Hard, false},
      {R"({"soundVolume":0.5})", Difficulty::Normal, false},
      {R"({"difficulty":"easy"})", Difficulty::Easy, false},
      {R"({"difficulty":"Hard"})", Difficulty::Normal, true},
      {R"({"difficulty":2})", Difficulty::Normal, true},
  };
  for (const Case& c : cases) {
    testsupport::ForgetGameRecords();
    std::filesystem::remove(RecordPath(std::string(kFile) + ".damaged"));
    testsupport::WriteFileBytes(RecordPath(kFile), RecordFileOf(c.json));
    log_.Clear();
    EXPECT_EQ(GameSettings::Data::instance().difficulty, c.read) << c.json;
    EXPECT_EQ(std::filesystem::exists(RecordPath(std::string(kFile) + ".damaged")), c.damaged) << c.json;
    EXPECT_EQ(log_.Contains("difficulty: "), c.damaged) << c.json;
  }
}

TEST_F(GameSettingsRecord, TheRunsDifficultyStandsInUnsavedUntilThePlayerPicksTheNext) {
  GameSettings::Data::instance().difficulty = Difficulty::Easy;
  GameSettings::runDifficulty = Difficulty::Normal;
  EXPECT_EQ(GameSettings::difficulty(), Difficulty::Normal);
  GameSettings::Data::Save();
  EXPECT_EQ(SavedJson(kFile), Saved("easy"));

  EXPECT_EQ(GameSettings::NextDifficulty(), Difficulty::Hard);
  EXPECT_EQ(GameSettings::runDifficulty, std::nullopt);
  EXPECT_EQ(GameSettings::Data::instance().difficulty, Difficulty::Hard);
}

// Every field is kept by its name, and read back as saved.
TEST_F(GameSettingsRecord, EverySettingIsSavedByItsNameAndReadBack) {
  GameSettings::Data& settings = GameSettings::Data::instance();
  settings.lookSensitivity = 0.35f;
  settings.invertLook = true;
  settings.soundVolume = 0.4f;
  settings.musicVolume = 0.0f;
  settings.captions = false;
  settings.renderScale = 0.7f;
  GameSettings::Data::Save();
  EXPECT_EQ(SavedJson(kFile),
            R"({"difficulty":"normal","lookSensitivity":0.35,"invertLook":true,"soundVolume":0.4,"musicVolume":0.0,)"
            R"("captions":false,"renderScale":0.7})");
  testsupport::ForgetGameRecords();
  const GameSettings::Data& read = GameSettings::Data::instance();
  EXPECT_FLOAT_EQ(read.lookSensitivity, 0.35f);
  EXPECT_TRUE(read.invertLook);
  EXPECT_FLOAT_EQ(read.soundVolume, 0.4f);
  EXPECT_FLOAT_EQ(read.musicVolume, 0.0f);
  EXPECT_FALSE(read.captions);
  EXPECT_FLOAT_EQ(read.renderScale, 0.7f);
}

// A slider's value the game never writes (a file edited by hand) is brought within its range, on
// its nearest step, with one warning naming the record; the rest is kept.
TEST_F(GameSettingsRecord, ASliderValueOutsideItsRangeIsBroughtWithinItWithOneWarning) {
  struct Case {
    const char* json;
    float look, sound, music, scale;
    bool warned;
  };
  const Case cases[] = {
      {R"({"lookSensitivity":0.3,"soundVolume":0.5,"renderScale":0.8})", 0.3f, 0.5f, 1.0f, 0.8f, false},
      {R"({"lookSensitivity":9,"soundVolume":-1,"musicVolume":1.5})", 0.5f, 0.0f, 1.0f, 1.0f, true},
      {R"({"lookSensitivity":0.01,"invertLook":true})", 0.05f, 1.0f, 1.0f, 1.0f, true},
      {R"({"lookSensitivity":null})", 0.15f, 1.0f, 1.0f, 1.0f, true},
      {R"({"renderScale":0.2})", 0.15f, 1.0f, 1.0f, 0.5f, true},
  };
  for (const Case& c : cases) {
    testsupport::ForgetGameRecords();
    testsupport::WriteFileBytes(RecordPath(kFile), RecordFileOf(c.json));
    log_.Clear();
    const GameSettings::Data& read = GameSettings::Data::instance();
    EXPECT_FLOAT_EQ(read.lookSensitivity, c.look) << c.json;
    EXPECT_FLOAT_EQ(read.soundVolume, c.sound) << c.json;
    EXPECT_FLOAT_EQ(read.musicVolume, c.music) << c.json;
    EXPECT_FLOAT_EQ(read.renderScale, c.scale) << c.json;
    EXPECT_EQ(log_.Count("GameSettings+Data: "), c.warned ? 1u : 0u) << c.json;
    EXPECT_FALSE(std::filesystem::exists(RecordPath(std::string(kFile) + ".damaged"))) << c.json;
  }
}

}  // namespace
