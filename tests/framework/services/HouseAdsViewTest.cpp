// What the player sees of the house ads: the full-screen video over everything, with its
// countdown and close button, the game held meanwhile, and the banner strips.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/services/HouseAdmobClient.h"
#include "engine/services/HouseZobuClient.h"
#include "engine/ui/Button.h"
#include "framework/services/FAdsK.h"
#include "framework/services/HouseAdsView.h"
#include "support/AudioFixture.h"
#include "support/UIFixture.h"

namespace {

using engine::Vec2;

// The members are built in the order they stand: screen_ has to come before zobu_ and admob_,
// which both take it, and all of them exist before the constructor body adds the view.
class HouseAdsViewTest : public testsupport::UIFixture {
 protected:
  HouseAdsViewTest() {
    canvas();  // the game's screen, with its event system
    engine::CreateObject("House Ads").AddComponent<Pelk::HouseAdsView>();
  }

  // Throws rather than hand back null, so a test that misses an object stops with the name it
  // looked for instead of dereferencing nothing.
  engine::SceneObject& Named(const char* name) {
    engine::SceneObject* object = engine::FindByName(name);
    if (!object) throw std::logic_error(std::string("no ") + name);
    return *object;
  }
  engine::Rect RectOf(const char* name) { return Named(name).GetComponent<engine::RectTransform>()->ScreenRect().rect; }
  std::string TextOf(const char* name) { return Named(name).GetComponent<engine::Text>()->text; }
  // Runs time as whole frames at 60 a second. The added half rounds to the nearest frame, so 2.1 s
  // is 126 frames and 2.5 s is 150.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  engine::AdScreen& screen_ = engine().AddServer<engine::AdScreen>(engine::AdsMode::Test, true);
  engine::HouseZobuClient& zobu_ = engine().AddServer<engine::HouseZobuClient>(screen_);
  engine::HouseAdmobClient& admob_ = engine().AddServer<engine::HouseAdmobClient>(screen_);
  testsupport::AudioTap audio_{engine()};
  engine::LogCapture log_;
};

// The game's own part of the frame, counted.
class GameTicks final : public engine::Component {
 public:
  int updates = 0;

 protected:
  void OnUpdate() override { ++updates; }
};

TEST_F(HouseAdsViewTest, AVideoHoldsTheGameItsClocksInputAndSoundWhileItsOwnCountdownAndCloseRun) {
  int gameClicks = 0;
  // The middle of this button is (640, 360), the point tapped both under the video and after it,
  // so the two taps differ only in what lies on top.
  ImageAt("Play", {500, 300}, {780, 420}).sceneObject().AddComponent<engine::Button>().onClick.Subscribe([&] {
    ++gameClicks;
  });
  auto& game = engine::CreateObject("Game").AddComponent<GameTicks>();
  zobu_.Initialize("4200917", false);
  Seconds(2.1);
  ASSERT_TRUE(FAdsK::ShowAds());
  Frames(1);
  engine::SceneObject& video = Named("AdVideo");
  EXPECT_TRUE(video.activeInHierarchy());
  EXPECT_EQ(TextOf("AdCountdown"), "Video ends in 5");
  EXPECT_TRUE(engine::Input::blocked());
  EXPECT_EQ(audio_.server().mixer.volume, 0.0f);
  // Sampled with the video already up, so the exact comparisons below catch even one frame that
  // leaks into the game. Both clocks must stand, which means the countdown cannot be driven by
  // either.
  const double gameTime = engine::Time::time(), realtime = engine::Time::realtime();
  const int updates = game.updates;

  Tap({640, 360});  // on the game's button, under the video
  engine::Input::KeyDown(engine::Key::W);
  Seconds(2.5);
  // About half of the five seconds is gone and the text still says 3: a part of a second counts as
  // a whole one.
  EXPECT_EQ(TextOf("AdCountdown"), "Video ends in 3");
  Seconds(2.5);
  EXPECT_EQ(gameClicks, 0);
  EXPECT_FALSE(engine::Input::GetKey(engine::Key::W));
  EXPECT_EQ(TextOf("AdCountdown"), "Video over");
  EXPECT_FLOAT_EQ(Named("AdProgress").GetComponent<engine::Image>()->fillAmount, 1.0f);
  EXPECT_EQ(engine::Time::time(), gameTime);
  EXPECT_EQ(engine::Time::realtime(), realtime);
  EXPECT_EQ(game.updates, updates);

  const engine::Rect close = RectOf("AdClose");
  // On the 1280 by 720 screen a 6-inch diagonal is about 1469 pixels, or 245 to the inch, and 9 mm
  // is 0.354 inch, which gives 87 pixels.
  EXPECT_GE(close.size().y, 87.0f);  // 9 mm on a 6-inch phone
  Tap(close.center());
  EXPECT_FALSE(screen_.video());
  EXPECT_EQ(log_.Count("ads: closed Zobu video"), 1u);
  EXPECT_FALSE(video.activeInHierarchy());
  EXPECT_FALSE(engine::Input::blocked());
  EXPECT_EQ(audio_.server().mixer.volume, 1.0f);
  EXPECT_EQ(game.updates, updates) << "the frame of the close is the ad's";
  // One frame must add one update and 1/60 s, no more: the seconds spent on the video are not
  // caught up afterwards.
  Frames(1);
  EXPECT_EQ(game.updates, updates + 1);
  EXPECT_NEAR(engine::Time::realtime(), realtime + 1.0 / 60.0, 1e-6) << "the game goes on where it stood";
  Tap({640, 360});
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(HouseAdsViewTest, BannersAreStripsAtTheirEdgesAndATapOnTheFirstNetworksClosesIt) {
  zobu_.Initialize("4200917", false);
  std::unique_ptr<engine::BannerView> bottom = admob_.CreateBannerView(
      "ca-app-pub-0000000000002024/1000000002", engine::AdmobSize::SmartBanner, engine::AdPosition::Bottom);
  int closes = 0;
  bottom->OnAdClosed.Subscribe([&] { ++closes; });
  bottom->LoadAd({});
  Seconds(2.1);
  zobu_.ShowBanner("banner");
  Frames(1);

  // Both strips carry the same name, so a search by name could not tell them apart. The walk
  // relies on the objects coming in the order their banners were loaded.
  std::vector<engine::Rect> banners;
  for (engine::SceneObject* object : world().objects())
    if (object->name == "AdBanner") banners.push_back(object->GetComponent<engine::RectTransform>()->ScreenRect().rect);
  ASSERT_EQ(banners.size(), 2u);
  const engine::Rect& smart = banners[0];  // loaded first
  const engine::Rect& zobu = banners[1];
  // Screen y grows upwards, so the bottom strip starts at 0 and the top one ends at 720.
  EXPECT_FLOAT_EQ(smart.min.y, 0.0f);
  EXPECT_FLOAT_EQ(smart.size().x, 1280.0f);
  EXPECT_FLOAT_EQ(zobu.max.y, 720.0f);
  EXPECT_FLOAT_EQ(zobu.size().x, 640.0f);

  Tap(zobu.center());
  Tap(smart.center());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(log_.Count("ads: closed Admob BANNER_BOTTOM"), 1u);
  EXPECT_EQ(log_.Count("ads: closed Zobu"), 0u);
}

}  // namespace
