// What `solve` reads off the calculator screen.
#include <gtest/gtest.h>

#include "app/script/Sums.h"

namespace {

using app::script::AnswerOf;

TEST(Sums, AnswersTheSumsAsTheScreenShowsThem) {
  struct Case {
    const char* question;
    std::int64_t answer;
  };
  const Case cases[] = {
      {"7 × 8 = ?", 56},   {"48 ÷ 6 = ?", 8},
      {"-12 + 5 = ?", -7}, {"\u221212 + 5 = ?", -7},
      {"5 − 9 = ?", -4},   {"5 - -3 = ?", 8},
      {"5--3=?", 8},       {"(-4) × 6 = ?", -24},
      {"-48 / -6 = ?", 8}, {"0 × 999999999 = ?", 0},
      {"  13 x 3 =", 39},  {"999999999 * 999999999 = ?", 999999998000000001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    EXPECT_EQ(AnswerOf(c.question), c.answer);
  }
}

// Neither 7 ÷ 0 nor 7 ÷ 2 has a whole answer, and the ten digits of 1234567890 are refused where
// nine digits are read above.
TEST(Sums, ReadsNothingButASumWithAWholeAnswer) {
  for (const char* question : {"", "?", "7 × = ?", "7 8 = ?", "7 × 8", "7 × 8 ?", "seven × 8 = ?", "7 % 8 = ?",
                               "- 7 + 1 = ?", "(7 + 1 = ?", "7 ÷ 0 = ?", "7 ÷ 2 = ?", "1234567890 + 1 = ?"}) {
    SCOPED_TRACE(question);
    EXPECT_EQ(AnswerOf(question), std::nullopt);
  }
}

}  // namespace
