/*
 * Requests, shows and replaces two banners, an interstitial and a reward video through the
 * engine's AdmobClient. Initialization creates all four and subscribes to their events before
 * loading; when one closes, its handler requests the next, so the slot fills again. Show and Hide
 * go through a list of ad types, while the reward video has its own call, whose callbacks are kept
 * until the ad's events arrive. The ad-unit ids, banner sizes and show-on-load flags are read from
 * JSON.
 */
#include "framework/services/AdMob.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "framework/core/String.h"
#include "framework/persistence/RecordJson.h"
#include "framework/services/EnumNames.h"
#include "framework/services/Monetization.h"

namespace Pelk {
namespace {

using engine::AdPosition;

// The texts a banner size may have in the JSON. A new size needs an entry here, a higher count and
// a case in GetAdSize.
constexpr EnumNames<AdSize, 5> kSizes{{{AdSize::BANNER, "BANNER"},
                                       {AdSize::SMART_BANNER, "SMART_BANNER"},
                                       {AdSize::IAB_BANNER, "IAB_BANNER"},
                                       {AdSize::LEADERBOARD, "LEADERBOARD"},
                                       {AdSize::MEDIUM_RECTANGLE, "MEDIUM_RECTANGLE"}}};

constexpr std::string_view kRed = "FF0000";

// The engine's red in the ad code's request lines.
std::string Red(std::string_view text) { return String::color(text, engine::Vec4(1.0f, 0.0f, 0.0f, 1.0f)); }

engine::AdmobClient& Client() { return engine::RequiredService<engine::AdmobClient>(); }

}  // namespace

// Looks for a space and nothing else, so an empty id passes.
bool AdMob::Validate(std::string_view adUnitId) { return adUnitId.find(' ') == std::string_view::npos; }

// Gives one line for each id with a space in it, led by its JSON field name; an empty list means
// that all eight passed.
std::vector<std::string> AdMob::Validate() const {
  const std::pair<const char*, const std::string*> ids[] = {{"bannerTopAndroid", &bannerTopAndroid},
                                                            {"bannerBottomAndroid", &bannerBottomAndroid},
                                                            {"interstitialAndroid", &interstitialAndroid},
                                                            {"rewardVideoAndroid", &rewardVideoAndroid},
                                                            {"bannerTopIOS", &bannerTopIOS},
                                                            {"bannerBottomIOS", &bannerBottomIOS},
                                                            {"interstitialIOS", &interstitialIOS},
                                                            {"rewardVideoIOS", &rewardVideoIOS}};
  std::vector<std::string> problems;
  for (const auto& [field, id] : ids)
    if (!Validate(*id)) problems.push_back(std::string(field) + ": an ad-unit id has no spaces");
  return problems;
}

void from_json(const engine::Json& json, AdMob& adMob) {
  RecordJson::RequireObject(json);
  // Sizes are stored by name, so they go through kSizes instead of RecordJson::Read. The contains
  // test gives them the rule Read has for the other fields: a missing one keeps its value.
  if (json.contains("bannerTopSize")) adMob.bannerTopSize = ValueOf(kSizes, json.at("bannerTopSize"), "bannerTopSize");
  if (json.contains("bannerBottomSize"))
    adMob.bannerBottomSize = ValueOf(kSizes, json.at("bannerBottomSize"), "bannerBottomSize");
  RecordJson::Read(json, "bannerTopAndroid", adMob.bannerTopAndroid);
  RecordJson::Read(json, "bannerBottomAndroid", adMob.bannerBottomAndroid);
  RecordJson::Read(json, "interstitialAndroid", adMob.interstitialAndroid);
  RecordJson::Read(json, "rewardVideoAndroid", adMob.rewardVideoAndroid);
  RecordJson::Read(json, "bannerTopIOS", adMob.bannerTopIOS);
  RecordJson::Read(json, "bannerBottomIOS", adMob.bannerBottomIOS);
  RecordJson::Read(json, "interstitialIOS", adMob.interstitialIOS);
  RecordJson::Read(json, "rewardVideoIOS", adMob.rewardVideoIOS);
  RecordJson::Read(json, "showBannerTopOnLoaded", adMob.showBannerTopOnLoaded);
  RecordJson::Read(json, "showBannerBottomOnLoaded", adMob.showBannerBottomOnLoaded);
  // The JSON key has the field's exact spelling; under another spelling the setting is ignored and
  // the flag keeps its value.
  RecordJson::Read(json, "showInstertitialOnLoaded", adMob.showInstertitialOnLoaded);
}

void AdMob::OnInitialized() {
  ScriptableSingleton::OnInitialized();
  OnAdInitialize();
}

// One try covers the four steps, so a throw skips those after it: if the bottom banner fails, the
// top one stays, but neither the interstitial nor the reward video is requested. The error is
// logged and goes no further.
void AdMob::OnAdInitialize() {
  try {
    engine::Log::Info("Init admob");
    CreateBanner(bannerTopAd, bannerTop(), AdPosition::Top, bannerTopSize);
    CreateBanner(bannerBottomAd, bannerBottom(), AdPosition::Bottom, bannerBottomSize);
    CreateInterstitial();
    CreateVideoReward();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[AdMob] Some error occured: ") + e.what());
  }
}

void AdMob::CreateBanner(std::unique_ptr<engine::BannerView>& banner, const std::string& uid, AdPosition position,
                         AdSize size) {
  const engine::AdRequest request;
  banner = Client().CreateBannerView(uid, GetAdSize(size), position);
  // The position, not the slot passed in, decides which handlers are connected, so the two must
  // match: bannerTopAd with Bottom would send its events to the bottom banner's handlers.
  if (position == AdPosition::Top) {
    bannerTopHandlers_ = {.loaded = banner->OnAdLoaded.Subscribe([this] { BANNER_TOP_OnAdLoaded(); }),
                          .closed = banner->OnAdClosed.Subscribe([this] { BANNER_TOP_OnAdClosed(); })};
  } else {
    bannerBottomHandlers_ = {.loaded = banner->OnAdLoaded.Subscribe([this] { BANNER_BOTTOM_OnAdLoaded(); }),
                             .closed = banner->OnAdClosed.Subscribe([this] { BANNER_BOTTOM_OnAdClosed(); })};
  }
  // Loading starts once the handlers are in place, so even an immediate OnAdLoaded reaches them.
  banner->LoadAd(request);
  Monetization::PelkLog(Red("Request BANNER"));
}

void AdMob::CreateInterstitial() {
  // The assignment below drops the old ad, so it is destroyed first; on the first call there is
  // none.
  if (interstitialAd) interstitialAd->Destroy();
  const engine::AdRequest request;
  interstitialAd = Client().CreateInterstitialAd(interstitial());
  interstitialHandlers_ = {.loaded = interstitialAd->OnAdLoaded.Subscribe([this] { INTERSTITIAL_OnAdLoaded(); }),
                           .closed = interstitialAd->OnAdClosed.Subscribe([this] { INTERSTITIAL_OnAdClosed(); })};
  interstitialAd->LoadAd(request);
  Monetization::PelkLog(Red("Request INTERSTITIAL!"));
}

void AdMob::CreateVideoReward() {
  const engine::AdRequest request;
  // Must be read before the next line sets the pointer. The client lends out its reward video by
  // reference, so the handlers are added only on the first call. Subscribing again after each
  // close would run them twice for the second video and pay its reward twice.
  const bool subscribed = rewardVideoAds != nullptr;
  rewardVideoAds = &Client().rewardBasedVideoAd();
  if (subscribed) {
    Monetization::PelkLog("No need subscribe new event for Reward Video Ads");
  } else {
    rewardVideoAds->OnAdClosed.Subscribe([this] { REWARD_VIDEO_OnAdClosed(); });
    rewardVideoAds->OnAdRewarded.Subscribe([this](double amount) { RewardVideoAds_OnAdRewarded(amount); });
    rewardVideoAds->OnAdLoaded.Subscribe([this] { RewardVideoAds_OnAdLoaded(); });
  }
  rewardVideoAds->LoadAd(request, rewardVideo());
  Monetization::PelkLog(Red("Request VIDEO REWARD!"));
}

engine::AdmobSize AdMob::GetAdSize(AdSize size) {
  switch (size) {
    case AdSize::BANNER: return engine::AdmobSize::Banner;
    case AdSize::SMART_BANNER: return engine::AdmobSize::SmartBanner;
    case AdSize::IAB_BANNER: return engine::AdmobSize::IabBanner;
    case AdSize::LEADERBOARD: return engine::AdmobSize::Leaderboard;
    case AdSize::MEDIUM_RECTANGLE: return engine::AdmobSize::MediumRectangle;
  }
  // Reached only by a value outside the enum, such as a cast number.
  return engine::AdmobSize::SmartBanner;
}

const std::string& AdMob::GetBanner(AdPosition position) const {
  return position == AdPosition::Top ? bannerTop() : bannerBottom();
}

bool AdMob::Show(std::initializer_list<AdType> types) { return Walk(types, true); }

bool AdMob::Hide(std::initializer_list<AdType> types) { return Walk(types, false); }

// For banners the list is an order of preference: the first that exists is switched and the later
// ones are skipped. The interstitial does not look at `done`, but sets it. With everything ready,
// showing {BANNER_TOP, INTERSTITIAL} shows both, while {INTERSTITIAL, BANNER_TOP} shows only the
// interstitial. An empty list gives false.
bool AdMob::Walk(std::initializer_list<AdType> types, bool show) {
  bool done = false;
  for (const AdType type : types) {
    switch (type) {
      case AdType::BANNER_TOP:
        if (!done) done = SwitchBanner(bannerTopAd, show);
        break;
      case AdType::BANNER_BOTTOM:
        if (!done) done = SwitchBanner(bannerBottomAd, show);
        break;
      case AdType::INTERSTITIAL:
        if (!show) {
          Monetization::PelkWarning("Can't hide INTERSTITIAL");
        } else if (interstitialAd && interstitialAd->IsLoaded()) {
          done = true;
          interstitialAd->Show();
          Monetization::PelkLog(String::color("SHOW INTERSTITIAL", kRed));
        } else {
          Monetization::PelkLog("INTERSTITIAL wasn't loaded." + (interstitialAd ? interstitialAd->ToString() : ""));
        }
        break;
    }
  }
  return done;
}

// Tests only that the banner was created, not that it has loaded, so true means the call was
// passed on. The log calls any slot other than bannerTopAd BOTTOM.
bool AdMob::SwitchBanner(const std::unique_ptr<engine::BannerView>& banner, bool show) {
  if (!banner) {
    Monetization::PelkWarning(show ? "BANNER wasn't loaded!\n Show failed." : "BANNER wasn't loaded!\n Hide failed.");
    return false;
  }
  show ? banner->Show() : banner->Hide();
  Monetization::PelkLog(String::color(
      String::format(show ? "SHOW BANNER_{0}" : "HIDE BANNER_{0}", banner == bannerTopAd ? "TOP" : "BOTTOM"), kRed));
  return true;
}

bool AdMob::ShowRewardVideo(std::function<void()> onComplete, std::function<void()> onSkipped,
                            std::function<void()> onCancelled) {
  // On false the new callbacks are dropped uncalled, and those of an earlier video stay in place.
  if (!rewardVideoAds || !rewardVideoAds->IsLoaded()) return false;
  OnVideoRewarded = std::move(onComplete);
  OnVideoSkipped = std::move(onSkipped);
  OnVideoCancelled = std::move(onCancelled);
  // Set before Show, so that a close arriving during that call already counts as this video's.
  awaitingReward_ = true;
  rewardVideoAds->Show();
  return true;
}

void AdMob::BANNER_TOP_OnAdLoaded() { BannerLoaded(bannerTopAd, "BANNER_TOP", showBannerTopOnLoaded); }
void AdMob::BANNER_BOTTOM_OnAdLoaded() { BannerLoaded(bannerBottomAd, "BANNER_BOTTOM", showBannerBottomOnLoaded); }

// Hides the banner unless its flag is set, and never calls Show itself. This holds for each
// replacement too: with the flag off, a banner requested after a close is hidden once it loads,
// even if the one before it was showing.
void AdMob::BannerLoaded(const std::unique_ptr<engine::BannerView>& banner, std::string_view name, bool showOnLoaded) {
  if (!banner) return;
  Monetization::PelkLog(std::string(name) + " was loaded");
  if (!showOnLoaded) banner->Hide();
}

void AdMob::BANNER_TOP_OnAdClosed() {
  // Retire needs the old view and its handlers, and CreateBanner overwrites both.
  if (bannerTopAd) Retire(*bannerTopAd, bannerTopHandlers_);
  CreateBanner(bannerTopAd, GetBanner(AdPosition::Top), AdPosition::Top, bannerTopSize);
}

void AdMob::BANNER_BOTTOM_OnAdClosed() {
  if (bannerBottomAd) Retire(*bannerBottomAd, bannerBottomHandlers_);
  CreateBanner(bannerBottomAd, GetBanner(AdPosition::Bottom), AdPosition::Bottom, bannerBottomSize);
}

void AdMob::INTERSTITIAL_OnAdLoaded() {
  if (!interstitialAd || !interstitialAd->IsLoaded()) return;
  if (showInstertitialOnLoaded) {
    interstitialAd->Show();
    // The flag works once. Left set, it would show each replacement as soon as it loaded, so
    // closing one interstitial would bring up the next.
    showInstertitialOnLoaded = false;
  }
  Monetization::PelkLog("INTERTSTITIAL was loaded");
}

void AdMob::INTERSTITIAL_OnAdClosed() {
  if (interstitialAd) Retire(*interstitialAd, interstitialHandlers_);
  CreateInterstitial();
}

void AdMob::RewardVideoAds_OnAdLoaded() { Monetization::PelkLog("Reward video ads LOADED!"); }

void AdMob::RewardVideoAds_OnAdRewarded(double amount) {
  // Cleared before the callback, so that the close that follows is not taken for a skip. The
  // amount is only logged; the callback does not get it.
  awaitingReward_ = false;
  Monetization::PelkLog("Reward user: " + String::toString(amount));
  if (OnVideoRewarded) OnVideoRewarded();
}

void AdMob::REWARD_VIDEO_OnAdClosed() {
  // Closed before its end, the video paid nothing: the player skipped it.
  if (std::exchange(awaitingReward_, false) && OnVideoSkipped) OnVideoSkipped();
  CreateVideoReward();
}

}  // namespace Pelk
