#pragma once
// The first network's four placements: a banner at the top, a banner at the bottom, an
// interstitial and the shared rewarded video. The settings asset, assets/resources/AdMob.json,
// holds the ad-unit ids and the show flags. Its one-time start (AdMobInitiator) asks for all four;
// from then on each is asked for again whenever the one before it is closed. The mediation
// (Monetization) shows and hides them. Lines marked as the ad code's own are written only while
// Monetization's showPelkLog is on.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/services/AdmobClient.h"
#include "framework/core/ScriptableSingleton.h"
#include "framework/services/AdSize.h"
#include "framework/services/AdType.h"

namespace Pelk {

class AdMob : public ScriptableSingleton<AdMob> {
 public:
  static constexpr std::int32_t adUnitIdLength = 38;
  // The desktop build stands in for the Android one: the Android ids are the ones used.
  static constexpr bool isAndroid = true;

  AdSize bannerTopSize = AdSize::SMART_BANNER;
  AdSize bannerBottomSize = AdSize::SMART_BANNER;
  std::string bannerTopAndroid;
  std::string bannerBottomAndroid;
  std::string interstitialAndroid;
  std::string rewardVideoAndroid;
  std::string bannerTopIOS;
  std::string bannerBottomIOS;
  std::string interstitialIOS;
  std::string rewardVideoIOS;
  bool showBannerTopOnLoaded = false;
  bool showBannerBottomOnLoaded = false;
  bool showInstertitialOnLoaded = false;  // shows the first interstitial that loads, once a process

  // The rewarded video being shown reports through these.
  static inline std::function<void()> OnVideoRewarded;
  static inline std::function<void()> OnVideoSkipped;
  static inline std::function<void()> OnVideoCancelled;

  static inline std::unique_ptr<engine::BannerView> bannerTopAd;
  static inline std::unique_ptr<engine::BannerView> bannerBottomAd;
  static inline std::unique_ptr<engine::InterstitialAd> interstitialAd;
  static inline engine::RewardBasedVideoAd* rewardVideoAds = nullptr;  // the client's, set at the first request

  const std::string& bannerTop() const { return bannerTopAndroid; }
  const std::string& bannerBottom() const { return bannerBottomAndroid; }
  const std::string& interstitial() const { return interstitialAndroid; }
  const std::string& rewardVideo() const { return rewardVideoAndroid; }

  // Whether an ad-unit id can be one: empty, or without spaces.
  static bool Validate(std::string_view adUnitId);
  std::vector<std::string> Validate() const override;

  // Walks `types` in order: the first banner that exists is shown and later banners are
  // skipped; a loaded interstitial is shown whatever came before. True if anything was shown.
  static bool Show(std::initializer_list<AdType> types);
  // The same walk, hiding; an interstitial cannot be hidden.
  static bool Hide(std::initializer_list<AdType> types);
  // A loaded rewarded video: its callbacks replace the ones stored before, and it is shown.
  static bool ShowRewardVideo(std::function<void()> onComplete, std::function<void()> onSkipped,
                              std::function<void()> onCancelled);

  void OnInitialized() override;

 private:
  struct Handlers {
    engine::SubscriptionId loaded;
    engine::SubscriptionId closed;
  };

  void OnAdInitialize();
  void CreateBanner(std::unique_ptr<engine::BannerView>& banner, const std::string& uid, engine::AdPosition position,
                    AdSize size);
  void CreateInterstitial();
  void CreateVideoReward();
  static bool Walk(std::initializer_list<AdType> types, bool show);
  static bool SwitchBanner(const std::unique_ptr<engine::BannerView>& banner, bool show);
  static void BannerLoaded(const std::unique_ptr<engine::BannerView>& banner, std::string_view name, bool showOnLoaded);
  // Lets go of a closed ad: its handlers, then the ad itself.
  template <class Ad>
  static void Retire(Ad& ad, const Handlers& handlers) {
    ad.OnAdClosed.Unsubscribe(handlers.closed);
    ad.OnAdLoaded.Unsubscribe(handlers.loaded);
    ad.Destroy();
  }
  static engine::AdmobSize GetAdSize(AdSize size);
  const std::string& GetBanner(engine::AdPosition position) const;

  void BANNER_TOP_OnAdLoaded();
  void BANNER_BOTTOM_OnAdLoaded();
  void BANNER_TOP_OnAdClosed();
  void BANNER_BOTTOM_OnAdClosed();
  void INTERSTITIAL_OnAdLoaded();
  void INTERSTITIAL_OnAdClosed();
  void RewardVideoAds_OnAdLoaded();
  void RewardVideoAds_OnAdRewarded(double amount);
  void REWARD_VIDEO_OnAdClosed();

  static inline Handlers bannerTopHandlers_{};
  static inline Handlers bannerBottomHandlers_{};
  static inline Handlers interstitialHandlers_{};
  // A rewarded video is showing and has not paid yet.
  static inline bool awaitingReward_ = false;
};

void from_json(const engine::Json& json, AdMob& adMob);

}  // namespace Pelk
