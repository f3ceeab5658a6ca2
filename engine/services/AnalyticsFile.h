#pragma once
// The analytics sink on a desktop: one JSON line per event appended to analytics.jsonl in the data
// folder, {"event":"Mode 1","time":"2024-05-01T18:30:00Z"} (UTC).

#include "engine/core/Server.h"
#include "engine/services/Analytics.h"
#include "engine/services/DataFile.h"

namespace engine {

class AnalyticsFile final : public Service, public AnalyticsSink {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  AnalyticsFile() : file_(kFileName) {}
  void CustomEvent(std::string_view eventName) override;

 private:
  DataFile file_;
};

}  // namespace engine
