#pragma once
// A Zobu client with a video always ready, counting the ones shown.

#include <string>
#include <string_view>

#include "engine/core/Server.h"
#include "engine/services/ZobuClient.h"

namespace testsupport {

class CountingZobu final : public engine::Service, public engine::ZobuClient {
 public:
  int shown = 0;
  void Initialize(std::string, bool) override {}
  bool IsReady(std::string_view) const override { return true; }
  void Show(std::string_view) override { ++shown; }
  void ShowBanner(std::string_view) override {}
};

}  // namespace testsupport
