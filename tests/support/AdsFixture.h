#pragma once
// A running engine with the house ads (the ad screen and both clients, in an --ads mode of the
// test's choosing), settings assets of its own for the ad code, and every process-wide ad
// object forgotten before and after.

#include <string>

#include "engine/services/AdScreen.h"
#include "engine/services/HouseAdmobClient.h"
#include "engine/services/HouseZobuClient.h"
#include "framework/services/AdMob.h"
#include "framework/services/Monetization.h"
#include "framework/services/ZobuAds.h"
#include "support/EngineFixture.h"
#include "support/ScopedAssetsFolder.h"

namespace testsupport {

inline void ForgetAds() {
  Pelk::Monetization::_instance.reset();
  Pelk::AdMob::_instance.reset();
  Pelk::AdMob::IsInitialized = false;
  Pelk::AdMob::bannerTopAd.reset();
  Pelk::AdMob::bannerBottomAd.reset();
  Pelk::AdMob::interstitialAd.reset();
  // The client's one rewarded video outlives the asset whose handlers it calls.
  if (engine::RewardBasedVideoAd* video = Pelk::AdMob::rewardVideoAds) {
    video->OnAdLoaded.Clear();
    video->OnAdClosed.Clear();
    video->OnAdRewarded.Clear();
  }
  Pelk::AdMob::rewardVideoAds = nullptr;
  Pelk::AdMob::OnVideoRewarded = nullptr;
  Pelk::AdMob::OnVideoSkipped = nullptr;
  Pelk::AdMob::OnVideoCancelled = nullptr;
  Pelk::ZobuAds::_instance.reset();
  Pelk::ZobuAds::IsInitialized = false;
}

// The mediation with its log switch on, and the do-nothing client saying what it is asked.
constexpr const char* kMonetizationJson =
    R"({"showPelkLog": true, "showDummyClient": true, "networks": ["Zobu", "Admob"],
        "rewardedNetWorks": ["Zobu", "Admob"]})";

template <engine::AdsMode Mode = engine::AdsMode::Test>
class AdsFixtureIn : public EngineFixture {
 protected:
  AdsFixtureIn()
      : screen_(engine().AddServer<engine::AdScreen>(Mode, true)),
        zobu_(engine().AddServer<engine::HouseZobuClient>(screen_)),
        admob_(engine().AddServer<engine::HouseAdmobClient>(screen_)) {
    ForgetAds();
    assets_.Write("resources/Monetization.json", kMonetizationJson);
    assets_.Write("resources/AdMob.json", R"({"bannerTopAndroid": "ca-app-pub-0000000000002024/1000000001",
        "bannerBottomAndroid": "ca-app-pub-0000000000002024/1000000002",
        "interstitialAndroid": "ca-app-pub-0000000000002024/2000000001",
        "rewardVideoAndroid": "ca-app-pub-0000000000002024/3000000001"})");
    assets_.Write("resources/ZobuAds.json", "{}");
  }
  ~AdsFixtureIn() override { ForgetAds(); }

  // Steps until `seconds` of real time have passed (the fixture's clock runs 1/60 s a frame).
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  ScopedAssetsFolder assets_;
  engine::AdScreen& screen_;
  engine::HouseZobuClient& zobu_;
  engine::HouseAdmobClient& admob_;
  engine::LogCapture log_;
};

using AdsFixture = AdsFixtureIn<>;

}  // namespace testsupport
