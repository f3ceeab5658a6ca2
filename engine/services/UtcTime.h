#pragma once
// Wall-clock moments as the stand-ins write them in the data folder: UTC ISO-8601 to the second,
// "2024-05-01T18:30:00Z".

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using WallClock = std::chrono::system_clock;

std::string FormatUtc(WallClock::time_point moment);
// None unless `text` is exactly that form.
std::optional<WallClock::time_point> ParseUtc(std::string_view text);

}  // namespace engine
