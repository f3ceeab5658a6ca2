#pragma once
// What the house ads put on the screen: banner strips over the game, and at most one full-screen
// video at a time with its countdown. The ad clients put them up and take them down; the UI one
// layer up draws them and ends a video with its close button. The screen also holds how the ads
// behave (--ads) and writes every "ads: show NETWORK PLACEMENT" and "ads: closed ..." line.
//
// A video holds the game as a phone's full-screen ad does (HoldsGame): the game stands still
// under it, and the ads count on the platform's own clock (Time::platformTime).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Server.h"
#include "engine/services/Ads.h"
#include "engine/services/RunningService.h"

namespace engine {

class AdScreen final : public Service {
 public:
  static constexpr double kTestReadyDelay = 2.0;   // real seconds
  static constexpr double kTestVideoLength = 5.0;  // real seconds of countdown

  struct Banner {
    std::string network;
    std::string placement;
    AdPosition position = AdPosition::Top;
    Vec2 size{320.0f, 50.0f};  // density-independent pixels; a width of 0 spans the screen
    bool visible = true;
    std::function<void()> onClick = {};  // a tap on it; without one a tap does nothing
    std::uint64_t id = 0;                // given by Add
  };

  struct Video {
    std::string network;
    std::string placement;
    const void* owner = nullptr;                       // for Withdraw
    std::function<void()> onFinished = {};             // the countdown ran out
    std::function<void(bool finished)> onClosed = {};  // the player closed it, after the end or before
    double shownAt = 0.0;                              // platform seconds, set by Play
    std::int64_t shownFrame = 0;
    bool finished = false;
  };

  AdScreen(AdsMode mode, bool headless);

  // The running engine's ad screen, or nullptr.
  static AdScreen* current() { return RunningService<AdScreen>(); }

  // Real seconds from a load or a close until a placement is ready again; none: never.
  std::optional<double> readyDelay() const;
  double videoLength() const { return mode_ == AdsMode::Test ? kTestVideoLength : 0.0; }

  // Banners, in the order they came.
  const std::vector<Banner>& banners() const { return banners_; }
  // Changes whenever a banner comes, goes, shows or hides.
  std::uint64_t revision() const { return revision_; }
  std::uint64_t AddBanner(Banner banner);
  void ShowBanner(std::uint64_t id, bool visible);
  void RemoveBanner(std::uint64_t id);
  void ClickBanner(std::uint64_t id);

  const std::optional<Video>& video() const { return video_; }
  // False, showing nothing, while another video is up.
  bool PlayVideo(Video video);
  // Seconds left on the countdown, 0 once it has run out.
  double videoRemaining() const;
  void CloseVideo();
  // Takes `owner`'s video away without a word to anyone: its ad is gone.
  void Withdraw(const void* owner);

  // Every frame, held or not, once the ads have had their input: what draws them catches up.
  Event<> onFrame;

  // Ends a countdown that has run out and, headless in instant mode, closes a video shown in an
  // earlier frame; then onFrame.
  void ReadInput() override;
  bool HoldsGame() const override { return video_.has_value(); }

 private:
  Banner* FindBanner(std::uint64_t id);

  AdsMode mode_;
  bool headless_;
  std::vector<Banner> banners_;
  std::optional<Video> video_;
  std::uint64_t revision_ = 0;
  std::uint64_t lastId_ = 0;
};

}  // namespace engine
