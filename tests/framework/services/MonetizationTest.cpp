// The mediation's walks over its network lists, its log switch, and a missing or bad asset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/DummyAdmobClient.h"
#include "framework/services/AdMob.h"
#include "framework/services/Monetization.h"
#include "support/AdsFixture.h"

namespace {

using Pelk::AdType;
using Pelk::Monetization;

// The ad code's own lines: everything but the stand-in's "ads:" lines.
std::vector<std::string> PelkLines(const engine::LogCapture& log) {
  std::vector<std::string> lines;
  for (const engine::LogLine& line : log.lines())
    if (!line.text.starts_with("ads: ")) lines.push_back(line.text);
  return lines;
}

// The first network started and its four placements loaded (--ads instant).
class MonetizationTest : public testsupport::AdsFixtureIn<engine::AdsMode::Instant> {
 protected:
  // Dropping the instance is what makes the new text count: the next use of the settings reads the
  // file again, while a kept instance would go on with the old lists.
  void UseMonetization(const std::string& json) {
    assets_.Write("resources/Monetization.json", json);
    Monetization::_instance.reset();
  }
  // In instant mode one frame is enough for the loads. The log is cleared last, so that a test's
  // counts begin with its own calls.
  void StartAdMob() {
    Pelk::AdMob::Init();
    Frames(1);
    ASSERT_TRUE(Pelk::AdMob::interstitialAd->IsLoaded());
    log_.Clear();
  }
};

TEST_F(MonetizationTest, EmptyListsServeNothingAndSaySo) {
  UseMonetization(R"({"showPelkLog": true, "networks": [], "rewardedNetWorks": []})");
  StartAdMob();
  EXPECT_FALSE(Monetization::Show({AdType::INTERSTITIAL}));
  Monetization::Hide({AdType::BANNER_TOP});
  EXPECT_FALSE(Monetization::ShowVideo());
  EXPECT_FALSE(Monetization::ShowRewardVideo([] {}));
  EXPECT_FALSE(Monetization::isInterstitialAvaiable());
  EXPECT_FALSE(Monetization::isRewardVideoAvaiable());
  // The two availability questions are asked as well but add no line, so six calls leave four
  // lines. The texts are compared whole, and Show's is the one without brackets.
  EXPECT_EQ(PelkLines(log_), (std::vector<std::string>{
                                 "No network match with result: Show(params AdType[] types)",
                                 "No network match with result: [Hide(params AdType[] types)]",
                                 "No network match with result: [ShowVideo()]",
                                 "No network match with result: [ShowRewardVideo()]",
                             }));
  EXPECT_FALSE(screen_.video());
}

TEST_F(MonetizationTest, ZobuAloneServesNothingEvenWithEveryPlacementLoaded) {
  UseMonetization(R"({"showPelkLog": true, "networks": ["Zobu"], "rewardedNetWorks": ["Zobu"]})");
  // Admob's interstitial is loaded by this call, so the refusals below come from the lists, which
  // do not name Admob.
  StartAdMob();
  EXPECT_FALSE(Monetization::Show({AdType::INTERSTITIAL, AdType::BANNER_TOP}));
  EXPECT_FALSE(Monetization::ShowVideo());
  EXPECT_FALSE(Monetization::ShowRewardVideo([] {}));
  EXPECT_FALSE(Monetization::isInterstitialAvaiable());
  EXPECT_FALSE(Monetization::isRewardVideoAvaiable());
  EXPECT_FALSE(screen_.video());
  // Show, ShowVideo and ShowRewardVideo each report their miss; the two availability questions
  // stay silent.
  EXPECT_EQ(log_.Count("No network match with result: "), 3u);
}

TEST_F(MonetizationTest, TheFirstNetworkServesAndTheSwitchDecidesWhetherThatIsSaid) {
  for (const bool logs : {true, false}) {
    SCOPED_TRACE(logs);
    // The pass before has used the ads and read its own settings, so both are dropped to give the
    // second value of the switch the same start.
    testsupport::ForgetAds();
    UseMonetization(std::string(R"({"networks": ["Zobu", "Admob"], "showPelkLog": )") + (logs ? "true}" : "false}"));
    StartAdMob();
    EXPECT_TRUE(Monetization::isInterstitialAvaiable());
    EXPECT_TRUE(Monetization::isRewardVideoAvaiable());
    // Zobu stands first in the list but serves nothing, so the walk goes on to Admob, the name the
    // log gives below.
    EXPECT_TRUE(Monetization::Show({AdType::BANNER_TOP}));
    Monetization::Hide({AdType::BANNER_TOP});
    EXPECT_TRUE(Monetization::ShowVideo());
    screen_.CloseVideo();
    EXPECT_TRUE(Monetization::ShowRewardVideo([] {}));
    screen_.CloseVideo();
    EXPECT_FALSE(Monetization::ShowVideo());  // the next one is not loaded yet
    Frames(1);
    // With the switch off even the failed ShowVideo above leaves no line. With it on, that miss
    // has a text of its own and does not add to the success counts.
    if (!logs) {
      EXPECT_EQ(PelkLines(log_), std::vector<std::string>{});
      continue;
    }
    for (const char* call :
         {"[Show(params AdType[] types)]", "[Hide(params AdType[] types)]", "[ShowVideo()]", "[ShowRewardVideo()]"})
      EXPECT_EQ(log_.Count(std::string("Call ") + call + " successful with network: Admob"), 1u) << call;
  }
}

TEST_F(MonetizationTest, AMissingOrBadAssetMeansNoNetworksSaidInOneLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"missing", nullptr},
      {"an unknown network", R"({"networks": ["Zobu", "Yahoo"]})"},
      {"not JSON", "networks: Zobu"},
  };
  // The ads are loaded once, before the cases, so the refusals come from the settings and not from
  // a lack of ads.
  StartAdMob();
  for (const auto& [what, json] : cases) {
    SCOPED_TRACE(what);
    if (json)
      UseMonetization(json);
    else {
      // No error comes from removing a file that is not there, so this case does not depend on
      // what the folder held before.
      std::filesystem::remove(assets_.path() / "resources" / "Monetization.json");
      Monetization::_instance.reset();
    }
    log_.Clear();
    // Twelve calls are made and one line is allowed: a failed read is remembered until the next
    // reset instead of being tried at each call, and the misses themselves are not logged.
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(Monetization::Show({AdType::INTERSTITIAL}));
      EXPECT_FALSE(Monetization::ShowVideo());
      EXPECT_FALSE(Monetization::ShowRewardVideo([] {}));
      EXPECT_FALSE(Monetization::isInterstitialAvaiable());
    }
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].text.find("Monetization.json"), std::string::npos);
    EXPECT_FALSE(screen_.video());
  }
}

// Without an ad service the first network's client does nothing, and says what it is asked.
class MediationWithoutAdService : public testsupport::EngineFixture {
 protected:
  // The order matters: old ad state goes first, then the files are written, and after that
  // Monetization::settings() reads showDummyClient from them for the client.
  MediationWithoutAdService() {
    testsupport::ForgetAds();
    assets_.Write("resources/Monetization.json",
                  R"({"showPelkLog": true, "showDummyClient": true, "rewardedNetWorks": ["Admob", "Admob"]})");
    assets_.Write("resources/AdMob.json", "{}");
    engine().AddServer<engine::DummyAdmobClient>(Monetization::settings().showDummyClient);
  }
  // The ad state is static and outlives the fixture, so it is dropped again before the next test
  // can meet it.
  ~MediationWithoutAdService() override { testsupport::ForgetAds(); }

  testsupport::ScopedAssetsFolder assets_;
  engine::LogCapture log_;
};

TEST_F(MediationWithoutAdService, AdmobListedTwiceWithNoVideoLoadedIsAskedTwice) {
  Pelk::AdMob::Init();
  EXPECT_EQ(log_.Count("Dummy CreateBannerView"), 2u);
  log_.Clear();
  EXPECT_FALSE(Monetization::ShowRewardVideo([] {}));
  // The walk does not skip duplicates: each of the two entries asks the client once, and the miss
  // is logged once at the end.
  EXPECT_EQ(PelkLines(log_), (std::vector<std::string>{
                                 "Dummy IsLoaded",
                                 "Dummy IsLoaded",
                                 "No network match with result: [ShowRewardVideo()]",
                             }));
}

}  // namespace
