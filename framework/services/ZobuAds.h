#pragma once
// The Zobu network as the mediation sees it: the names of its two video placements, and checks
// and shows that serve nothing. The game's videos reach the network through FAdsK and its banner
// through ZobuBannerAds instead. Its settings asset, assets/resources/ZobuAds.json, has no fields.

#include <functional>
#include <string_view>

#include "framework/core/ScriptableSingleton.h"
#include "framework/persistence/RecordJson.h"

namespace Pelk {

class ZobuAds : public ScriptableSingleton<ZobuAds> {
 public:
  static constexpr std::string_view rewardPlacementId = "rewardedVideo";
  static constexpr std::string_view videoPlacementId = "video";

  static bool isVideoAvaiable() { return false; }
  static bool isRewardVideoAvaiable() { return false; }
  static bool ShowVideo() { return false; }
  static bool ShowRewardVideo(std::function<void()> /*onFinished*/, std::function<void()> /*onFailed*/ = {},
                              std::function<void()> /*onSkipped*/ = {}) {
    return false;
  }
};

// No fields to read, but the file is still an object.
inline void from_json(const engine::Json& json, ZobuAds& /*zobuAds*/) { RecordJson::RequireObject(json); }

}  // namespace Pelk
