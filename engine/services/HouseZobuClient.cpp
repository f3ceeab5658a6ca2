/*
 * Works out readiness from the clock instead of loading anything: a placement is ready once the
 * delay has passed since the start or since its own last close. Show and ShowBanner go through the
 * same check before they reach the AdScreen, and the close callback of a video records the time
 * from which the next wait counts.
 */
#include "engine/services/HouseZobuClient.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

HouseZobuClient::~HouseZobuClient() {
  // The close callback writes to closedAt_ through this pointer, so the screen must drop it before
  // the client goes.
  screen_.Withdraw(this);
  screen_.RemoveBanner(banner_);
}

void HouseZobuClient::Initialize(std::string /*gameId*/, bool /*testMode*/) {
  // House ads need no account: the id and the test flag only matter to the real network.
  if (!startedAt_) startedAt_ = Time::platformTime();
}

bool HouseZobuClient::IsReady(std::string_view placementId) const {
  const std::optional<double> delay = screen_.readyDelay();
  if (!startedAt_ || !delay || screen_.video()) return false;
  double since = *startedAt_;
  if (const auto closed = closedAt_.find(placementId); closed != closedAt_.end())
    since = std::max(since, closed->second);
  return Time::platformTime() >= since + *delay;
}

bool HouseZobuClient::ReadyToShow(std::string_view placementId) const {
  if (IsReady(placementId)) return true;
  Log::Warning("ads: Zobu " + std::string(placementId) + " is not ready");
  return false;
}

void HouseZobuClient::Show(std::string_view placementId) {
  if (!ReadyToShow(placementId)) return;
  // The callback keeps its own copy of the id, because the caller's view may be gone when the
  // video closes.
  screen_.PlayVideo(
      {.network = kNetwork,
       .placement = std::string(placementId),
       .owner = this,
       .onFinished = {},
       .onClosed = [this, placement = std::string(placementId)](bool) { closedAt_[placement] = Time::platformTime(); }});
}

void HouseZobuClient::ShowBanner(std::string_view placementId) {
  if (banner_ || !ReadyToShow(placementId)) return;  // one banner at most
  banner_ = screen_.AddBanner({.network = kNetwork, .placement = std::string(placementId)});
}

}  // namespace engine
