#pragma once
// The ad mediation: for each request it walks an ordered list of networks and hands the request
// to the first that can serve it. Its settings asset, assets/resources/Monetization.json, holds
// the two lists and the log switch, which also governs the first network's lines (AdMob). A
// missing or refused asset means no networks, said once.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "framework/core/ScriptableSingleton.h"
#include "framework/services/AdType.h"

namespace Pelk {

class Monetization : public ScriptableSingleton<Monetization> {
 public:
  enum class AdNetwork : std::int32_t { Zobu = 0, Admob = 1 };

  bool showPelkLog = false;
  // Where the first network's client has no ad service behind it (--ads none), each operation
  // asked of it writes "Dummy " and the operation's name.
  bool showDummyClient = false;
  std::vector<AdNetwork> networks{AdNetwork::Zobu, AdNetwork::Admob};          // banners, interstitials
  std::vector<AdNetwork> rewardedNetWorks{AdNetwork::Zobu, AdNetwork::Admob};  // rewarded videos

  static bool Show(std::initializer_list<AdType> types);
  static void Hide(std::initializer_list<AdType> types);
  // An interstitial.
  static bool ShowVideo();
  // The callbacks run later, when the network tells how the video ended.
  static bool ShowRewardVideo(std::function<void()> onCompleted, std::function<void()> onSkipped = {},
                              std::function<void()> onCancelled = {});
  static bool isInterstitialAvaiable();
  static bool isRewardVideoAvaiable();

  // Stands in for a missing or refused file: no networks.
  static std::shared_ptr<Monetization> Defaults();
  // Writes `text` to the log when showPelkLog is on.
  static void PelkLog(std::string_view text);
  static void PelkWarning(std::string_view text);
};

std::string_view name(Monetization::AdNetwork network);
void from_json(const engine::Json& json, Monetization& monetization);

}  // namespace Pelk
