/*
 * Converts between clock readings, second counts and the six date fields. Splitting and summing
 * use the same fixed lengths for year, month and day, so a duration within the 32-bit range
 * survives the round trip in whole seconds. Subtraction relies on this: it takes the difference of
 * two totals and splits it again.
 */
#include "framework/core/DateTime.h"

#include <cmath>
#include <ctime>

#include "framework/core/Int.h"
#include "framework/core/String.h"

namespace Pelk {
namespace {

constexpr std::int32_t kYear = 31536000;
constexpr std::int32_t kMonth = 2592000;
constexpr std::int32_t kDay = 86400;
constexpr std::int32_t kHour = 3600;
constexpr std::int32_t kMinute = 60;

// 32-bit arithmetic that wraps on overflow as the stored totals always have, without the
// undefined behaviour of signed overflow.
std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

std::int32_t Truncate(double value) { return Int::saturate(std::trunc(value)); }

std::tm LocalCalendar(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm calendar{};
  // The reentrant call fills the local struct instead of a buffer shared between threads.
  localtime_r(&seconds, &calendar);
  return calendar;
}

}  // namespace

DateTime::DateTime(std::chrono::system_clock::time_point dateTime) {
  // std::tm counts years from 1900 and months from 0, hence the two offsets.
  const std::tm calendar = LocalCalendar(dateTime);
  *this = DateTime(calendar.tm_year + 1900, calendar.tm_mon + 1, calendar.tm_mday, calendar.tm_hour, calendar.tm_min,
                   calendar.tm_sec);
}

DateTime::DateTime(double totalSeconds) {
  if (totalSeconds < 0) {
    // Splits the magnitude and negates each field, so the division below sees no negative total:
    // -3661 gives -1 hour, -1 minute, -1 second.
    const DateTime positive(-totalSeconds);
    *this =
        DateTime(-positive.Year, -positive.Month, -positive.Day, -positive.Hour, -positive.Minute, -positive.Second);
    return;
  }
  // Whole-number division: in single precision a total just short of a boundary rounds up to it
  // and leaves a negative field (209 days 23:59:59 would read 7 months, -1 day).
  Year = Int::saturate(std::floor(totalSeconds / kYear));
  std::int32_t remainder = Truncate(totalSeconds - static_cast<double>(Year) * kYear);
  // For very large totals the quotient can round up to the next whole year and leave a negative
  // remainder; giving one year back keeps the fields from going negative.
  if (remainder < 0) {
    --Year;
    remainder += kYear;
  }
  // Each step divides what the larger unit left: 100000 seconds give 1 day, 3 hours, 46 minutes,
  // 40 seconds. Month can reach 12, because 365 days hold twelve 30-day months and five more days.
  Month = remainder / kMonth;
  remainder %= kMonth;
  Day = remainder / kDay;
  remainder %= kDay;
  Hour = remainder / kHour;
  remainder %= kHour;
  Minute = remainder / kMinute;
  Second = remainder % kMinute;
}

double DateTime::TotalSeconds() const {
  // The sum is made in 64 bits and wrapped once at the end; 69 years, 2175984000 seconds, come out
  // as -2118983296.
  return Wrap(std::int64_t{Year} * kYear + std::int64_t{Month} * kMonth + std::int64_t{Day} * kDay +
              std::int64_t{Hour} * kHour + std::int64_t{Minute} * kMinute + Second);
}

bool DateTime::IsTheDayPassed() const {
  const DateTime today = Now();
  return today.Day > Day || today.Month > Month || today.Year > Year;
}

DateTime DateTime::TimeUntilNextDay() const {
  // At 23:59:30 this leaves 30 seconds; at exactly midnight it leaves the full 86400, returned as
  // hour 24.
  const std::int32_t left = Wrap(kDay - std::int64_t{Hour} * kHour - std::int64_t{Minute} * kMinute - Second);
  return DateTime(0, 0, 0, left / kHour, left % kHour / kMinute, left % kMinute);
}

std::string DateTime::ToString() const {
  return String::format("{0}/{1}/{2}/{3}:{4}:{5}", Day, Month, Year, Hour, Minute, Second);
}

}  // namespace Pelk
