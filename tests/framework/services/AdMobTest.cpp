// The first network's placements: the requests at the start, the walks of Show and Hide, and a
// fresh request after every close. The house client loads in 2 s (--ads test).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "framework/services/AdMob.h"
#include "framework/services/AdMobInitiator.h"
#include "support/AdsFixture.h"

namespace {

using Pelk::AdMob;
using Pelk::AdType;
using Strings = std::vector<std::string>;

// The tests drive time by hand with Frames() and Seconds(), then compare three views of the
// result: what AdMob returns, what screen_ shows the player, and what was logged.
class AdMobTest : public testsupport::AdsFixture {
 protected:
  // The ad code's own lines since the last Clear.
  Strings Lines() const {
    Strings lines;
    // Lines that begin with "ads: " are left out, so the exact lists below hold only the placement
    // code's messages. Tests that need the others count them in log_ directly.
    for (const engine::LogLine& line : log_.lines())
      if (!line.text.starts_with("ads: ")) lines.push_back(line.text);
    return lines;
  }
  // 2.1 s is just past the 2 s loading time, so the placements are ready on return. The log is
  // cleared last, so that Lines() begins with what the test itself causes.
  void StartAndLoad() {
    AdMob::Init();
    Seconds(2.1);
    log_.Clear();
  }
  // Whether the banner at `position` is on the screen for the player.
  bool Seen(engine::AdPosition position) const {
    // False for a hidden banner and also for one that does not exist; a test that must tell them
    // apart checks the number of banners too.
    for (const auto& banner : screen_.banners())
      if (banner.position == position) return banner.visible;
    return false;
  }
  const engine::AdScreen::Banner& OnScreen(engine::AdPosition position) const {
    for (const auto& banner : screen_.banners())
      if (banner.position == position) return banner;
    // Throwing makes a missing banner fail the test at once, as there is nothing to return a
    // reference to.
    throw std::logic_error("no banner there");
  }
};

TEST_F(AdMobTest, TheInitiatorRequestsAllFourPlacementsOnceAndTheBannersLoadHidden) {
  engine::CreateObject("AdMob Initiator").AddComponent<Pelk::AdMobInitiator>();
  // A second initiator in the same scene must add no requests, so the list below has each
  // placement once.
  engine::CreateObject("AdMob Initiator copy").AddComponent<Pelk::AdMobInitiator>();
  Frames(1);
  EXPECT_EQ(Lines(), (Strings{
                         "<color=#0000ffff>----------AdMob---------- Initialized</color>",
                         "Init admob",
                         "<color=#ff0000ff>Request BANNER</color>",
                         "<color=#ff0000ff>Request BANNER</color>",
                         "<color=#ff0000ff>Request INTERSTITIAL!</color>",
                         "<color=#ff0000ff>Request VIDEO REWARD!</color>",
                     }));
  log_.Clear();
  // 1.9 s and then 0.2 s more put one check on each side of the 2 s loading time.
  Seconds(1.9);
  EXPECT_FALSE(AdMob::interstitialAd->IsLoaded());
  Seconds(0.2);
  EXPECT_EQ(Lines(), (Strings{"BANNER_TOP was loaded", "BANNER_BOTTOM was loaded", "INTERTSTITIAL was loaded",
                              "Reward video ads LOADED!"}));
  EXPECT_TRUE(AdMob::interstitialAd->IsLoaded());
  EXPECT_TRUE(AdMob::rewardVideoAds->IsLoaded());
  EXPECT_EQ(screen_.banners().size(), 2u);
  EXPECT_FALSE(Seen(engine::AdPosition::Top));
  EXPECT_FALSE(Seen(engine::AdPosition::Bottom));
  EXPECT_EQ(log_.Count("ads: show"), 0u);  // never seen, so never shown
}

TEST_F(AdMobTest, ShowAndHideWalkTheirTypesInOrder) {
  // The calls are plain function pointers, so the lambdas in the table may capture nothing.
  struct Case {
    const char* what;
    bool (*call)();
    bool result;
    bool top, bottom, video;  // what the player sees afterwards
    Strings lines;
  };
  // Show tries the types in the order given. A shown interstitial ends the walk, while a shown
  // banner rules out a further banner but still lets an interstitial follow. Hide stops after the
  // first banner it hides, and it succeeds even when that banner was loaded but not on view.
  const Case cases[] = {
      {"an interstitial, then no banner",
       [] {
         return AdMob::Show({AdType::INTERSTITIAL, AdType::BANNER_TOP});
       },
       true,
       false,
       false,
       true,
       {"<color=#FF0000>SHOW INTERSTITIAL</color>"}},
      {"the first banner only",
       [] {
         return AdMob::Show({AdType::BANNER_TOP, AdType::BANNER_BOTTOM});
       },
       true,
       true,
       false,
       false,
       {"<color=#FF0000>SHOW BANNER_TOP</color>"}},
      {"a banner, then the interstitial all the same",
       [] {
         return AdMob::Show({AdType::BANNER_BOTTOM, AdType::INTERSTITIAL});
       },
       true,
       false,
       true,
       true,
       {"<color=#FF0000>SHOW BANNER_BOTTOM</color>", "<color=#FF0000>SHOW INTERSTITIAL</color>"}},
      {"an interstitial cannot be hidden",
       [] { return AdMob::Hide({AdType::INTERSTITIAL}); },
       false,
       false,
       false,
       false,
       {"Can't hide INTERSTITIAL"}},
      {"hiding the first banner only",
       [] {
         return AdMob::Hide({AdType::BANNER_TOP, AdType::BANNER_BOTTOM});
       },
       true,
       false,
       false,
       false,
       {"<color=#FF0000>HIDE BANNER_TOP</color>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from newly loaded placements, because a banner or video left from the case
    // before would change what the player sees.
    testsupport::ForgetAds();
    StartAndLoad();
    EXPECT_EQ(c.call(), c.result);
    EXPECT_EQ(Seen(engine::AdPosition::Top), c.top);
    EXPECT_EQ(Seen(engine::AdPosition::Bottom), c.bottom);
    EXPECT_EQ(screen_.video().has_value(), c.video);
    EXPECT_EQ(Lines(), c.lines);
    screen_.CloseVideo();
  }
}

TEST_F(AdMobTest, BeforeTheStartNothingCanBeShownOrHidden) {
  EXPECT_FALSE(AdMob::Show({AdType::BANNER_BOTTOM, AdType::INTERSTITIAL}));
  EXPECT_FALSE(AdMob::Hide({AdType::BANNER_TOP}));
  // Show goes on to the next type after a failure, so one call gives two lines. The last line
  // comes from Hide.
  EXPECT_EQ(Lines(), (Strings{"BANNER wasn't loaded!\n Show failed.", "INTERSTITIAL wasn't loaded.",
                              "BANNER wasn't loaded!\n Hide failed."}));
  // Three lines were logged, but only two of them are warnings.
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(AdMobTest, EveryClosedPlacementIsRequestedAgain) {
  StartAndLoad();
  AdMob::Show({AdType::INTERSTITIAL});
  screen_.CloseVideo();
  // The close is handled in the following frame, so the new request cannot be checked before it.
  Frames(1);
  EXPECT_EQ(log_.Count("ads: closed Admob INTERSTITIAL"), 1u);
  EXPECT_EQ(log_.Count("Request INTERSTITIAL!"), 1u);
  EXPECT_FALSE(AdMob::interstitialAd->IsLoaded());
  Seconds(2.1);
  EXPECT_TRUE(AdMob::interstitialAd->IsLoaded());

  log_.Clear();
  AdMob::ShowRewardVideo([] {}, [] {}, [] {});
  screen_.CloseVideo();
  Frames(1);
  EXPECT_EQ(Lines(), (Strings{"No need subscribe new event for Reward Video Ads",
                              "<color=#ff0000ff>Request VIDEO REWARD!</color>"}));
  // The fresh request takes the full loading time again before another video is ready.
  Seconds(2.1);
  EXPECT_TRUE(AdMob::rewardVideoAds->IsLoaded());

  // A tap on a banner visits the ad; back from it, the banner is replaced by a fresh one.
  AdMob::Show({AdType::BANNER_TOP});
  log_.Clear();
  screen_.ClickBanner(OnScreen(engine::AdPosition::Top).id);
  Frames(1);
  EXPECT_EQ(log_.Count("ads: closed Admob BANNER_TOP"), 1u);
  EXPECT_EQ(Lines(), (Strings{"<color=#ff0000ff>Request BANNER</color>"}));
  EXPECT_FALSE(Seen(engine::AdPosition::Top));
  Seconds(2.1);
  EXPECT_EQ(log_.Count("BANNER_TOP was loaded"), 1u);
  // The replacement loads hidden, as at the start, and stays so until the next Show.
  EXPECT_FALSE(Seen(engine::AdPosition::Top));
}

TEST_F(AdMobTest, ARewardedVideoWatchedToItsEndPaysOnceTheHeldGameGoesOnAndOneClosedBeforeWasSkipped) {
  StartAndLoad();
  Strings heard;
  const auto ask = [&] {
    return AdMob::ShowRewardVideo([&] { heard.push_back("rewarded"); }, [&] { heard.push_back("skipped"); },
                                  [&] { heard.push_back("cancelled"); });
  };
  ASSERT_TRUE(ask());
  // 5.1 s carry the video to its end, yet no callback runs until the player closes it; the reward
  // arrives in the frame after that.
  Seconds(5.1);
  EXPECT_TRUE(heard.empty()) << "the game is held under the video";
  screen_.CloseVideo();
  Frames(1);
  EXPECT_EQ(heard, Strings{"rewarded"});
  EXPECT_EQ(log_.Count("Reward user: 1"), 1u);

  Seconds(2.1);
  heard.clear();
  ASSERT_TRUE(ask());
  // Closed after 1 s, well before the end, so the skipped callback runs and the rewarded one does
  // not.
  Seconds(1);
  screen_.CloseVideo();
  Frames(1);
  EXPECT_EQ(heard, Strings{"skipped"});

  // None loaded: refused, and the callbacks stored before stay.
  EXPECT_FALSE(AdMob::ShowRewardVideo({}, {}, {}));
  // Called directly to see which callbacks are stored. A second "skipped" can only come from the
  // last accepted request, so the refused call did not overwrite it with empty functions.
  AdMob::OnVideoSkipped();
  EXPECT_EQ(heard, (Strings{"skipped", "skipped"}));
}

TEST_F(AdMobTest, ShowOnLoadedShowsTheFirstInterstitialByItselfAndOnlyThatOne) {
  // Written before StartAndLoad(), since the placements must find these settings when they start.
  // The top banner is not named here and so stays hidden.
  assets_.Write("resources/AdMob.json", R"({"showInstertitialOnLoaded": true, "showBannerBottomOnLoaded": true})");
  StartAndLoad();
  EXPECT_EQ(screen_.video()->placement, "INTERSTITIAL");
  EXPECT_TRUE(Seen(engine::AdPosition::Bottom));
  EXPECT_FALSE(Seen(engine::AdPosition::Top));
  screen_.CloseVideo();
  // 3 s cover the 2 s reload after the close. The second interstitial is then ready but must wait
  // for a Show.
  Seconds(3);
  EXPECT_TRUE(AdMob::interstitialAd->IsLoaded());
  EXPECT_FALSE(screen_.video());
}

}  // namespace
