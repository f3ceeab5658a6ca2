/*
 * Checks integer helpers for rounding, multiples, clamping, absolute value and logarithms. Where a
 * result wouldn't fit in an int, the expected answer is the nearest limit rather than a wrapped
 * value. Most checks are tables of cases, so a new edge case is one more row.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/core/Int.h"

namespace {

constexpr int kLowest = std::numeric_limits<int>::lowest();
constexpr int kHighest = std::numeric_limits<int>::max();

struct RoundCase {
  float value;
  int expected;
};

class IntRoundTest : public testing::TestWithParam<RoundCase> {};

TEST_P(IntRoundTest, HalvesGoToTheEvenNeighbour) { EXPECT_EQ(Pelk::Int::round(GetParam().value), GetParam().expected); }

// Ties go to the even side, so 2.5 gives 2 but 3.5 gives 4. Floats beyond the int range, such as
// 1e20, end at the limits; converting them directly would be undefined.
INSTANTIATE_TEST_SUITE_P(Values, IntRoundTest,
                         testing::Values(RoundCase{2.5f, 2}, RoundCase{3.5f, 4}, RoundCase{-0.5f, 0},
                                         RoundCase{-2.5f, -2}, RoundCase{2.6f, 3}, RoundCase{-1.4f, -1},
                                         RoundCase{1e20f, kHighest}, RoundCase{-1e20f, kLowest}));

TEST(IntTest, FloorOfAFloatGoesDownEvenForNegatives) {
  EXPECT_EQ(Pelk::Int::floor(2.99f), 2);
  // Plain truncation would give 0 here.
  EXPECT_EQ(Pelk::Int::floor(-0.5f), -1);
  EXPECT_EQ(Pelk::Int::floor(-3.0f), -3);
}

struct DivisionCase {
  int value;
  int target;
  int expected;
};

class IntFloorToMultipleTest : public testing::TestWithParam<DivisionCase> {};

TEST_P(IntFloorToMultipleTest, SubtractsTheTruncatingRemainder) {
  EXPECT_EQ(Pelk::Int::floor(GetParam().value, GetParam().target), GetParam().expected);
}

// 17 % 5 is 2, leaving 15, and -17 % 5 is -2, leaving -15, so negatives move towards zero, unlike
// the float form above. A target of 0 returns the value. The lowest int with -1 needs its own
// handling, because that remainder is undefined in C++.
INSTANTIATE_TEST_SUITE_P(Values, IntFloorToMultipleTest,
                         testing::Values(DivisionCase{17, 5, 15}, DivisionCase{-17, 5, -15}, DivisionCase{15, 5, 15},
                                         DivisionCase{17, -5, 15}, DivisionCase{17, 0, 17},
                                         DivisionCase{kLowest, -1, kLowest}));

struct ClampCase {
  int value;
  int min;
  int max;
  int expected;
};

class IntClampTest : public testing::TestWithParam<ClampCase> {};

TEST_P(IntClampTest, LowerBoundIsTestedFirst) {
  const ClampCase& c = GetParam();
  EXPECT_EQ(Pelk::Int::clamp(c.value, c.min, c.max), c.expected);
}

// The first two rows have min above max: 5 is raised to 10, while 20 passes the lower test and
// drops to 0.
INSTANTIATE_TEST_SUITE_P(Values, IntClampTest,
                         testing::Values(ClampCase{5, 10, 0, 10}, ClampCase{20, 10, 0, 0}, ClampCase{5, 0, 10, 5},
                                         ClampCase{-1, 0, 10, 0}, ClampCase{11, 0, 10, 10},
                                         ClampCase{kLowest, kLowest, kHighest, kLowest}));

TEST(IntTest, ClampWithoutBoundsKeepsEveryValue) {
  for (int value : {kLowest, -1, 0, 1, kHighest}) EXPECT_EQ(Pelk::Int::clamp(value), value);
  // A single bound is the lower one.
  EXPECT_EQ(Pelk::Int::clamp(7, 10), 10);
}

TEST(IntTest, AbsOfTheLowestIntSaturates) {
  EXPECT_EQ(Pelk::Int::abs(-7), 7);
  EXPECT_EQ(Pelk::Int::abs(7), 7);
  // Its negation, 2147483648, is one more than an int can hold.
  EXPECT_EQ(Pelk::Int::abs(kLowest), kHighest);
}

TEST(IntTest, LogarithmsAreRoundedToWholeNumbers) {
  // A quotient of floating-point logarithms can land just under 3, which truncation would turn
  // into 2.
  EXPECT_EQ(Pelk::Int::log(1000, 10), 3);
  EXPECT_EQ(Pelk::Int::log(8, 2), 3);
  EXPECT_EQ(Pelk::Int::log2(5), 2);
  // log2(6) is about 2.58 and rounds up, while log2(5), about 2.32, rounds down.
  EXPECT_EQ(Pelk::Int::log2(6), 3);
  EXPECT_EQ(Pelk::Int::log2(1024), 10);
}

// Passing through a signed byte would turn 255 into -1.
TEST(IntTest, ToIntKeepsAByte) { EXPECT_EQ(Pelk::Int::toInt(255), 255); }

}  // namespace
