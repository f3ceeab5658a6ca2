/*
 * Keeps the list of banners and the single video slot, and turns clicks, closes and elapsed
 * platform time into the owners' callbacks. A video goes in through PlayVideo, is marked finished
 * by ReadInput, and leaves through CloseVideo, which reports that mark, or silently through
 * Withdraw. Banner changes raise revision_, so a reader can compare numbers instead of lists.
 */
#include "engine/services/AdScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

void Say(const char* what, const std::string& network, const std::string& placement) {
  Log::Info(std::string("ads: ") + what + " " + network + " " + placement);
}

}  // namespace

AdScreen::AdScreen(AdsMode mode, bool headless) : mode_(mode), headless_(headless) {}

std::optional<double> AdScreen::readyDelay() const {
  switch (mode_) {
    case AdsMode::Test: return kTestReadyDelay;
    case AdsMode::Instant: return 0.0;
    case AdsMode::None: return std::nullopt;
  }
  return std::nullopt;
}

// The pointer leads into banners_, so adding or removing a banner may invalidate it.
AdScreen::Banner* AdScreen::FindBanner(std::uint64_t id) {
  const auto found = std::find_if(banners_.begin(), banners_.end(), [&](const Banner& b) { return b.id == id; });
  return found == banners_.end() ? nullptr : &*found;
}

std::uint64_t AdScreen::AddBanner(Banner banner) {
  // Ids start at 1 and are not reused, so 0 never names an added banner.
  banner.id = ++lastId_;
  if (banner.visible) Say("show", banner.network, banner.placement);
  banners_.push_back(std::move(banner));
  ++revision_;
  return lastId_;
}

void AdScreen::ShowBanner(std::uint64_t id, bool visible) {
  Banner* banner = FindBanner(id);
  if (!banner || banner->visible == visible) return;
  banner->visible = visible;
  if (visible) Say("show", banner->network, banner->placement);
  ++revision_;
}

void AdScreen::RemoveBanner(std::uint64_t id) {
  if (std::erase_if(banners_, [&](const Banner& b) { return b.id == id; }) > 0) ++revision_;
}

void AdScreen::ClickBanner(std::uint64_t id) {
  const Banner* banner = FindBanner(id);
  if (!banner || !banner->visible || !banner->onClick) return;
  // A house banner has no page to go to: the player is back at once.
  Say("closed", banner->network, banner->placement);
  // Calls a copy, since the handler may remove this banner and destroy the stored function while
  // it runs.
  const std::function<void()> onClick = banner->onClick;
  onClick();
}

bool AdScreen::PlayVideo(Video video) {
  if (video_) return false;
  video.shownAt = Time::platformTime();
  video.shownFrame = Time::frame();
  video.finished = false;
  Say("show", video.network, video.placement);
  video_ = std::move(video);
  return true;
}

double AdScreen::videoRemaining() const {
  if (!video_) return 0.0;
  // In test mode, a video shown at 10.0 has 3.0 left at 12.0 and 0 from 15.0 on.
  return std::max(0.0, video_->shownAt + videoLength() - Time::platformTime());
}

void AdScreen::CloseVideo() {
  if (!video_) return;
  // The slot is emptied before the callback, so onClosed can already play another video.
  Video closed = std::move(*video_);
  video_.reset();
  Say("closed", closed.network, closed.placement);
  if (closed.onClosed) closed.onClosed(closed.finished);
}

void AdScreen::Withdraw(const void* owner) {
  if (video_ && video_->owner == owner) video_.reset();
}

void AdScreen::ReadInput() {
  if (video_ && !video_->finished && videoRemaining() <= 0.0) {
    // Set before the callback so that onFinished runs once per video.
    video_->finished = true;
    if (video_->onFinished) video_->onFinished();
  }
  // Comes after the countdown check, so an instant video closes as finished. One shown in frame 7
  // closes in frame 8 at the earliest.
  if (mode_ == AdsMode::Instant && headless_ && video_ && Time::frame() > video_->shownFrame) CloseVideo();
  onFrame.Invoke();
}

}  // namespace engine
