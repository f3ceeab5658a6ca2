/*
 * Checks float helpers for clamping, rounding, powers, conversion and digit splitting, mostly at
 * the edges: infinities, NaN, swapped bounds and zero divisors. Several names are overloaded on
 * argument type or count and behave differently for each form, so the literals' types matter in
 * these calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "framework/core/Float.h"

namespace {

// lowest() is the most negative float; min() would be the smallest positive normal one.
constexpr float kLowest = std::numeric_limits<float>::lowest();
constexpr float kHighest = std::numeric_limits<float>::max();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(FloatTest, AbsTurnsNegativeZeroPositive) {
  EXPECT_EQ(Pelk::Float::abs(-3.5f), 3.5f);
  EXPECT_EQ(Pelk::Float::abs(2.0f), 2.0f);
  // Comparing with 0.0f can't tell the two zeros apart, so the sign bit is read.
  EXPECT_FALSE(std::signbit(Pelk::Float::abs(-0.0f)));
}

TEST(FloatTest, ClampWithDefaultsKeepsFiniteValuesAndNaN) {
  for (float value : {kLowest, -1.5f, 0.0f, 1e30f, kHighest}) EXPECT_EQ(Pelk::Float::clamp(value), value);
  EXPECT_EQ(Pelk::Float::clamp(std::numeric_limits<float>::infinity()), kHighest);
  // NaN fails both bound comparisons and so passes through unchanged.
  EXPECT_TRUE(std::isnan(Pelk::Float::clamp(kNaN, 0.0f, 1.0f)));
}

TEST(FloatTest, ClampTestsTheLowerBoundFirst) {
  // With the bounds swapped, 5 is below 10 and becomes 10 without the upper bound being applied.
  // 20 passes the lower test and is then cut to 0.
  EXPECT_EQ(Pelk::Float::clamp(5.0f, 10.0f, 0.0f), 10.0f);
  EXPECT_EQ(Pelk::Float::clamp(20.0f, 10.0f, 0.0f), 0.0f);
  EXPECT_EQ(Pelk::Float::clamp(0.25f, 0.0f, 1.0f), 0.25f);
}

TEST(FloatTest, DistanceIsTheAbsoluteDifference) {
  EXPECT_FLOAT_EQ(Pelk::Float::distance(1.25f, 2.0f), 0.75f);
  EXPECT_FLOAT_EQ(Pelk::Float::distance(2.0f, 1.25f), 0.75f);
}

TEST(FloatTest, PowersAndLogarithms) {
  EXPECT_FLOAT_EQ(Pelk::Float::pow(1.5f, 2), 2.25f);
  EXPECT_FLOAT_EQ(Pelk::Float::pow(2.0f, -1), 0.5f);
  // The exponent's type picks the form: an int keeps the fraction, a float gives a whole number.
  EXPECT_EQ(Pelk::Float::pow(1.5f, 2.0f), 2);  // 2.25 rounded
  EXPECT_EQ(Pelk::Float::pow(2.5f, 1.0f), 2);  // half to even
  EXPECT_FLOAT_EQ(Pelk::Float::log(1000.0f, 10), 3.0f);
  EXPECT_FLOAT_EQ(Pelk::Float::log(5.0f, 2), 2.321928f);
  // log2 gives a whole number, so 2.32 becomes 2, unlike log with base 2 above.
  EXPECT_EQ(Pelk::Float::log2(5.0f), 2.0f);
  EXPECT_EQ(Pelk::Float::ceil(-1.5f), -1.0f);
}

struct ToMultipleCase {
  float value;
  float target;
  float floored;
  float roundedUp;
};

class FloatToMultipleTest : public testing::TestWithParam<ToMultipleCase> {};

TEST_P(FloatToMultipleTest, FloorAndRoundTo) {
  const ToMultipleCase& c = GetParam();
  EXPECT_FLOAT_EQ(Pelk::Float::floor(c.value, c.target), c.floored);
  // roundTo goes up to the next multiple, not to the nearest: 17 is closer to 15 but gives 20. An
  // exact multiple stays put, and a target of 0 returns the value as it is.
  EXPECT_FLOAT_EQ(Pelk::Float::roundTo(c.value, c.target), c.roundedUp);
}

// Negative values take the remainder's sign: -17 to 5 floors to -15 and rounds to -10.
INSTANTIATE_TEST_SUITE_P(Values, FloatToMultipleTest,
                         testing::Values(ToMultipleCase{17, 5, 15, 20}, ToMultipleCase{15, 5, 15, 15},
                                         ToMultipleCase{17, 0, 17, 17}, ToMultipleCase{7.5f, 2.5f, 7.5f, 7.5f},
                                         ToMultipleCase{-17, 5, -15, -10}));

TEST(FloatTest, RoundToOnIntsMatchesTheFloatForm) {
  EXPECT_EQ(Pelk::Float::roundTo(17, 5), 20);
  EXPECT_EQ(Pelk::Float::roundTo(15, 5), 15);
  EXPECT_EQ(Pelk::Float::roundTo(17, 0), 17);
  EXPECT_EQ(Pelk::Float::roundTo(-17, 5), -10);
  // The largest int leaves remainder 2, so the next multiple would be 2147483650, which doesn't
  // fit; the result stays at the maximum.
  EXPECT_EQ(Pelk::Float::roundTo(std::numeric_limits<int>::max(), 5), std::numeric_limits<int>::max());
}

TEST(FloatTest, ToFloatSaturatesOutOfRangeDoubles) {
  EXPECT_EQ(Pelk::Float::toFloat(1e300), kHighest);
  EXPECT_EQ(Pelk::Float::toFloat(-1e300), kLowest);
  EXPECT_EQ(Pelk::Float::toFloat(std::numeric_limits<double>::infinity()), kHighest);
  EXPECT_EQ(Pelk::Float::toFloat(0.1), 0.1f);
  EXPECT_TRUE(std::isnan(Pelk::Float::toFloat(std::numeric_limits<double>::quiet_NaN())));
}

TEST(FloatTest, LerpClampsItsFactor) {
  // 10 + (20 - 10) * 0.25 = 12.5. Factors outside 0 to 1 give the nearer end.
  EXPECT_DOUBLE_EQ(Pelk::Float::Lerp(nullptr, 10.0, 20.0, 0.25f), 12.5);
  EXPECT_DOUBLE_EQ(Pelk::Float::Lerp(nullptr, 10.0, 20.0, -1.0f), 10.0);
  EXPECT_DOUBLE_EQ(Pelk::Float::Lerp(nullptr, 10.0, 20.0, 3.0f), 20.0);
}

TEST(FloatTest, GetDigitsGivesTheWholeDigitsMostSignificantFirst) {
  auto digits = [](double source) {
    std::vector<double> out;
    for (double digit : Pelk::Float::GetDigits(source)) out.push_back(digit);
    return out;
  };
  EXPECT_EQ(digits(1203), (std::vector<double>{1, 2, 0, 3}));
  // Sign and fraction are dropped first. Zero still yields one digit, while infinity yields none.
  EXPECT_EQ(digits(-45.9), (std::vector<double>{4, 5}));
  EXPECT_EQ(digits(0), (std::vector<double>{0}));
  EXPECT_TRUE(digits(std::numeric_limits<double>::infinity()).empty());
}

}  // namespace
