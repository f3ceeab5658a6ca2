#pragma once
// Analytics: custom events by name, without parameters, sent to the running engine's sink.

#include <string_view>

#include "engine/services/RunningService.h"

namespace engine {

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void CustomEvent(std::string_view eventName) = 0;
};

class Analytics {
 public:
  // To the running engine's sink; without one the event goes nowhere.
  static void CustomEvent(std::string_view eventName) {
    if (AnalyticsSink* sink = RunningService<AnalyticsSink>()) sink->CustomEvent(eventName);
  }
};

}  // namespace engine
