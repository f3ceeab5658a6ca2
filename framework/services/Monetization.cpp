/*
 * Routes ad requests through one helper, Walk, which gets a list from the settings asset, a
 * function that tries to serve the request and the texts for the log. The request methods differ
 * in the AdMob call they wrap and in the list: rewarded videos use rewardedNetWorks, the rest use
 * networks. The two availability checks go through the same lists but only ask whether an ad has
 * loaded. Defaults supplies settings with empty lists, with which no request is served.
 */
#include "framework/services/Monetization.h"

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "framework/persistence/RecordJson.h"
#include "framework/services/AdMob.h"
#include "framework/services/EnumNames.h"

namespace Pelk {
namespace {

using AdNetwork = Monetization::AdNetwork;

constexpr EnumNames<AdNetwork, 2> kNetworks{{{AdNetwork::Zobu, "Zobu"}, {AdNetwork::Admob, "Admob"}}};

std::vector<AdNetwork> Networks(const engine::Json& json, std::string_view field) {
  if (!json.is_array()) throw std::invalid_argument(std::string(field) + ": not a list of networks");
  std::vector<AdNetwork> list;
  // ValueOf throws on an unknown name, so a list is taken whole or not at all.
  for (const engine::Json& item : json) list.push_back(ValueOf(kNetworks, item, field));
  return list;
}

// Hands the request to the first network of `list` that serves it. Only the first network
// serves; a Zobu entry never does, since its wrapper offers nothing.
template <class Serve>
bool Walk(const std::vector<AdNetwork>& list, std::string_view call, std::string_view unmatched, Serve&& serve) {
  // With the list Zobu, Admob the first entry is skipped and `serve` runs for the second. If it
  // returns false the walk goes on, and a further Admob entry would call it again.
  for (const AdNetwork network : list) {
    if (network != AdNetwork::Admob || !serve()) continue;
    Monetization::PelkLog("Call " + std::string(call) + " successful with network: " + std::string(name(network)));
    return true;
  }
  Monetization::PelkLog("No network match with result: " + std::string(unmatched));
  return false;
}

}  // namespace

std::string_view name(AdNetwork network) { return NameOf(kNetworks, network); }

void from_json(const engine::Json& json, Monetization& monetization) {
  RecordJson::RequireObject(json);
  RecordJson::Read(json, "showPelkLog", monetization.showPelkLog);
  RecordJson::Read(json, "showDummyClient", monetization.showDummyClient);
  // A list absent from the asset keeps the value the object already has, by default both networks.
  // An empty list is taken as it is and turns its kind of ad off.
  if (json.contains("networks")) monetization.networks = Networks(json.at("networks"), "networks");
  if (json.contains("rewardedNetWorks"))
    monetization.rewardedNetWorks = Networks(json.at("rewardedNetWorks"), "rewardedNetWorks");
}

std::shared_ptr<Monetization> Monetization::Defaults() {
  // Without its file the game goes on without ads, and says so once.
  const std::filesystem::path path = engine::Assets::SettingsPath(resourceName());
  if (!std::filesystem::exists(path)) engine::Log::Warning(path.string() + " is missing: no ad networks");
  auto asset = std::make_shared<Monetization>();
  asset->name = resourceName();
  asset->networks.clear();
  asset->rewardedNetWorks.clear();
  return asset;
}

void Monetization::PelkLog(std::string_view text) {
  if (settings().showPelkLog) engine::Log::Info(text);
}

void Monetization::PelkWarning(std::string_view text) {
  if (settings().showPelkLog) engine::Log::Warning(text);
}

bool Monetization::Show(std::initializer_list<AdType> types) {
  return Walk(settings().networks, "[Show(params AdType[] types)]", "Show(params AdType[] types)",
              [&] { return AdMob::Show(types); });
}

void Monetization::Hide(std::initializer_list<AdType> types) {
  Walk(settings().networks, "[Hide(params AdType[] types)]", "[Hide(params AdType[] types)]",
       [&] { return AdMob::Hide(types); });
}

bool Monetization::ShowVideo() {
  return Walk(settings().networks, "[ShowVideo()]", "[ShowVideo()]",
              [] { return AdMob::Show({AdType::INTERSTITIAL}); });
}

bool Monetization::ShowRewardVideo(std::function<void()> onCompleted, std::function<void()> onSkipped,
                                   std::function<void()> onCancelled) {
  // Capturing by reference is enough because Walk calls the lambda before this method returns.
  // Each call passes copies of the callbacks, so a second try would still find them intact.
  return Walk(settings().rewardedNetWorks, "[ShowRewardVideo()]", "[ShowRewardVideo()]",
              [&] { return AdMob::ShowRewardVideo(onCompleted, onSkipped, onCancelled); });
}

bool Monetization::isInterstitialAvaiable() {
  // The ad pointer starts out null, so it is tested before IsLoaded is asked.
  for (const AdNetwork network : settings().networks)
    if (network == AdNetwork::Admob && AdMob::interstitialAd && AdMob::interstitialAd->IsLoaded()) return true;
  return false;
}

bool Monetization::isRewardVideoAvaiable() {
  for (const AdNetwork network : settings().rewardedNetWorks)
    if (network == AdNetwork::Admob && AdMob::rewardVideoAds && AdMob::rewardVideoAds->IsLoaded()) return true;
  return false;
}

}  // namespace Pelk
