/*
 * Passes the component's first-frame start on to AdMob's one-time start.
 */
#include "framework/services/AdMobInitiator.h"

#include "framework/services/AdMob.h"

namespace Pelk {

void AdMobInitiator::Init() { AdMob::Init(); }

}  // namespace Pelk
