/*
 * Turns requests for ads into timed loads and AdScreen calls, and turns what happens there into
 * events for the game. Each placement registers itself in live_ and stores the time its load is
 * due; ReadInput ticks them all, and a completed load or a screen callback queues a notice in
 * posted_. The notices are then delivered from ReadInput too, so the handlers of the game run at
 * that one point of the frame. Placements are owned by the caller, except the rewarded video, and
 * may outlive the client, which detaches them as it goes.
 */
#include "engine/services/HouseAdmobClient.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

Vec2 Dimensions(AdmobSize size) {
  switch (size) {
    case AdmobSize::Banner: return {320.0f, 50.0f};
    case AdmobSize::SmartBanner: return {0.0f, 50.0f};
    case AdmobSize::IabBanner: return {468.0f, 60.0f};
    case AdmobSize::Leaderboard: return {728.0f, 90.0f};
    case AdmobSize::MediumRectangle: return {300.0f, 250.0f};
  }
  // Reached only by a value outside the enum; it then counts as a smart banner.
  return {0.0f, 50.0f};
}

}  // namespace

// What the three kinds of house ad share: a place in the client's list, a load that completes
// on the frame loop, and events posted for the next ReadInput. The client may go first (the
// game's ads are process-wide, the engine is not); the placement then does nothing more.
class HouseAdmobClient::Placement {
 public:
  // Ids start at 1 and are not used again, so a notice queued for a destroyed placement can't
  // reach a newer one that happens to get the same address.
  Placement(HouseAdmobClient& client, std::string name)
      : client_(&client), id_(++client.lastId_), name_(std::move(name)) {
    client.live_.push_back(this);
  }
  virtual ~Placement() {
    // After Detach there is no list or screen left to leave.
    if (!client_) return;
    // The callbacks given to the screen in Play hold this pointer, so the screen has to let go of
    // the placement before it is gone.
    client_->screen_.Withdraw(this);
    std::erase(client_->live_, this);
  }
  Placement(const Placement&) = delete;
  Placement& operator=(const Placement&) = delete;

  std::uint64_t id() const { return id_; }
  // The client is going, and its screen after it.
  virtual void Detach() {
    // Withdraw comes first because it needs the client. Once client_ is null, the later calls of
    // the game do nothing, and the destructor doesn't touch the list.
    client_->screen_.Withdraw(this);
    client_ = nullptr;
  }

  void Tick(double now) {
    if (!loadAt_ || now < *loadAt_) return;
    // Clearing the time makes a load complete once. Asked for at 10.0 with a delay of 2.0, it
    // completes in the first ReadInput at 12.0 or later.
    loadAt_.reset();
    loaded_ = true;
    // Posted before the hook runs, because a banner's hook posts Reveal, which must come after
    // Loaded in the queue.
    Post(Notice::Loaded);
    Loaded();
  }
  virtual void Deliver(Notice notice) = 0;

 protected:
  void BeginLoad() {
    if (!client_) return;
    // A new request discards the ad already loaded and starts the wait again from now.
    loaded_ = false;
    const std::optional<double> delay = client_->screen_.readyDelay();
    // Without a ready delay no time is set, so the load stays open and no event follows.
    loadAt_ = delay ? std::optional(Time::platformTime() + *delay) : std::nullopt;
  }
  void Unload() {
    loaded_ = false;
    loadAt_.reset();
    if (client_) client_->screen_.Withdraw(this);
  }
  virtual void Loaded() {}
  void Post(Notice notice) {
    // Queues the id rather than the pointer, as the placement may be destroyed before delivery.
    if (client_) client_->posted_.push_back({id_, notice});
  }
  // Plays a loaded ad full screen; it is used up once shown.
  void Play(bool rewarded) {
    if (!client_ || !loaded_) return;
    AdScreen::Video video{.network = kNetwork, .placement = name_, .owner = this};
    // Only the rewarded video asks to hear of the finish; an interstitial reports just its close.
    if (rewarded) video.onFinished = [this] { Post(Notice::Rewarded); };
    video.onClosed = [this](bool) { Post(Notice::Closed); };
    // A video the screen refuses leaves the ad loaded, so Show can be tried again.
    if (client_->screen_.PlayVideo(std::move(video))) loaded_ = false;
  }

  HouseAdmobClient* client_;
  const std::uint64_t id_;
  const std::string name_;  // the placement in the log lines
  std::optional<double> loadAt_;
  bool loaded_ = false;
};

class HouseAdmobClient::Banner final : public BannerView, public Placement {
 public:
  Banner(HouseAdmobClient& client, AdmobSize size, AdPosition position)
      : Placement(client, position == AdPosition::Top ? "BANNER_TOP" : "BANNER_BOTTOM"),
        size_(size),
        position_(position) {}
  // The banner must be taken off while this class is still whole: its click callback holds this
  // pointer, and the base destructor knows nothing of onScreen_.
  ~Banner() override { Destroy(); }

  void LoadAd(const AdRequest&) override { BeginLoad(); }
  void Show() override { SetHidden(false); }
  void Hide() override { SetHidden(true); }
  void Destroy() override {
    Unload();
    if (client_) client_->screen_.RemoveBanner(onScreen_);
    // Zero means no banner on the screen, so the next completed load adds a new one.
    onScreen_ = 0;
  }
  void Detach() override {
    // Destroy needs the client to remove the banner, so it runs before the base clears client_.
    Destroy();
    Placement::Detach();
  }
  void Deliver(Notice notice) override {
    switch (notice) {
      case Notice::Loaded: OnAdLoaded.Invoke(); break;
      case Notice::Closed: OnAdClosed.Invoke(); break;
      // Applies the latest choice: if the handler of the Loaded event called Hide, hidden_ is true
      // by now and the banner stays invisible.
      case Notice::Reveal: SetHidden(hidden_); break;
      case Notice::Rewarded: break;
    }
  }

 private:
  // On the screen but not yet seen: a handler of the loaded event may hide it first.
  void Loaded() override {
    // A repeated load keeps the banner that is already up instead of adding a second one.
    if (!onScreen_)
      onScreen_ = client_->screen_.AddBanner({.network = kNetwork,
                                              .placement = name_,
                                              .position = position_,
                                              .size = Dimensions(size_),
                                              .visible = false,
                                              .onClick = [this] { Post(Notice::Closed); }});
    Post(Notice::Reveal);
  }
  void SetHidden(bool hidden) {
    // Remembered even when there is no banner yet, so a Hide during loading still counts once the
    // load completes.
    hidden_ = hidden;
    if (client_) client_->screen_.ShowBanner(onScreen_, !hidden);
  }

  AdmobSize size_;
  AdPosition position_;
  bool hidden_ = false;
  std::uint64_t onScreen_ = 0;
};

class HouseAdmobClient::Interstitial final : public InterstitialAd, public Placement {
 public:
  Interstitial(HouseAdmobClient& client, std::string adUnitId)
      : Placement(client, "INTERSTITIAL"), adUnitId_(std::move(adUnitId)) {}

  void LoadAd(const AdRequest&) override { BeginLoad(); }
  bool IsLoaded() const override { return loaded_; }
  void Show() override { Play(false); }
  // Drops the loaded ad or the pending load, but the placement stays registered, and LoadAd can
  // start it again.
  void Destroy() override { Unload(); }
  std::string ToString() const override { return "InterstitialAd " + adUnitId_; }
  void Deliver(Notice notice) override {
    if (notice == Notice::Loaded) OnAdLoaded.Invoke();
    if (notice == Notice::Closed) OnAdClosed.Invoke();
  }

 private:
  std::string adUnitId_;
};

class HouseAdmobClient::RewardedVideo final : public RewardBasedVideoAd, public Placement {
 public:
  explicit RewardedVideo(HouseAdmobClient& client) : Placement(client, "REWARDED_VIDEO") {}

  void LoadAd(const AdRequest&, std::string) override { BeginLoad(); }
  bool IsLoaded() const override { return loaded_; }
  void Show() override { Play(true); }
  void Deliver(Notice notice) override {
    switch (notice) {
      case Notice::Loaded: OnAdLoaded.Invoke(); break;
      case Notice::Closed: OnAdClosed.Invoke(); break;
      case Notice::Rewarded: OnAdRewarded.Invoke(kRewardAmount); break;
      case Notice::Reveal: break;
    }
  }
};

HouseAdmobClient::HouseAdmobClient(AdScreen& screen) : screen_(screen) {}

HouseAdmobClient::~HouseAdmobClient() {
  // The client's own placement goes first and takes itself out of live_ while the list is intact.
  // The loop then meets only placements that callers own.
  rewarded_.reset();
  // Detach leaves live_ as it is, so the loop can walk the list directly.
  for (Placement* placement : live_) placement->Detach();
}

std::unique_ptr<BannerView> HouseAdmobClient::CreateBannerView(std::string, AdmobSize size, AdPosition position) {
  return std::make_unique<Banner>(*this, size, position);
}

std::unique_ptr<InterstitialAd> HouseAdmobClient::CreateInterstitialAd(std::string adUnitId) {
  return std::make_unique<Interstitial>(*this, std::move(adUnitId));
}

RewardBasedVideoAd& HouseAdmobClient::rewardBasedVideoAd() {
  if (!rewarded_) rewarded_ = std::make_unique<RewardedVideo>(*this);
  return *rewarded_;
}

// Null means the placement is gone, and its notice is dropped.
HouseAdmobClient::Placement* HouseAdmobClient::Find(std::uint64_t id) const {
  const auto found = std::find_if(live_.begin(), live_.end(), [&](const Placement* p) { return p->id() == id; });
  return found == live_.end() ? nullptr : *found;
}

void HouseAdmobClient::ReadInput() {
  const double now = Time::platformTime();
  // Ticks only queue notices, so no handler of the game can change live_ during this loop. Loads
  // also complete while the game is held.
  for (Placement* placement : live_) placement->Tick(now);
  // Like the phone's, its news reaches a held game once the game goes on.
  if (screen_.HoldsGame()) return;
  std::vector<Posted> batch;
  // Notices that handlers cause go into the emptied posted_ and wait for the next ReadInput; the
  // batch being walked doesn't change.
  batch.swap(posted_);
  // A handler may destroy a placement or make a new one: each is looked up afresh.
  for (const Posted& posted : batch)
    if (Placement* placement = Find(posted.placement)) placement->Deliver(posted.notice);
}

}  // namespace engine
