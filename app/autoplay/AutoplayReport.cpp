/*
 * Builds the report's JSON by joining strings. Nothing is escaped, which holds as long as the
 * mode's name, the only text value, is a plain word.
 */
#include "app/autoplay/AutoplayReport.h"

#include <cstdio>

namespace app::autoplay {
namespace {

// Two decimals, so 2.5 becomes 2.50. snprintf cuts at 31 characters, far beyond the length of a
// game time.
std::string Seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string List(const std::vector<double>& values) {
  std::string text = "[";
  // The text is longer than the bracket from the second value on, which is when a comma is due:
  // 1.5 and 3 give [1.50,3.00], no values give [].
  for (const double value : values) text += (text.size() > 1 ? "," : "") + Seconds(value);
  return text + "]";
}

}  // namespace

std::string AutoplayReport::JsonLine() const {
  return std::string("{\"mode\":\"") + std::string(ModeName(mode)) + "\",\"seed\":" + std::to_string(seed) +
         ",\"frames\":" + std::to_string(frames) + ",\"books\":" + std::to_string(books) +
         ",\"target\":" + std::to_string(target) + ",\"items\":" + std::to_string(items) +
         ",\"catches\":" + std::to_string(catches) + ",\"revives\":" + std::to_string(revives) +
         ",\"adsShown\":" + std::to_string(adsShown) + ",\"gameSeconds\":" + Seconds(gameSeconds) +
         ",\"victory\":" + (victory ? "true" : "false") + ",\"hides\":" + std::to_string(hides) +
         ",\"pageClosed\":" + (pageClosedAt ? Seconds(*pageClosedAt) : "null") + ",\"caught\":" + List(caughtAt) +
         ",\"up\":" + List(upAt) + "}";
}

}  // namespace app::autoplay
