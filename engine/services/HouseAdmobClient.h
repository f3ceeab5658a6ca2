#pragma once
// The first network's client on a desktop: our own house ads on the AdScreen. A load completes
// the ready delay of the --ads mode after it is asked for; a loaded banner goes on the screen
// (a tap on it is a visit to the ad, and the player is back at once: closed); an interstitial or
// the rewarded video plays full screen, and the rewarded one pays when its countdown ends.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Server.h"
#include "engine/services/AdScreen.h"
#include "engine/services/AdmobClient.h"

namespace engine {

class HouseAdmobClient final : public Service, public AdmobClient {
 public:
  static constexpr const char* kNetwork = "Admob";
  static constexpr double kRewardAmount = 1.0;

  explicit HouseAdmobClient(AdScreen& screen);
  ~HouseAdmobClient() override;

  std::unique_ptr<BannerView> CreateBannerView(std::string adUnitId, AdmobSize size, AdPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitialAd(std::string adUnitId) override;
  RewardBasedVideoAd& rewardBasedVideoAd() override;

  // Completes the loads that are due, then raises the events of the last frame.
  void ReadInput() override;

 private:
  class Placement;
  class Banner;
  class Interstitial;
  class RewardedVideo;
  enum class Notice : std::uint8_t { Loaded, Closed, Rewarded, Reveal };
  struct Posted {
    std::uint64_t placement;
    Notice notice;
  };

  Placement* Find(std::uint64_t id) const;

  AdScreen& screen_;
  std::vector<Placement*> live_;
  std::vector<Posted> posted_;
  std::uint64_t lastId_ = 0;
  std::unique_ptr<RewardedVideo> rewarded_;
};

}  // namespace engine
