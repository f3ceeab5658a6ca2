#pragma once
// The first ad network's client as the game's ad code sees it: banner views at the top or the
// bottom of the screen, interstitials, and the one shared rewarded video. Its events come from
// the frame loop, never from inside a call the game makes, so a handler may destroy the ad that
// raised it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/Ads.h"
#include "engine/services/RunningService.h"

namespace engine {

enum class AdmobSize : std::uint8_t { Banner, SmartBanner, IabBanner, Leaderboard, MediumRectangle };

// Options of an ad request; the defaults are all the game asks for.
struct AdRequest {};

// A loaded banner is on the screen unless it is hidden.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  Event<> OnAdLoaded;
  Event<> OnAdClosed;  // the player is back after tapping it
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  // What it is, for log lines.
  virtual std::string ToString() const = 0;

  Event<> OnAdLoaded;
  Event<> OnAdClosed;
};

class RewardBasedVideoAd {
 public:
  virtual ~RewardBasedVideoAd() = default;
  virtual void LoadAd(const AdRequest& request, std::string adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  Event<> OnAdLoaded;
  Event<> OnAdClosed;
  Event<double> OnAdRewarded;  // the reward's amount
};

class AdmobClient {
 public:
  virtual ~AdmobClient() = default;

  // The running engine's client, or nullptr.
  static AdmobClient* current() { return RunningService<AdmobClient>(); }

  virtual std::unique_ptr<BannerView> CreateBannerView(std::string adUnitId, AdmobSize size, AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitialAd(std::string adUnitId) = 0;
  // The one rewarded video the client has; it lives as long as the client.
  virtual RewardBasedVideoAd& rewardBasedVideoAd() = 0;
};

}  // namespace engine
