// The rating prompt's flags across a save and a reopen, its buttons, and the return reminder
// kept in notifications.json across background and foreground.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/services/NotificationFile.h"
#include "framework/services/NotificationToast.h"
#include "framework/services/SocialManager.h"
#include "support/RecordStoreFixture.h"

namespace {

using Pelk::SocialManager;
using Data = SocialManager::Data;

constexpr const char* kStorePage = "url: https://play.google.com/store/apps/details?id=com.darksums.game";

class SocialManagerTest : public testsupport::RecordStoreFixture {
 protected:
  // The record's instance is static, so it is dropped here and the flags are read from this test's
  // own folder. The panel starts hidden, so finding it active later is the work of RequestRating.
  SocialManagerTest() {
    Data::_instance.reset();
    engine::SceneObject& object = engine::CreateObject("Social Manager");
    social_ = &object.AddComponent<SocialManager>();
    social_->notificationTitle = "Dark Sums";
    social_->notificationContent = "Grandma is waiting.";
    panel_ = &engine::CreateObject("Rating", &object);
    panel_->SetActive(false);
    social_->rating = panel_;
  }
  // Leaves no flags in memory for the test that follows.
  ~SocialManagerTest() override { Data::_instance.reset(); }

  // Reads the disk at each call, so it shows what was written and not what the service holds in
  // memory.
  engine::Json NotificationsFile() const {
    return engine::Json::parse(testsupport::ReadFileBytes(dataFolder() / "notifications.json"));
  }

  engine::NotificationFile& notifications_ = engine().AddServer<engine::NotificationFile>();
  SocialManager* social_ = nullptr;
  engine::SceneObject* panel_ = nullptr;
};

TEST_F(SocialManagerTest, ThePromptShowsOnceAnInstallationAcrossASaveAndAReopen) {
  social_->RequestRating();
  EXPECT_TRUE(panel_->activeSelf());
  EXPECT_EQ(engine::Time::scale(), 0.0f);
  social_->DoCloseRating();
  EXPECT_FALSE(panel_->activeSelf());
  EXPECT_EQ(engine::Time::scale(), 1.0f);
  EXPECT_FALSE(Data::instance().isUserRated);
  // Without this save the flag that RequestRating set would be lost with the instance dropped
  // below.
  Data::Save();

  Data::_instance.reset();  // the next run reads the file
  social_->RequestRating();
  EXPECT_FALSE(panel_->activeSelf());
  EXPECT_EQ(engine::Time::scale(), 1.0f);
  // Either flag turns the prompt away with this same line. Here only isRequestedRating is set,
  // because the player closed the panel without rating.
  EXPECT_EQ(log_.Count("User is rated, not showing again."), 1u);
  EXPECT_TRUE(Data::instance().isRequestedRating);
  EXPECT_FALSE(Data::instance().isUserRated);
}

TEST_F(SocialManagerTest, RatingOpensTheStorePageAndRemembersIt) {
  social_->UIRating();  // the page, with the panel hidden: nothing else changes
  EXPECT_EQ(log_.Count(kStorePage), 1u);
  EXPECT_FALSE(Data::instance().isRequestedRating);
  EXPECT_FALSE(Data::instance().isUserRated);

  // Clears both flags first, since either one would keep RequestRating from opening the panel.
  // Then it runs one way of rating and checks that the panel is gone, the clock runs again and the
  // rating is remembered.
  const auto rateWith = [&](const std::function<void()>& rate) {
    Data::instance().isRequestedRating = Data::instance().isUserRated = false;
    social_->RequestRating();
    rate();
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    EXPECT_TRUE(Data::instance().isUserRated);
  };
  rateWith([&] { social_->DoRating(); });
  rateWith([&] { social_->DoMenuRating(); });
  // One opening came from UIRating and one from each of the two rateWith calls.
  EXPECT_EQ(log_.Count(kStorePage), 3u);
  Data::Save();
  Data::_instance.reset();
  EXPECT_TRUE(Data::instance().isUserRated);
}

TEST_F(SocialManagerTest, ARatingFromTheMainMenusStarKeepsThePromptAwayThoughItNeverShowed) {
  social_->DoMenuRating();  // the star, with the prompt never asked for
  EXPECT_TRUE(Data::instance().isUserRated);
  EXPECT_FALSE(Data::instance().isRequestedRating);
  social_->RequestRating();  // the first entry into level mode at level 1
  EXPECT_FALSE(panel_->activeSelf());
  // A refused prompt has to leave the clock running, as no panel is there whose buttons could
  // start it again.
  EXPECT_EQ(engine::Time::scale(), 1.0f);
  EXPECT_EQ(log_.Count("User is rated, not showing again."), 1u);
}

TEST_F(SocialManagerTest, EachTripToTheBackgroundLeavesOneFreshReminderAndComingBackCancelsIt) {
  // The reminder was stamped a little before this reading of the clock, so it may fall up to 5 s
  // short of the expected time but not beyond it. Set at 12:00:00 and checked at 12:00:01, a
  // reminder 23 hours ahead is due at 11:00:00 against an expected 11:00:01.
  const auto within = [](engine::WallClock::time_point at, std::chrono::minutes ahead) {
    const auto expected = engine::WallClock::now() + ahead;
    return at > expected - std::chrono::seconds(5) && at <= expected;
  };
  engine().Pause(true);
  ASSERT_EQ(notifications_.pending().size(), 1u);
  EXPECT_TRUE(within(notifications_.pending()[0].fireAt, std::chrono::hours(23)));
  const engine::Json file = NotificationsFile();
  ASSERT_EQ(file.size(), 1u);
  EXPECT_EQ(file[0]["title"], "Dark Sums");
  EXPECT_EQ(file[0]["text"], "Grandma is waiting.");
  // The file keeps whole seconds, so the fraction of fireAt is cut off before the two are
  // compared.
  EXPECT_EQ(engine::ParseUtc(file[0]["fireAt"].get<std::string>()),
            std::chrono::time_point_cast<std::chrono::seconds>(notifications_.pending()[0].fireAt));
  EXPECT_EQ(log_.Count("Notification start: 23:00:00"), 1u);

  engine().Pause(false);
  EXPECT_TRUE(notifications_.pending().empty());
  // The file stays and holds an empty list, so a later start finds no stale reminder in it.
  EXPECT_EQ(NotificationsFile(), engine::Json::array());
  EXPECT_EQ(log_.Count("Cancel all notifications"), 1u);

  // The second trip must again give one reminder, not two, in memory and on disk alike.
  engine().Pause(true);
  ASSERT_EQ(notifications_.pending().size(), 1u);
  EXPECT_EQ(NotificationsFile().size(), 1u);
}

class NotificationToastTest : public testsupport::EngineFixture {
 protected:
  engine::LogCapture log_;
};

TEST_F(NotificationToastTest, ANotificationDueWhileAwayIsAToastAtTheNextStartAndLeavesTheFile) {
  const auto file = dataFolder() / "notifications.json";
  // The dates lie far to either side of the present, so the result does not hang on the day the
  // test runs.
  testsupport::WriteFileBytes(file, R"([
      {"title": "Later", "text": "Not yet.", "fireAt": "2200-01-01T00:00:00Z"},
      {"title": "Dark Sums", "text": "Grandma is waiting.", "fireAt": "2001-01-01T00:00:00Z"}])");
  // Adding the service reads the file, takes out what is due and writes the rest back, all before
  // a toast exists. The component added later still shows the due one, so it is kept in memory
  // until then.
  engine().AddServer<engine::NotificationFile>();  // the next start
  const engine::Json left = engine::Json::parse(testsupport::ReadFileBytes(file));
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]["title"], "Later");
  EXPECT_EQ(log_.Count("notification: Dark Sums"), 1u);

  engine::CreateObject("Notifications").AddComponent<Pelk::NotificationToast>();
  Frames(1);
  engine::SceneObject* toast = engine::FindByName("NotificationToast");
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->activeInHierarchy());
  EXPECT_EQ(toast->GetComponentsInChildren<engine::Text>()[0]->text, "Dark Sums");
  // Four seconds at 60 frames each, and one frame more to be past the end.
  Frames(4 * 60 + 1);
  EXPECT_FALSE(toast->activeInHierarchy());
}

TEST_F(NotificationToastTest, AReminderLongerThanAToastShowsIsCutToItsFirstCharactersSaidOnce) {
  using Pelk::NotificationToast;
  // The title is exactly at its limit of 48 and the text one short of 140, so each case can land
  // on a limit or step over it. One more letter makes 140 and passes whole; two accented ones make
  // 141 and the last is dropped.
  const std::string title(NotificationToast::kTitleLength, 'T'), text(NotificationToast::kTextLength - 1, 't');
  struct Case {
    std::string title, text;
    std::string shownTitle, shownText;
    bool cut;
  };
  const Case cases[] = {
      {title, text + "e", title, text + "e", false},
      {title + "T", text, title, text, true},
      {title, text + "éé", title, text + "é", true},  // two bytes a character: never cut in two
      {std::string(100000, 'x'), std::string(1 << 20, 'y'), std::string(title.size(), 'x'),
       std::string(text.size() + 1, 'y'), true},
  };
  engine::Json due = engine::Json::array();
  // Each case gets a day of its own, from the 1st to the 4th, which fixes the order of the toasts.
  // The single digit in the date holds for at most nine cases.
  for (std::size_t i = 0; i < std::size(cases); ++i)  // shown in the order they came due
    due.push_back({{"title", cases[i].title}, {"text", cases[i].text}, {"fireAt", "2001-01-0" + std::to_string(i + 1) + "T00:00:00Z"}});
  testsupport::WriteFileBytes(dataFolder() / "notifications.json", due.dump());
  engine().AddServer<engine::NotificationFile>();  // the next start
  engine::CreateObject("Notifications").AddComponent<NotificationToast>();
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title.size());
    log_.Clear();
    // One frame brings up the first toast, and each further 240 frames the next, so the cases are
    // looked at on frames 1, 241, 481 and 721.
    Frames(first ? 1 : 4 * 60);  // each toast stays 4 s
    first = false;
    const auto texts = engine::FindByName("NotificationToast")->GetComponentsInChildren<engine::Text>();
    EXPECT_EQ(texts.at(0)->text, c.shownTitle);
    EXPECT_EQ(texts.at(1)->text, c.shownText);
    // The last case has both its title and its text cut and still gives one warning. Clearing the
    // log in each round keeps the cases apart.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), c.cut ? 1u : 0u);
    EXPECT_EQ(log_.Count("is cut to the 48 and 140 a toast shows"), c.cut ? 1u : 0u);
  }
}

}  // namespace
