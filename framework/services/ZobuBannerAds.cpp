/*
 * Initialises the network's client before the polling routine starts; the routine suspends between
 * checks, so frames go on while the banner loads, and it ends once the banner is shown.
 */
#include "framework/services/ZobuBannerAds.h"

#include "engine/core/Log.h"
#include "engine/services/ZobuClient.h"

namespace {

engine::ZobuClient& Client() { return engine::RequiredService<engine::ZobuClient>(); }

}  // namespace

void ZobuBannerAds::OnStart() {
  Client().Initialize(gameID(), testMode);
  StartRoutine(ShowBannerWhenReady());
}

engine::Routine ZobuBannerAds::ShowBannerWhenReady() {
  while (!Client().IsReady(bannerPlacement)) {
    engine::Log::Info("Banner not ready.");
    co_await engine::WaitGameSeconds{0.5f};
  }
  engine::Log::Info("Show banner");
  Client().ShowBanner(bannerPlacement);
}
