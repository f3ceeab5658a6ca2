/*
 * Checks a calendar value that doubles as a duration: splitting seconds into fields, adding them
 * back up, subtracting, printing and reading a clock. Durations use fixed units, with 30 days to a
 * month and 365 to a year, so twelve months fall five days short of a year. Equality compares
 * field by field, which means the tests also pin how a result is spread over its fields.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <limits>

#include "framework/core/DateTime.h"

namespace {

using Pelk::DateTime;

TEST(DateTimeTest, DurationFromSecondsSplitsIntoFields) {
  const DateTime duration(90061.0);
  // 90061 = 86400 + 3600 + 60 + 1, one of each unit from days down. Text puts the day first and
  // doesn't pad.
  EXPECT_EQ(duration, DateTime(0, 0, 1, 1, 1, 1));
  EXPECT_EQ(duration.ToString(), "1/0/0/1:1:1");
}

struct SplitCase {
  double seconds;
  DateTime expected;
};

class DateTimeSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(DateTimeSplitTest, FieldsAreWholeAndAddBackUp) {
  const SplitCase& c = GetParam();
  const DateTime split(c.seconds);
  EXPECT_EQ(split, c.expected) << split.ToString();
  // The fraction is dropped, not rounded: 59.9 comes back as 59.
  EXPECT_EQ(split.TotalSeconds(), static_cast<double>(static_cast<long long>(c.seconds)));
}

// Totals just short of a month or a year boundary must not round up to it.
INSTANTIATE_TEST_SUITE_P(Values, DateTimeSplitTest,
                         testing::Values(SplitCase{0, {0, 0, 0, 0, 0, 0}}, SplitCase{59.9, {0, 0, 0, 0, 0, 59}},
                                         SplitCase{31536000, {1, 0, 0, 0, 0, 0}},
                                         SplitCase{31535999, {0, 12, 4, 23, 59, 59}},
                                         SplitCase{18143999, {0, 6, 29, 23, 59, 59}},
                                         SplitCase{63071999, {1, 12, 4, 23, 59, 59}},
                                         SplitCase{-90061, {0, 0, -1, -1, -1, -1}}));

TEST(DateTimeTest, TotalsOfADuration) {
  const DateTime duration(1, 2, 3, 4, 5, 6);
  const double seconds = 31536000.0 + 2 * 2592000.0 + 3 * 86400.0 + 4 * 3600.0 + 5 * 60.0 + 6;
  EXPECT_EQ(duration.TotalSeconds(), seconds);
  EXPECT_DOUBLE_EQ(duration.TotalMinutes(), seconds / 60);
  EXPECT_DOUBLE_EQ(duration.TotalHour(), seconds / 3600);
}

TEST(DateTimeTest, TotalSecondsWrapsIn32Bits) {
  // 69 years no longer fit; the sum wraps as 32-bit ints do rather than being undefined.
  EXPECT_EQ(DateTime(69, 0, 0, 0, 0, 0).TotalSeconds(), 69.0 * 31536000.0 - 4294967296.0);
}

TEST(DateTimeTest, SubtractionGivesTheDuration) {
  const DateTime later(0, 0, 2, 10, 0, 0);
  const DateTime earlier(0, 0, 1, 9, 30, 15);
  EXPECT_EQ(later - earlier, DateTime(0, 0, 1, 0, 29, 45));
  // The difference is split afresh from total seconds, so fields never mix signs. Field-by-field
  // subtraction would give 1 hour and -30 minutes in the forward case.
  EXPECT_EQ(earlier - later, DateTime(0, 0, -1, 0, -29, -45));
}

TEST(DateTimeTest, EqualityNeedsEveryField) {
  const DateTime a(2024, 5, 31, 23, 59, 30);
  EXPECT_EQ(a, DateTime(2024, 5, 31, 23, 59, 30));
  EXPECT_NE(a, DateTime(2024, 5, 31, 23, 59, 31));
}

struct UntilMidnightCase {
  DateTime time;
  DateTime left;
};

class TimeUntilNextDayTest : public testing::TestWithParam<UntilMidnightCase> {};

TEST_P(TimeUntilNextDayTest, IgnoresTheDate) { EXPECT_EQ(GetParam().time.TimeUntilNextDay(), GetParam().left); }

INSTANTIATE_TEST_SUITE_P(Values, TimeUntilNextDayTest,
                         testing::Values(UntilMidnightCase{{2024, 5, 31, 23, 59, 30}, {0, 0, 0, 0, 0, 30}},
                                         UntilMidnightCase{{0, 0, 0, 0, 0, 0}, {0, 0, 0, 24, 0, 0}},
                                         UntilMidnightCase{{7, 7, 7, 12, 30, 0}, {0, 0, 0, 11, 30, 0}}));

TEST(DateTimeTest, FromAClockReadingTakesTheLocalCalendar) {
  std::tm calendar{};
  calendar.tm_year = 2024 - 1900;
  calendar.tm_mon = 5;  // June
  calendar.tm_mday = 1;
  calendar.tm_hour = 18;
  calendar.tm_min = 7;
  calendar.tm_sec = 9;
  // A negative value lets mktime work out whether daylight saving applies. Since both directions
  // use local time, the test doesn't depend on the machine's time zone.
  calendar.tm_isdst = -1;
  const auto reading = std::chrono::system_clock::from_time_t(std::mktime(&calendar));
  const DateTime date = reading;
  EXPECT_EQ(date, DateTime(2024, 6, 1, 18, 7, 9));
  EXPECT_EQ(date.ToString(), "1/6/2024/18:7:9");
}

TEST(DateTimeTest, DayPassedComparesEachFieldOnItsOwn) {
  // Month 13 and day 32 lie beyond any real date and zeros lie before one, so the results hold on
  // whatever day the test runs. One field behind today's is enough for true, even with the year
  // far ahead.
  constexpr int kFar = std::numeric_limits<int>::max();
  EXPECT_FALSE(DateTime(kFar, 13, 32, 0, 0, 0).IsTheDayPassed());
  EXPECT_TRUE(DateTime(kFar, 13, 0, 0, 0, 0).IsTheDayPassed());
  EXPECT_TRUE(DateTime(kFar, 0, 32, 0, 0, 0).IsTheDayPassed());
  EXPECT_TRUE(DateTime(0, 13, 32, 0, 0, 0).IsTheDayPassed());
}

}  // namespace
