// The bot's own decisions: the sums it gets wrong on purpose, the place it heads for, where it
// knows Grandma to be, and the line it ends with.
#include <gtest/gtest.h>

#include <map>

#include "app/autoplay/AutoplayReport.h"
#include "app/autoplay/Choices.h"

namespace {

using app::autoplay::AnswersWrongly;
using app::autoplay::GrandmaMemory;
using app::autoplay::PlaceMemory;
using engine::Vec3;
using Kind = PlaceMemory::Kind;

TEST(AutoplayChoices, ExactlyOneSumInEveryTenIsWrongAtAPlaceTheSeedPicks) {
  std::map<std::int64_t, std::int32_t> placeOfSeed;
  // Zero, a negative and the largest 32-bit value are among the seeds. For -3 the place must be 7,
  // since C++ gives -3 % 10 as -3, which no sum's place could equal.
  for (const std::int32_t seed : {1, 0, 7, -3, 1207, 2147483647}) {
    SCOPED_TRACE(seed);
    std::int64_t place = -1;
    for (std::int64_t ten = 0; ten < 5; ++ten) {
      int wrong = 0;
      for (std::int64_t sum = ten * 10; sum < ten * 10 + 10; ++sum)
        if (AnswersWrongly(seed, sum)) {
          ++wrong;
          // The first ten fixes the place, and the four later tens must repeat it.
          if (ten == 0) place = sum;
          EXPECT_EQ(sum % 10, place);
        }
      EXPECT_EQ(wrong, 1);
    }
    // Keyed by place, so seeds that share one collapse into a single entry.
    placeOfSeed[place] = seed;
  }
  EXPECT_TRUE(AnswersWrongly(1, 1));
  // Seeds 1 and 0 pick places 1 and 0; 7, -3, 1207 and 2147483647 all pick 7.
  EXPECT_EQ(placeOfSeed.size(), 3u);
}

TEST(AutoplayChoices, TheNearestWantedPlaceIsByTheWalkAndSkipsWhatCannotBeReached) {
  PlaceMemory memory;
  memory.Remember(Kind::Book, {1.0f, 0.0f, 0.0f});  // behind a wall: no way there
  memory.Remember(Kind::Book, {5.0f, 0.0f, 0.0f});  // a long way round
  memory.Remember(Kind::Book, {9.0f, 0.0f, 0.0f});
  memory.Remember(Kind::Item, {2.0f, 0.0f, 0.0f});
  // Walk lengths are keyed by x alone, so each place needs its own x; an empty length means no way
  // there.
  const std::map<float, std::optional<float>> walks = {
      {1.0f, std::nullopt}, {5.0f, 20.0f}, {9.0f, 12.0f}, {2.0f, 3.0f}};
  const auto walk = [&](Vec3 at) { return walks.at(at.x); };
  const auto books = [](Kind kind) { return kind == Kind::Book; };
  const auto anything = [](Kind) { return true; };

  // In a straight line the books at 1 and 5 are nearer, but the first has no way and the second
  // takes 20 against 12.
  EXPECT_EQ(memory.Nearest(books, walk)->at.x, 9.0f);
  EXPECT_EQ(memory.Nearest(anything, walk)->kind, Kind::Item);
  // Forgetting goes by nearness, not equality: this point is about 0.14 from the book at 9. The
  // book at 5 is then the only one that can be reached.
  memory.Forget({9.1f, 0.0f, 0.1f});
  EXPECT_EQ(memory.Nearest(books, walk)->at.x, 5.0f);
  EXPECT_FALSE(memory.Nearest([](Kind) { return false; }, walk));
}

TEST(AutoplayChoices, APlaceSeenAgainIsRememberedOnce) {
  PlaceMemory memory;
  memory.Remember(Kind::Book, {3.0f, 1.0f, 2.0f});
  // About 0.14 from the first, so it counts as the same book; the next, 0.5 away, is a place of
  // its own.
  memory.Remember(Kind::Book, {3.1f, 1.0f, 2.1f});
  memory.Remember(Kind::Book, {3.5f, 1.0f, 2.0f});
  EXPECT_EQ(memory.places().size(), 2u);
}

TEST(AutoplayChoices, GrandmaIsKnownWhereLastHeardOrSeenForAWhileOnly) {
  GrandmaMemory memory;
  EXPECT_FALSE(memory.Remembered(0.0));
  memory.Noticed({1.0f, 0.0f, 2.0f}, 10.0);
  // The later notice replaces both the position and the time that the memory runs from.
  memory.Noticed({4.0f, 0.0f, 2.0f}, 12.0);
  // The limit itself still counts as remembered; a tenth of a second past it does not.
  const struct {
    double time;
    std::optional<float> x;
  } cases[] = {{12.0, 4.0f}, {12.0 + GrandmaMemory::kRemembered, 4.0f}, {12.1 + GrandmaMemory::kRemembered, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    const std::optional<Vec3> at = memory.Remembered(c.time);
    ASSERT_EQ(at.has_value(), c.x.has_value());
    if (at) {
      EXPECT_EQ(at->x, *c.x);
    }
  }
  memory.Forget();
  // At 12.0 the place would still be known, so only Forget can have cleared it.
  EXPECT_FALSE(memory.Remembered(12.0));
}

TEST(AutoplayChoices, TheLineHasEveryFieldInOrder) {
  app::autoplay::AutoplayReport report;
  report.mode = app::autoplay::AutoplayMode::Level;
  report.seed = -4;
  report.frames = 12345;
  report.books = 2;
  report.target = 3;
  report.items = 1;
  // Four catches but two times in caughtAt: the line prints counts and lists as they are set and
  // derives neither from the other.
  report.catches = 4;
  report.revives = 3;
  report.adsShown = 6;
  report.gameSeconds = 98.765;
  report.victory = true;
  report.hides = 2;
  report.caughtAt = {30.5, 61.25};
  report.upAt = {33.0};
  // Times are written with two decimals, so 98.765 becomes 98.77 and 30.5 becomes 30.50. The
  // page's closing time was not set, hence null until it is given below.
  EXPECT_EQ(report.JsonLine(),
            R"({"mode":"level","seed":-4,"frames":12345,"books":2,"target":3,"items":1,"catches":4,"revives":3,)"
            R"("adsShown":6,"gameSeconds":98.77,"victory":true,"hides":2,"pageClosed":null,"caught":[30.50,61.25],)"
            R"("up":[33.00]})");
  report.pageClosedAt = 2.5;
  EXPECT_NE(report.JsonLine().find(R"("pageClosed":2.50,)"), std::string::npos);
  report.mode = app::autoplay::AutoplayMode::Timer;
  report.victory = false;
  EXPECT_NE(report.JsonLine().find(R"("mode":"timer")"), std::string::npos);
  EXPECT_NE(report.JsonLine().find(R"("victory":false,)"), std::string::npos);
}

}  // namespace
