/*
 * Checks how the chosen difficulty is read, switched, saved and temporarily overridden. The choice
 * lives in the GameSettings::Data record, while runDifficulty is an optional static that
 * difficulty() prefers when it is set and that is kept out of the file. NextDifficulty moves on
 * from the value in force, stores the result in the record and clears the override; writing the
 * file takes a separate Save.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/gameplay/GameSettings.h"
#include "support/GameRecords.h"

namespace {

using Difficulty = GameSettings::Difficulty;

class GameSettingsRecord : public testsupport::GameRecordStoreFixture {
 protected:
  // The override is static, so a value left set would carry over into the next test.
  ~GameSettingsRecord() override { GameSettings::runDifficulty.reset(); }

  static constexpr const char* kFile = "(GameSettings+Data).ea";
};

TEST_F(GameSettingsRecord, NormalUntilTheSwitchMovesItOnThroughHardAndEasyAndItIsSavedByName) {
  EXPECT_EQ(GameSettings::difficulty(), Difficulty::Normal);
  for (const auto& [next, saved] : {std::pair{Difficulty::Hard, R"({"difficulty":"hard"})"},
                                    std::pair{Difficulty::Easy, R"({"difficulty":"easy"})"},
                                    std::pair{Difficulty::Normal, R"({"difficulty":"normal"})"}}) {
    EXPECT_EQ(GameSettings::NextDifficulty(), next);
    EXPECT_EQ(GameSettings::difficulty(), next);
    GameSettings::Data::Save();
    EXPECT_EQ(SavedJson(kFile), saved);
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
  // Names match by exact case, so "Hard" is damage, and so is a number in place of a name.
  const Case cases[] = {
      {R"({"difficulty":"hard","lookSensitivity":0.2,"invertLook":true,"captions":false})", Difficulty::Hard, false},
      {R"({"soundVolume":0.5})", Difficulty::Normal, false},
      {R"({"difficulty":"easy"})", Difficulty::Easy, false},
      {R"({"difficulty":"Hard"})", Difficulty::Normal, true},
      {R"({"difficulty":2})", Difficulty::Normal, true},
  };
  for (const Case& c : cases) {
    // The copy in memory has to go before instance() will read the next file, and a .damaged file
    // from an earlier row would spoil the check below.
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
  EXPECT_EQ(SavedJson(kFile), R"({"difficulty":"easy"})");

  // The step starts from the run's Normal and gives Hard; from the saved Easy it would have given
  // Normal.
  EXPECT_EQ(GameSettings::NextDifficulty(), Difficulty::Hard);
  EXPECT_EQ(GameSettings::runDifficulty, std::nullopt);
  EXPECT_EQ(GameSettings::Data::instance().difficulty, Difficulty::Hard);
}

}  // namespace
