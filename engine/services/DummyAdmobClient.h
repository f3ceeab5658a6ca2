#pragma once
// The first network's client where there is no ad service (--ads none): nothing ever loads or
// shows. With `logCalls` each operation asked of it writes "Dummy " and the operation's name.

#include <memory>
#include <string>

#include "engine/core/Server.h"
#include "engine/services/AdmobClient.h"

namespace engine {

class DummyAdmobClient final : public Service, public AdmobClient {
 public:
  explicit DummyAdmobClient(bool logCalls);
  ~DummyAdmobClient() override;

  std::unique_ptr<BannerView> CreateBannerView(std::string adUnitId, AdmobSize size, AdPosition position) override;
  std::unique_ptr<InterstitialAd> CreateInterstitialAd(std::string adUnitId) override;
  RewardBasedVideoAd& rewardBasedVideoAd() override;

 private:
  class Banner;
  class Interstitial;
  class RewardedVideo;

  bool log_;
  std::unique_ptr<RewardedVideo> rewarded_;
};

}  // namespace engine
