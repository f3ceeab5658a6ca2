// The Zobu network: FAdsK's choice of video, the banner's poll on the game clock, one start per
// process, and a wrapper that serves nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "framework/services/FAdsK.h"
#include "framework/services/ZobuAds.h"
#include "framework/services/ZobuBannerAds.h"
#include "support/AdsFixture.h"

namespace {

using FAdsKTest = testsupport::AdsFixture;

TEST_F(FAdsKTest, AVideoIsShownOnlyOnceTheClientIsStartedAndReadyAndVideoComesFirst) {
  EXPECT_FALSE(FAdsK::ShowAds());  // the client has not been started
  zobu_.Initialize("4200917", false);
  // These 114 frames are too few and the 126 reached below are enough, so a video takes about 2 s
  // to become ready.
  Seconds(1.9);
  EXPECT_FALSE(FAdsK::ShowAds());
  Seconds(0.2);
  // Both placements have to be ready here, or showing the plain video would not prove that it is
  // preferred.
  ASSERT_TRUE(zobu_.IsReady("video"));
  ASSERT_TRUE(zobu_.IsReady("rewardedVideo"));
  EXPECT_TRUE(FAdsK::ShowAds());
  EXPECT_EQ(screen_.video()->placement, "video");
  EXPECT_FALSE(FAdsK::ShowAds());  // one at a time
  screen_.CloseVideo();

  // Right after its close "video" is not ready, so the rewarded one stands in.
  EXPECT_TRUE(FAdsK::ShowAds());
  EXPECT_EQ(screen_.video()->placement, "rewardedVideo");
  screen_.CloseVideo();
  // Both placements have now been used, and neither is ready again until more time has passed.
  EXPECT_FALSE(FAdsK::ShowAds());
  Seconds(2.1);
  EXPECT_TRUE(FAdsK::ShowAds());
  EXPECT_EQ(screen_.video()->placement, "video");
  EXPECT_EQ(log_.Count("ads: show Zobu video"), 2u);
  EXPECT_EQ(log_.Count("ads: show Zobu rewardedVideo"), 1u);
  // Two closes stand against three shows, because the last video is still up.
  EXPECT_EQ(log_.Count("ads: closed Zobu "), 2u);
}

TEST_F(FAdsKTest, TheWrapperServesNothingWhileTheClientHasVideosReady) {
  zobu_.Initialize("4200917", false);
  Seconds(2.1);
  ASSERT_TRUE(zobu_.IsReady(Pelk::ZobuAds::videoPlacementId));
  EXPECT_FALSE(Pelk::ZobuAds::isVideoAvaiable());
  EXPECT_FALSE(Pelk::ZobuAds::isRewardVideoAvaiable());
  bool called = false;
  EXPECT_FALSE(Pelk::ZobuAds::ShowVideo());
  // All three callbacks set the one flag, so it stays false only if none of them ran.
  EXPECT_FALSE(Pelk::ZobuAds::ShowRewardVideo([&] { called = true; }, [&] { called = true; }, [&] { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_FALSE(screen_.video());
}

// A client whose readiness the test decides, counting its starts and banners.
class ScriptedZobu final : public engine::Service, public engine::ZobuClient {
 public:
  // The same answer is given for every placement, and a test may change it between frames.
  bool ready = false;
  int starts = 0;
  int banners = 0;
  void Initialize(std::string, bool) override { ++starts; }
  bool IsReady(std::string_view) const override { return ready; }
  void Show(std::string_view) override {}
  void ShowBanner(std::string_view) override { ++banners; }
};

class ZobuBannerAdsTest : public testsupport::EngineFixture {
 protected:
  ScriptedZobu& zobu_ = engine().AddServer<ScriptedZobu>();
  engine::LogCapture log_;
};

TEST_F(ZobuBannerAdsTest, ABannerReadyAtTheFirstFrameIsShownAtOnce) {
  zobu_.ready = true;
  engine::CreateObject("Zobu Banner Ads").AddComponent<ZobuBannerAds>();
  Frames(1);
  EXPECT_EQ(log_.Count("Show banner"), 1u);
  EXPECT_EQ(log_.Count("Banner not ready."), 0u);
  EXPECT_EQ(zobu_.banners, 1);
  // A second is room for two more polls, so a count that stays at one shows that the polling ended
  // with the banner.
  Frames(60);
  EXPECT_EQ(zobu_.banners, 1);
}

TEST_F(ZobuBannerAdsTest, ThePollWaitsHalfASecondOfGameTimeAndStandsWhileTheClockDoes) {
  engine::CreateObject("Zobu Banner Ads").AddComponent<ZobuBannerAds>();
  Frames(1);
  EXPECT_EQ(log_.Count("Banner not ready."), 1u);
  engine::Time::scale(0.0f);
  // Two seconds' worth of frames pass while the game clock stands, and the wait must not shorten
  // by any of them.
  Frames(120);
  EXPECT_EQ(log_.Count("Banner not ready."), 1u);
  engine::Time::scale(1.0f);
  // These 29 frames are 0.483 s, short of the half second; the two that follow make it 0.517 s,
  // just past it.
  Frames(29);
  EXPECT_EQ(log_.Count("Banner not ready."), 1u);
  Frames(2);
  EXPECT_EQ(log_.Count("Banner not ready."), 2u);
  zobu_.ready = true;
  // Being ready changes nothing until the next poll, so another half second has to go by first.
  Frames(31);
  EXPECT_EQ(log_.Count("Show banner"), 1u);
  EXPECT_EQ(zobu_.banners, 1);
}

TEST_F(ZobuBannerAdsTest, ASecondOneNeitherStartsTheClientAgainNorPollsToo) {
  engine::CreateObject("Zobu Banner Ads").AddComponent<ZobuBannerAds>();
  engine::SceneObject& object = engine::CreateObject("Zobu Banner Ads copy");
  // A Ref turns null once its object is destroyed, so it can still be asked after the second
  // component has removed its own object, where the plain reference could not.
  const engine::Ref<engine::SceneObject> copy = &object;
  object.AddComponent<ZobuBannerAds>();
  Frames(31);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(zobu_.starts, 1);
  // Two routines polling side by side would have left four lines.
  EXPECT_EQ(log_.Count("Banner not ready."), 2u);  // at 0 s and at 0.5 s, by the one routine
}

}  // namespace
