#pragma once
// The game's one way to show a full-screen video ad: a ready Zobu "video", else a ready
// "rewardedVideo". It returns at once, with whether one was started; the video plays over the
// game. Nothing is shown before ZobuBannerAds has started the network's client.

#include "engine/core/Component.h"

class FAdsK : public engine::Component {
 public:
  static bool ShowAds();
};
