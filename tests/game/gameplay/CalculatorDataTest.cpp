/*
 * Checks the numbers Calculator::Data derives from its level, and how its saved record is vetted.
 * The plain tests set fields directly on a local Data and call one method, so no file is involved.
 * The fixture tests go through the shared instance() and a record file: a value that is merely too
 * high is lowered with a warning, while a value below its minimum gets the record refused and
 * replaced by defaults.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/gameplay/Calculator.h"
#include "support/GameRecords.h"

namespace {

TEST(CalculatorData, ItemsNeededFollowTheLevel) {
  // Levels are set directly, without Validate, so the negative rows pin an answer for values that
  // a loaded record would be refused for.
  const std::pair<int, int> cases[] = {
      {0, 0}, {1, 1}, {2, 2}, {3, 1},  {4, 2},  {5, 3},  {6, 2},  // tuned by hand
      {7, 1}, {8, 3}, {9, 2}, {10, 3}, {11, 1}, {15, 2}, {21, 2}, {25, 1}, {100, 3}, {-1, 1}, {-2, 3}, {-3, 2},
  };
  for (const auto& [level, items] : cases) {
    Calculator::Data data;
    data.level = level;
    EXPECT_EQ(data.itemReq(), items) << "level " << level;
  }
}

TEST(CalculatorData, ATargetBelowOneOrALevelBelowZeroIsDamage) {
  struct Case {
    int level, book;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {0, 1, {}},
      {12, 40, {}},
      {0, 0, {"book: 0 is below 1"}},
      {-1, 1, {"level: -1 is below 0"}},
      {-3, -2, {"level: -3 is below 0", "book: -2 is below 1"}},
  };
  for (const Case& c : cases) {
    Calculator::Data data;
    data.level = c.level;
    data.book = c.book;
    // The whole list is compared, so the order counts too: the level's problem comes before the
    // book's.
    EXPECT_EQ(data.Validate(), c.problems) << c.level << ", " << c.book;
  }
}

TEST(CalculatorData, ALevelOrTargetBeyondWhatVictoriesReachIsBroughtDown) {
  constexpr int kTop = Calculator::Data::kMaxLevel;
  struct Case {
    int level, book;
    int boundLevel, boundBook;
    std::size_t changes;
  };
  // The highest book is 1 + 2 * level, taken from the level after it is lowered. In the last row
  // that gives 2 * kTop + 1; doubling the raw 2147483647 would overflow an int.
  const Case cases[] = {
      {0, 1, 0, 1, 0},
      {2, 5, 2, 5, 0},  // two victories of two books each
      {2, 6, 2, 5, 1},
      {2, 2147483647, 2, 5, 1},
      {kTop, 2 * kTop + 1, kTop, 2 * kTop + 1, 0},
      {kTop + 1, 3, kTop, 3, 1},
      {2147483647, 2147483647, kTop, 2 * kTop + 1, 2},
  };
  for (const Case& c : cases) {
    // Bound changes the object in place, so each row needs a fresh one.
    Calculator::Data data;
    data.level = c.level;
    data.book = c.book;
    data.lastSafeZone = 2;
    EXPECT_EQ(data.Bound().size(), c.changes) << c.level << ", " << c.book;
    EXPECT_EQ(data.level, c.boundLevel) << c.level << ", " << c.book;
    EXPECT_EQ(data.book, c.boundBook) << c.level << ", " << c.book;
    EXPECT_EQ(data.lastSafeZone, 2);
  }
}

class CalculatorDataRecord : public testsupport::GameRecordStoreFixture {};

TEST_F(CalculatorDataRecord, ATargetNoVictoryReachesIsBroughtDownWithOneWarning) {
  testsupport::WriteFileBytes(RecordPath("(Calculator+Data).ea"), RecordFileOf(R"({"level":2,"book":2147483647})"));
  const Calculator::Data& data = Calculator::Data::instance();
  EXPECT_EQ(data.level, 2);
  EXPECT_EQ(data.book, 5);
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log_.Contains("Calculator+Data: book 2147483647 is above 5"));
  EXPECT_FALSE(std::filesystem::exists(RecordPath("(Calculator+Data).ea.damaged"))) << "the record is not damaged";
}

TEST_F(CalculatorDataRecord, LivesInItsOwnFileWithItsFieldsInOrder) {
  Calculator::Data& data = Calculator::Data::instance();
  data.level = 2;
  data.book = 4;
  data.lastSafeZone = 1;
  Calculator::Data::Save();
  EXPECT_EQ(SavedJson("(Calculator+Data).ea"), R"({"level":2,"book":4,"lastSafeZone":1})");
}

TEST_F(CalculatorDataRecord, ARefusedFileSaysWhyAndStartsAfresh) {
  testsupport::WriteFileBytes(RecordPath("(Calculator+Data).ea"),
                              RecordFileOf(R"({"level":-1,"book":3,"lastSafeZone":2})"));
  // The book and lastSafeZone in the file are valid by themselves, yet they are dropped along with
  // the bad level.
  const Calculator::Data& data = Calculator::Data::instance();
  EXPECT_EQ(data.level, 0);
  EXPECT_EQ(data.book, 1);
  EXPECT_EQ(data.lastSafeZone, 0);
  EXPECT_TRUE(log_.Contains("level: -1 is below 0")) << "the error line names the field";
}

}  // namespace
