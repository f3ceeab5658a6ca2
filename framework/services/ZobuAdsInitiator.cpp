/*
 * Forwards to ZobuAds::Init, which ZobuAds inherits from its base.
 */
#include "framework/services/ZobuAdsInitiator.h"

#include "framework/services/ZobuAds.h"

namespace Pelk {

void ZobuAdsInitiator::Init() { ZobuAds::Init(); }

}  // namespace Pelk
