#pragma once
// Runs the one-time start of the Zobu wrapper's asset. The network's client itself is started by
// ZobuBannerAds.

#include "framework/services/AdsInitiator.h"

namespace Pelk {

class ZobuAdsInitiator : public AdsInitiator<ZobuAdsInitiator> {
 public:
  void Init() override;
};

}  // namespace Pelk
