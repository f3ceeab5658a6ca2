#pragma once
// The Zobu client on a desktop: our own house ads on the AdScreen. Every placement is ready the
// ready delay of the --ads mode after Initialize and again that long after each of its closes,
// and nothing is ready while a full-screen ad is up. The banner goes at the top of the screen.

#include <map>
#include <optional>
#include <string>

#include "engine/core/Server.h"
#include "engine/services/AdScreen.h"
#include "engine/services/ZobuClient.h"

namespace engine {

class HouseZobuClient final : public Service, public ZobuClient {
 public:
  static constexpr const char* kNetwork = "Zobu";

  explicit HouseZobuClient(AdScreen& screen) : screen_(screen) {}
  ~HouseZobuClient() override;

  // A second call changes nothing: the client starts once.
  void Initialize(std::string gameId, bool testMode) override;
  bool IsReady(std::string_view placementId) const override;
  void Show(std::string_view placementId) override;
  void ShowBanner(std::string_view placementId) override;

 private:
  // Says so when it is not.
  bool ReadyToShow(std::string_view placementId) const;

  AdScreen& screen_;
  std::optional<double> startedAt_;                      // platform seconds
  std::map<std::string, double, std::less<>> closedAt_;  // platform seconds, by placement
  std::uint64_t banner_ = 0;
};

}  // namespace engine
