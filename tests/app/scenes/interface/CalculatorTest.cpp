// The quest controller on its real screen: typing on the keypad, the marks, counting books per
// mode, victory and the level record, the countdown, and the offers after a catch or a time-out.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "framework/services/SocialManager.h"
#include "support/QuestScreen.h"

namespace {

using Pelk::AudioList;

class CalculatorTest : public testsupport::QuestScreen {
 protected:
  // What each mark shows: ' ' nothing, 'v' right, 'x' wrong.
  std::string Marks() {
    std::string marks;
    for (const auto& mark : calculator().checkMarks)
      marks += mark->correct->activeSelf() ? 'v' : (mark->wrong->activeSelf() ? 'x' : ' ');
    return marks;
  }
  void Mode(bool story, bool level, bool timer) {
    Calculator::isStoryMode = story;
    Calculator::isLevel = level;
    Calculator::isUseTimer = timer;
    calculator().Reload();
  }

  engine::LogCapture log_;
};

TEST_F(CalculatorTest, TypingFollowsTheKeypadRules) {
  struct Case {
    std::vector<const char*> keys;
    const char* shown;
  };
  const Case cases[] = {
      {{"KeyMinus", "Key1", "Key2", "Key3", "Key4"}, "-1234"},
      {{"KeyMinus", "Key1", "Key2", "Key3", "Key4", "Key5"}, "-1234"},  // five characters at most
      {{"Key9", "Key8", "Key7", "Key6", "Key5", "Key4"}, "98765"},
      {{"Key1", "KeyMinus"}, "1"},  // a minus only leads
      {{"KeyMinus", "KeyMinus", "Key0"}, "-0"},
      {{"Key4", "Key2", "KeyClear"}, ""},
      {{"Key4", "KeyClear", "Key7"}, "7"},
  };
  calculator().OpenQuest();
  EXPECT_EQ(Text("Question"), "2 + 3 = ?");
  for (const Case& c : cases) {
    Press("KeyClear");
    for (const char* key : c.keys) Press(key);
    EXPECT_EQ(Typed(), c.shown) << c.keys.size() << " keys";
    EXPECT_EQ(calculator().answer(), c.shown);
  }
}

TEST_F(CalculatorTest, AnEmptyAnswerSubmitsNothing) {
  calculator().OpenQuest();
  const std::size_t played = sounds_.played();
  Press("KeySubmit");
  EXPECT_EQ(Marks(), "   ");
  EXPECT_EQ(sounds_.played(), played);
  Submit(kRight);
  EXPECT_EQ(Marks(), "v  ") << "still the first question";
}

TEST_F(CalculatorTest, AnAnswerMustBeTypedExactlyAndSoundsItsMark) {
  testsupport::EffectSounds success({AudioList::Success});
  calculator().OpenQuest();
  Submit("05");
  EXPECT_EQ(Marks(), "x  ");
  EXPECT_EQ(success.played(), 0u);
  Submit(kRight);
  EXPECT_EQ(Marks(), "xv ");
  EXPECT_EQ(success.played(), 1u);
  EXPECT_EQ(Typed(), "") << "the next question starts empty";
}

TEST_F(CalculatorTest, MarksStayWithinABookAndClearForTheNext) {
  calculator().OpenQuest();
  Submit(kRight);
  Submit("6");
  Submit(kRight);
  EXPECT_EQ(Marks(), "vxv");
  // The screen holds the marks for a second, deaf to the keys, then closes.
  Press("KeyClear");
  Press("Key1");
  EXPECT_EQ(Typed(), kRight);
  Seconds(0.9);
  EXPECT_TRUE(Shown("Calculator"));
  Seconds(0.2);
  EXPECT_FALSE(Shown("Calculator"));
  calculator().OpenQuest();
  EXPECT_EQ(Marks(), "   ");
}

TEST_F(CalculatorTest, ABookCountsPerMode) {
  struct Case {
    bool story, level;
    bool right;
    const char* counter;
  };
  const Case cases[] = {
      {true, false, false, "1/8"},  // story: every book counts
      {false, false, false, "0"},   // free: only a faultless one
      {false, false, true, "1"},
      {true, true, false, "1/1"},  // level, with a fresh record
  };
  for (const Case& c : cases) {
    Mode(c.story, c.level, false);
    EXPECT_EQ(Shown("Level"), c.level) << "the level text belongs to level mode";
    AnswerBook(c.right);
    EXPECT_EQ(Text("Book Counter"), c.counter);
    Seconds(1.1);
  }
}

TEST_F(CalculatorTest, TheFreeModesStopCountingAtEightWithoutAVictory) {
  Mode(false, false, false);
  ASSERT_TRUE(items().IsFullItem());
  calculator().currentBook(7);
  AnswerBook(true);
  Seconds(1.1);
  AnswerBook(true);
  EXPECT_EQ(Text("Book Counter"), "8");
  EXPECT_EQ(calculator().currentBook(), 8);
  EXPECT_FALSE(Shown("Victory"));
  EXPECT_EQ(engine::Time::scale(), 1.0f);
}

TEST_F(CalculatorTest, AnAdFollowsEachBookButTheOneThatReachesTheTarget) {
  Mode(true, false, false);
  calculator().currentBook(6);
  AnswerBook(false);
  Seconds(0.95);
  EXPECT_EQ(ads(), 0);
  Seconds(0.1);
  EXPECT_EQ(ads(), 1);
  EXPECT_FALSE(Shown("Calculator"));

  // The eighth book wins at once; the clock stops, and the screen still closes a second later.
  AnswerBook(false);
  EXPECT_EQ(Text("Book Counter"), "8/8");
  EXPECT_TRUE(Shown("Victory"));
  EXPECT_EQ(engine::Time::scale(), 0.0f);
  Seconds(0.9);
  EXPECT_TRUE(Shown("Calculator"));
  Seconds(0.2);
  EXPECT_FALSE(Shown("Calculator"));
  EXPECT_EQ(ads(), 1) << "no ad over the winning book";
}

TEST_F(CalculatorTest, ALevelVictoryMovesTheRecordOnOnceAGame) {
  MakeMap(3);
  engine::Random::Seed(7);
  Pelk::SocialManager::Data::_instance = std::make_shared<Pelk::SocialManager::Data>();
  Pelk::SocialManager& social = engine::CreateObject("Social").AddComponent<Pelk::SocialManager>();
  social.rating = &engine::CreateObject("Rating");
  social.rating->SetActive(false);

  Mode(true, true, false);
  EXPECT_EQ(Text("Level"), "LEVEL 1");
  EXPECT_TRUE(Shown("Level"));
  EXPECT_EQ(calculator().targetBook(), 1);
  AnswerBook(false);
  EXPECT_TRUE(Shown("Victory"));
  const Calculator::Data& record = Calculator::Data::instance();
  EXPECT_EQ(record.level, 1);
  const int target = record.book;
  EXPECT_TRUE(target == 2 || target == 3) << target;
  EXPECT_NE(record.lastSafeZone, 0);
  const int start = record.lastSafeZone;
  EXPECT_EQ(log_.Count("Increase book: " + std::to_string(target - 1)), 1u);

  // Books taken while the panel is up reach the new target, with the item it needs, and win
  // nothing more.
  items().AddItem({app::scenes::ItemIcons::Key()});
  for (int book = 1; book < target; ++book) {
    Seconds(1.1);
    AnswerBook(false);
  }
  EXPECT_EQ(calculator().currentBook(), target);
  EXPECT_EQ(record.level, 1);
  EXPECT_EQ(record.book, target);
  EXPECT_EQ(record.lastSafeZone, start);
  EXPECT_EQ(log_.Count("Increase book: "), 1u);

  // The next level: the level text moves on, a rating is asked for, and its victory counts.
  Seconds(1.1);
  Mode(true, true, false);
  EXPECT_EQ(Text("Level"), "LEVEL 2");
  EXPECT_TRUE(social.rating->activeSelf());
  for (int book = 0; book < target; ++book) {
    Seconds(1.1);
    AnswerBook(false);
  }
  EXPECT_EQ(record.level, 2);
  EXPECT_EQ(log_.Count("Increase book: "), 2u);
}

TEST_F(CalculatorTest, ALevelVictoryAddsOneOrTwoBooksToTheTarget) {
  MakeMap(3);
  Calculator::isStoryMode = Calculator::isLevel = true;
  std::set<int> targets;
  for (int game = 0; game < 20; ++game) {
    Calculator::Data::_instance = std::make_shared<Calculator::Data>();
    calculator().Reload();
    calculator().Victory();
    targets.insert(Calculator::Data::instance().book);
  }
  EXPECT_EQ(targets, (std::set<int>{2, 3}));
}

TEST_F(CalculatorTest, ALevelVictoryOnAMapOfOneSpawnPointKeepsTheStart) {
  MakeMap(1);
  Calculator::Data::instance().lastSafeZone = 0;
  Mode(true, true, false);
  AnswerBook(false);
  EXPECT_TRUE(Shown("Victory"));
  EXPECT_EQ(Calculator::Data::instance().level, 1);
  EXPECT_EQ(Calculator::Data::instance().lastSafeZone, 0);
  EXPECT_EQ(log_.Count("the map has fewer than two spawn points, so the next level starts at spawn point 0 again"), 1u);
}

TEST_F(CalculatorTest, TheCountdownTicksEachSecondAndRunsOutIntoTheOffer) {
  Mode(false, false, true);
  // The frames, counted from the question's opening, at which ticks of one kind sound.
  int frame = 0, offered = -1;
  const auto ticks = [&](AudioList key, int until) {
    testsupport::EffectSounds sounds({key});
    std::vector<int> frames;
    for (; frame <= until; ++frame) {
      if (frame == 0)
        calculator().OpenQuest();
      else
        Frames(1);
      for (std::size_t n = frames.size(); n < sounds.played(); ++n) frames.push_back(frame);
      if (offered < 0 && Shown("OutOfTime")) offered = frame;
    }
    return frames;
  };
  const auto everySecond = [](const std::vector<int>& frames, std::size_t from) {
    for (std::size_t i = from; i < frames.size(); ++i)
      if (frames[i] - frames[i - 1] < 59 || frames[i] - frames[i - 1] > 61) return false;
    return true;
  };

  // 30 as the question opens, 29 at once, then each whole second down to 3: the normal tick.
  const std::vector<int> normal = ticks(AudioList::TimerNormal, 1600);
  ASSERT_EQ(normal.size(), 28u);
  EXPECT_EQ(normal[0], 0);
  EXPECT_EQ(normal[1], 1);
  EXPECT_TRUE(everySecond(normal, 2));
  EXPECT_TRUE(Shown("Timer"));
  EXPECT_EQ(Text("Counter"), "3");
  EXPECT_FALSE(Shown("OutOfTime"));

  // 2, 1 and 0 tick fast, and so does the step below 0, which opens the offer and stops.
  const std::vector<int> fast = ticks(AudioList::TimerFast, 32 * 60);
  ASSERT_EQ(fast.size(), 4u);
  EXPECT_GT(fast[0] - normal.back(), 58);
  EXPECT_TRUE(everySecond({fast.begin(), fast.begin() + 3}, 1));
  EXPECT_LE(fast[3] - fast[2], 61);
  EXPECT_EQ(offered, fast[3]);
  EXPECT_EQ(Text("Counter"), "0") << "never -0";
  EXPECT_TRUE(Shown("Calculator"));
}

TEST_F(CalculatorTest, MoreTimeRefillsTheCountdownWithoutATickAndKeepsTheQuestion) {
  Mode(false, false, true);
  calculator().OpenQuest();
  Press("Key1");
  Press("Key2");
  Seconds(31);
  ASSERT_TRUE(Shown("OutOfTime"));

  testsupport::EffectSounds sounds;
  calculator().ReviveOutOfTime();
  EXPECT_EQ(ads(), 1);
  EXPECT_FALSE(Shown("OutOfTime"));
  EXPECT_EQ(Text("Counter"), "30");
  EXPECT_EQ(Typed(), "12");
  EXPECT_EQ(Text("Question"), "2 + 3 = ?");
  Seconds(29.2);
  EXPECT_EQ(Text("Counter"), "1");
  EXPECT_EQ(sounds.played(), 0u) << "no whole second lies below the lowest reached before";
}

TEST_F(CalculatorTest, AGiveUpSkipsTheNextReviveOfferAndTheOneAfterOffersItAgain) {
  blood().alpha(1.0f);
  calculator().currentBook(3);
  items().AddItem({app::scenes::ItemIcons::Key()});

  calculator().ShowAdsOrRevive();  // the first catch
  EXPECT_TRUE(Shown("Revive"));
  EXPECT_EQ(ads(), 0);

  calculator().NoRevive();  // giving up
  EXPECT_EQ(Calculator::adCount, 1);
  EXPECT_FALSE(Shown("Revive"));
  EXPECT_EQ(blood().alpha(), 0.0f);
  EXPECT_EQ(Text("Book Counter"), "0");
  EXPECT_EQ(items().itemSlots[0]->itemData.render, nullptr);
  Frames(1);
  EXPECT_EQ(loads(), 1);

  calculator().ShowAdsOrRevive();  // the next catch restarts at once, with an ad
  EXPECT_FALSE(Shown("Revive"));
  EXPECT_EQ(ads(), 1);
  EXPECT_EQ(Calculator::adCount, 0);
  Frames(1);
  EXPECT_EQ(loads(), 2);

  calculator().ShowAdsOrRevive();  // and the one after that offers the revive again
  EXPECT_TRUE(Shown("Revive"));
  EXPECT_EQ(ads(), 1);
}

TEST_F(CalculatorTest, GivingUpOnTheTimeShowsAnAdOnlyAfterAnEarlierGiveUp) {
  Mode(false, false, true);
  calculator().OpenQuest();
  Seconds(31);
  calculator().NoReviveOutOfTime();
  EXPECT_EQ(ads(), 0);
  EXPECT_EQ(Calculator::adCount, 1);
  EXPECT_FALSE(Shown("OutOfTime"));
  EXPECT_FALSE(Shown("Calculator"));

  calculator().OpenQuest();
  Seconds(31);
  calculator().NoReviveOutOfTime();
  EXPECT_EQ(ads(), 1);
  EXPECT_EQ(Calculator::adCount, 1);
}

TEST_F(CalculatorTest, AModeChoiceClosesTheScreensAndTheNextBookStartsAtItsFirstQuestion) {
  calculator().OpenQuest();
  Submit(kRight);
  calculator().revive->SetActive(true);
  calculator().outOfTime->SetActive(true);
  Mode(true, false, false);
  EXPECT_FALSE(Shown("Calculator"));
  EXPECT_FALSE(Shown("Revive"));
  EXPECT_FALSE(Shown("OutOfTime"));
  AnswerBook(true);
  EXPECT_EQ(Marks(), "vvv");
  EXPECT_EQ(Text("Book Counter"), "1/8") << "the book was whole";

  // A choice during the last second of a book: its close and its ad are dropped with it.
  Mode(true, false, false);
  calculator().OpenQuest();
  Seconds(1.1);
  EXPECT_TRUE(Shown("Calculator"));
  EXPECT_EQ(ads(), 0);
  Submit(kRight);
  EXPECT_EQ(Marks(), "v  ");
}

}  // namespace
