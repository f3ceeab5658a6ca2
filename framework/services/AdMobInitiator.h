#pragma once
// Starts the first network: its asset's one-time start asks for all four placements.

#include "framework/services/AdsInitiator.h"

namespace Pelk {

class AdMobInitiator : public AdsInitiator<AdMobInitiator> {
 public:
  void Init() override;
};

}  // namespace Pelk
