/*
 * Formats each event as JSON with the current UTC time.
 */
#include "engine/services/AnalyticsFile.h"

#include "engine/core/Assets.h"
#include "engine/services/UtcTime.h"

namespace engine {

void AnalyticsFile::CustomEvent(std::string_view eventName) {
  const Json line = {{"event", eventName}, {"time", FormatUtc(WallClock::now())}};
  // Invalid UTF-8 in a name is replaced instead of throwing.
  file_.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace engine
