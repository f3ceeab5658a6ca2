/*
 * Asks the Zobu client for its two placements in order of preference and stops at the first ready
 * one, so one call starts at most one video.
 */
#include "framework/services/FAdsK.h"

#include "engine/services/ZobuClient.h"
#include "framework/services/ZobuAds.h"

bool FAdsK::ShowAds() {
  engine::ZobuClient* zobu = engine::ZobuClient::current();
  if (!zobu) return false;
  for (const std::string_view placement : {Pelk::ZobuAds::videoPlacementId, Pelk::ZobuAds::rewardPlacementId}) {
    if (!zobu->IsReady(placement)) continue;
    zobu->Show(placement);
    return true;
  }
  return false;
}
