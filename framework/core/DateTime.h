#pragma once
// A date or a duration as six whole-number fields. As a duration a year counts 365 days and a
// month 30; the arithmetic runs in 32-bit ints, so totals are exact for durations up to 68 years
// and are not meant for calendar dates.

#include <chrono>
#include <cstdint>
#include <string>

namespace Pelk {

struct DateTime {
  std::int32_t Year = 0;
  std::int32_t Month = 0;
  std::int32_t Day = 0;
  std::int32_t Hour = 0;
  std::int32_t Minute = 0;
  std::int32_t Second = 0;

  DateTime() = default;
  DateTime(std::int32_t Year, std::int32_t Month, std::int32_t Day, std::int32_t Hour, std::int32_t Minute,
           std::int32_t Second)
      : Year(Year), Month(Month), Day(Day), Hour(Hour), Minute(Minute), Second(Second) {}
  // The local calendar date and time of a clock reading (hour 0..23).
  DateTime(std::chrono::system_clock::time_point dateTime);
  // A duration split into the six fields, largest first. A negative duration has every field
  // negative or zero.
  explicit DateTime(double totalSeconds);

  static DateTime Now() { return DateTime(std::chrono::system_clock::now()); }

  double TotalSeconds() const;
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHour() const { return TotalSeconds() / 60 / 60; }

  // Whether today's local date is past this date, comparing day, month and year each on its own.
  bool IsTheDayPassed() const;
  // The hours, minutes and seconds from this time of day to midnight; the date is ignored.
  DateTime TimeUntilNextDay() const;
  // "day/month/year/hour:minute:second", no leading zeros.
  std::string ToString() const;

  friend bool operator==(const DateTime&, const DateTime&) = default;
  friend DateTime operator-(const DateTime& a, const DateTime& b) {
    return DateTime(a.TotalSeconds() - b.TotalSeconds());
  }
};

}  // namespace Pelk
