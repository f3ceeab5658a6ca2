/*
 * Answers the ad calls without any ad behind them: each call at most writes a log line, and no
 * event is ever raised. The client hands its log flag to each object it creates, so one
 * constructor argument decides for all of them. Banners and interstitials belong to the caller,
 * while the rewarded video stays with the client and is shared.
 */
#include "engine/services/DummyAdmobClient.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

void Say(bool log, const char* operation) {
  if (log) Log::Info(std::string("Dummy ") + operation);
}

}  // namespace

class DummyAdmobClient::Banner final : public BannerView {
 public:
  explicit Banner(bool log) : log_(log) {}
  void LoadAd(const AdRequest&) override { Say(log_, "LoadAd"); }
  void Show() override { Say(log_, "Show"); }
  void Hide() override { Say(log_, "Hide"); }
  void Destroy() override { Say(log_, "Destroy"); }

 private:
  bool log_;
};

class DummyAdmobClient::Interstitial final : public InterstitialAd {
 public:
  explicit Interstitial(bool log) : log_(log) {}
  void LoadAd(const AdRequest&) override { Say(log_, "LoadAd"); }
  bool IsLoaded() const override {
    Say(log_, "IsLoaded");
    // A caller that checks before showing stops here, since no load ever completes.
    return false;
  }
  void Show() override { Say(log_, "Show"); }
  void Destroy() override { Say(log_, "Destroy"); }
  std::string ToString() const override { return "InterstitialAd (dummy)"; }

 private:
  bool log_;
};

class DummyAdmobClient::RewardedVideo final : public RewardBasedVideoAd {
 public:
  explicit RewardedVideo(bool log) : log_(log) {}
  void LoadAd(const AdRequest&, std::string) override { Say(log_, "LoadAd"); }
  bool IsLoaded() const override {
    Say(log_, "IsLoaded");
    return false;
  }
  void Show() override { Say(log_, "Show"); }

 private:
  bool log_;
};

DummyAdmobClient::DummyAdmobClient(bool logCalls) : log_(logCalls) {}
// Defined here because destroying rewarded_ needs the full RewardedVideo type, which the header
// only declares.
DummyAdmobClient::~DummyAdmobClient() = default;

std::unique_ptr<BannerView> DummyAdmobClient::CreateBannerView(std::string, AdmobSize, AdPosition) {
  Say(log_, "CreateBannerView");
  return std::make_unique<Banner>(log_);
}

std::unique_ptr<InterstitialAd> DummyAdmobClient::CreateInterstitialAd(std::string) {
  Say(log_, "CreateInterstitialAd");
  return std::make_unique<Interstitial>(log_);
}

RewardBasedVideoAd& DummyAdmobClient::rewardBasedVideoAd() {
  Say(log_, "RewardBasedVideoAd");
  // Made on the first request and kept, so handlers added to it stay on the same object. The
  // reference is good for as long as the client lives.
  if (!rewarded_) rewarded_ = std::make_unique<RewardedVideo>(log_);
  return *rewarded_;
}

}  // namespace engine
