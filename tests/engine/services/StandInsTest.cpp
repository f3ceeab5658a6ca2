// The phone services' stand-ins: when the house ads are ready in each --ads mode, how a video
// ends, and the files analytics and notifications keep in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/platform/Url.h"
#include "engine/services/AdScreen.h"
#include "engine/services/AnalyticsFile.h"
#include "engine/services/HouseZobuClient.h"
#include "engine/services/NotificationFile.h"
#include "engine/services/UtcTime.h"
#include "support/EngineFixture.h"

namespace {

using engine::AdsMode;

// The log capture is a member, so it listens from before the test body starts. Tests that count
// lines rely on nothing else having been logged since then or since the last Clear.
class StandInsTest : public testsupport::EngineFixture {
 protected:
  // Turns seconds into frames at 60 a second, rounded to the nearest: 2.1 s runs 126 frames.
  // Without the added half, a product just under a whole number would lose a frame.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  // A file that isn't there reads as an empty string.
  std::string Read(const char* fileName) const {
    std::ifstream in(dataFolder() / fileName);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  engine::LogCapture log_;
};

TEST_F(StandInsTest, EachModeDecidesWhenAPlacementIsReady) {
  struct Case {
    AdsMode mode;
    // Whether "video" is ready right after Initialize, 2.1 s later, and again 2.1 s after it was
    // shown and closed.
    bool atOnce, afterTwoSeconds, twoSecondsAfterAClose;
  };
  for (const Case c : {Case{AdsMode::Test, false, true, true}, Case{AdsMode::Instant, true, true, true},
                       Case{AdsMode::None, false, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    engine::AdScreen screen(c.mode, false);
    engine::HouseZobuClient zobu(screen);
    EXPECT_FALSE(zobu.IsReady("video"));  // not started
    zobu.Initialize("4200917", false);
    EXPECT_EQ(zobu.IsReady("video"), c.atOnce);
    // 2.1 s rather than 2, so that the wait has surely run out whichever way the last frame
    // rounds.
    Seconds(2.1);
    EXPECT_EQ(zobu.IsReady("video"), c.afterTwoSeconds);
    // In this mode no placement becomes ready, so there is nothing to show or close.
    if (!c.afterTwoSeconds) continue;
    zobu.Show("video");
    EXPECT_FALSE(zobu.IsReady("rewardedVideo"));  // the screen is taken
    screen.CloseVideo();
    // Closing starts a new wait for the placement that was shown, and for that one alone. In Test
    // mode "video" is therefore not ready here, while "rewardedVideo", whose first wait is long
    // over, is.
    EXPECT_EQ(zobu.IsReady("video"), c.atOnce);
    EXPECT_TRUE(zobu.IsReady("rewardedVideo"));
    Seconds(2.1);
    EXPECT_EQ(zobu.IsReady("video"), c.twoSecondsAfterAClose);
  }
}

TEST_F(StandInsTest, AVideoFinishesWhenItsCountdownEndsAndHeadlessInstantOnesCloseOnTheNextFrame) {
  engine::AdScreen& screen = engine().AddServer<engine::AdScreen>(AdsMode::Test, true);
  std::vector<std::string> heard;
  // Returns whether the screen took the video. The callbacks write to heard, where the flag given
  // to onClosed tells a video watched to its end from one closed early.
  const auto play = [&] {
    return screen.PlayVideo({.network = "Zobu",
                             .placement = "video",
                             .owner = nullptr,
                             .onFinished = [&] { heard.push_back("finished"); },
                             .onClosed = [&](bool finished) { heard.push_back(finished ? "closed" : "skipped"); }});
  };
  ASSERT_TRUE(play());
  // A second video is refused while one is up, and its callbacks stay silent: heard ends with
  // three entries, not more.
  EXPECT_FALSE(play());
  Seconds(4.9);
  EXPECT_GT(screen.videoRemaining(), 0.0);
  // 4.9 s and 0.2 s put the end of the countdown between frames 294 and 306. The end only calls
  // onFinished; the video stays up until CloseVideo.
  Seconds(0.2);
  EXPECT_EQ(screen.videoRemaining(), 0.0);
  screen.CloseVideo();
  ASSERT_TRUE(play());
  // Closed before a single frame has run, so onFinished is not called and onClosed gets false.
  screen.CloseVideo();
  EXPECT_EQ(heard, (std::vector<std::string>{"finished", "closed", "skipped"}));
  // Three calls to play but two lines, since the refused one is not logged as shown.
  EXPECT_EQ(log_.Count("ads: show Zobu video"), 2u);
  EXPECT_EQ(log_.Count("ads: closed Zobu video"), 2u);

  engine::AdScreen& instant = engine().AddServer<engine::AdScreen>(AdsMode::Instant, true);
  heard.clear();
  ASSERT_TRUE(
      instant.PlayVideo({.network = "Admob",
                         .placement = "REWARDED_VIDEO",
                         .owner = nullptr,
                         .onFinished = [&] { heard.push_back("finished"); },
                         .onClosed = [&](bool finished) { heard.push_back(finished ? "closed" : "skipped"); }}));
  instant.ReadInput();  // the same frame: still up
  EXPECT_TRUE(instant.video());
  Frames(1);
  EXPECT_FALSE(instant.video());
  EXPECT_EQ(heard, (std::vector<std::string>{"finished", "closed"}));
}

TEST_F(StandInsTest, AnalyticsAppendsOneLinePerEventAndAFailedWriteIsSaidOnce) {
  // The sink has to be registered first: the static calls below carry no reference to it, yet
  // their events must reach its file.
  engine::AnalyticsFile& sink = engine().AddServer<engine::AnalyticsFile>();
  engine::Analytics::CustomEvent("Mode 1");
  engine::Analytics::CustomEvent("Mode \"4\"");
  std::istringstream lines(Read("analytics.jsonl"));
  std::string line;
  std::vector<engine::Json> events;
  while (std::getline(lines, line)) events.push_back(engine::Json::parse(line));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].begin().key(), "event");
  EXPECT_EQ(events[0]["event"], "Mode 1");
  EXPECT_EQ(events[1]["event"], "Mode \"4\"");
  const auto at = engine::ParseUtc(events[0]["time"].get<std::string>());
  ASSERT_TRUE(at);
  // The difference is taken without its sign, and five seconds leave room for a slow machine.
  EXPECT_LT(std::chrono::abs(engine::WallClock::now() - *at), std::chrono::seconds(5));

  // A directory of the same name makes opening the file for writing fail, without relying on
  // permissions, which some accounts override.
  std::filesystem::remove(dataFolder() / "analytics.jsonl");
  std::filesystem::create_directory(dataFolder() / "analytics.jsonl");  // no file can be written there
  sink.CustomEvent("Mode 2");
  sink.CustomEvent("Mode 3");
  // Two events failed to be written, but only the first failure is logged.
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(log_.Count("analytics.jsonl"), 1u);
}

TEST_F(StandInsTest, ADamagedNotificationsFileIsSaidAndCountsAsEmpty) {
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  };
  // Each text is refused for a different reason: syntax, the outermost type, a missing field, a
  // field of the wrong type, a time without its Z, and depth. The message must name the entry, as
  // in [0].title, where there is one to name.
  const Case cases[] = {
      {"not JSON", "tomorrow", "notifications.json: parse error"},
      {"not an array", R"({"title": "Dark Sums"})", "not a JSON array"},
      {"a field missing", R"([{"title": "Dark Sums", "fireAt": "2001-01-01T00:00:00Z"}])",
       "notifications.json: [0]: key 'text' not found"},
      {"a title that is no text", R"([{"title": 7, "text": "", "fireAt": "2001-01-01T00:00:00Z"}])",
       "notifications.json: [0].title: type must be string"},
      {"a local time", R"([{"title": "Dark Sums", "text": "", "fireAt": "2001-01-01 00:00:00"}])", "fireAt"},
      {"nested 60,000 deep", std::string(60000, '[') + std::string(60000, ']'), "nests deeper than 64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read again.
    std::ofstream(dataFolder() / "notifications.json") << c.text;
    // Cleared for each case, so that the single warning counted below belongs to this text.
    log_.Clear();
    engine::NotificationFile notifications;
    EXPECT_TRUE(notifications.pending().empty());
    EXPECT_TRUE(notifications.TakeDelivered().empty());
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log_.Contains(c.says)) << log_.lines().back().text;
    notifications.Schedule({.title = "Dark Sums", .text = "Back soon", .delay = std::chrono::minutes(1)});
    // Scheduling replaces the damaged text with a valid array that holds just the new entry.
    EXPECT_EQ(engine::Json::parse(Read("notifications.json")).size(), 1u);
  }
}

// 2024 is a leap year and 2023 is not, so 29 February parses for one and fails for the other. The
// rest of the bad list covers hour 24, a missing Z, a one-digit month, an offset, a leading space
// and empty text; parsing is strict and repairs none of them.
TEST(UtcTime, ReadsBackWhatItWritesAndNothingElse) {
  const auto moment = engine::ParseUtc("2024-02-29T23:59:59Z");
  ASSERT_TRUE(moment);
  EXPECT_EQ(engine::FormatUtc(*moment), "2024-02-29T23:59:59Z");
  for (const char* bad : {"2023-02-29T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:00:00", "2024-1-01T00:00:00Z",
                          "2024-01-01T00:00:00+01", " 2024-01-01T00:00:00Z", ""})
    EXPECT_FALSE(engine::ParseUtc(bad)) << bad;
}

TEST_F(StandInsTest, HeadlessAnAddressIsOnlySaid) {
  engine::Url::Open("https://play.google.com/store/apps/details?id=com.darksums.game");
  // Exactly one line: the address is logged as given and nothing else is reported.
  EXPECT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].text, "url: https://play.google.com/store/apps/details?id=com.darksums.game");
}

}  // namespace
