#include <gtest/gtest.h>

#include "game/gameplay/Calculator.h"
#include "support/RecordStoreFixture.h"

namespace {

TEST(CalculatorData, ItemsNeededFollowTheLevel) {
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

class CalculatorDataRecord : public testsupport::RecordStoreFixture {};

TEST_F(CalculatorDataRecord, LivesInItsOwnFileWithItsFieldsInOrder) {
  Calculator::Data& data = Calculator::Data::instance();
  data.level = 2;
  data.book = 4;
  data.lastSafeZone = 1;
  Calculator::Data::Save();
  EXPECT_EQ(SavedJson("(Calculator+Data).ea"), R"({"level":2,"book":4,"lastSafeZone":1})");
}

}  // namespace
