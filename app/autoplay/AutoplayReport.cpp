/*
 * Writes the report as JSON by joining the fields in a fixed order, with no JSON library.
 */
#include "app/autoplay/AutoplayReport.h"

#include <cstdio>

namespace app::autoplay {

std::string AutoplayReport::JsonLine() const {
  char seconds[32];
  // Two decimals, so 12.5 is written as 12.50.
  std::snprintf(seconds, sizeof seconds, "%.2f", gameSeconds);
  // The mode goes in without escaping, which holds as long as the mode names contain no quotes,
  // backslashes or control characters.
  return std::string("{\"mode\":\"") + std::string(ModeName(mode)) + "\",\"seed\":" + std::to_string(seed) +
         ",\"frames\":" + std::to_string(frames) + ",\"books\":" + std::to_string(books) +
         ",\"target\":" + std::to_string(target) + ",\"items\":" + std::to_string(items) +
         ",\"catches\":" + std::to_string(catches) + ",\"revives\":" + std::to_string(revives) +
         ",\"adsShown\":" + std::to_string(adsShown) + ",\"gameSeconds\":" + seconds +
         ",\"victory\":" + (victory ? "true" : "false") + "}";
}

}  // namespace app::autoplay
