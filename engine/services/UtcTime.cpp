/*
 * Converts between clock moments and their text in UTC, independent of the local time zone.
 * Parsing relies on formatting: it accepts a text only if the moment it yields is written back as
 * the same characters.
 */
#include "engine/services/UtcTime.h"

#include <cstdio>
#include <ctime>

namespace engine {

std::string FormatUtc(WallClock::time_point moment) {
  const std::time_t seconds = WallClock::to_time_t(moment);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::optional<WallClock::time_point> ParseUtc(std::string_view text) {
  if (text.size() != 20) return std::nullopt;
  std::tm utc{};
  char zone = 0;
  int consumed = 0;
  // sscanf needs a terminating zero, which a string_view doesn't promise.
  const std::string copy(text);
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                  &utc.tm_min, &utc.tm_sec, &zone, &consumed) != 7 ||
      zone != 'Z' || consumed != 20)
    return std::nullopt;
  // Written back, a real moment reads the same; 31 February does not.
  utc.tm_year -= 1900;
  // tm counts years from 1900 and months from 0, so 2024-05 becomes 124 and 4.
  utc.tm_mon -= 1;
  const WallClock::time_point moment = WallClock::from_time_t(timegm(&utc));
  // timegm carries excess days over: 2023-02-31 becomes 3 March and no longer matches. This also
  // refuses a space in place of a leading zero, which sscanf lets through.
  if (FormatUtc(moment) != text) return std::nullopt;
  return moment;
}

}  // namespace engine
