// Books: using one opens the calculator and hides it until it comes back on the real clock, and
// the spawners place the books and the items at points of their own.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/gameplay/Book.h"
#include "game/gameplay/BookManager.h"
#include "game/gameplay/Item.h"
#include "game/gameplay/ItemSpawnManager.h"
#include "game/gameplay/Player.h"
#include "support/QuestScreen.h"

namespace {

// These tests drive real Book, BookManager and ItemSpawnManager components on the quest screen and
// judge them by what can be seen: active flags, positions, sounds and log lines. The first two use
// books made by hand, with and without a Player in the scene, to follow one from its use to its
// return. The others fill the managers with templates and marker points, step a frame or call the
// spawner directly, then count where the copies stand. Book points lie at z 0 and item points at z
// 5, so a copy's position tells which list it was drawn from.
class BookTest : public testsupport::QuestScreen {
 protected:
  // The object is moved before the component is added, so whatever the book reads on being added
  // already sees its final place.
  Book& MakeBook(engine::Vec3 at) {
    engine::SceneObject& object = engine::CreateObject("Book");
    object.transform().position(at);
    return object.AddComponent<Book>();
  }
  // `count` points a metre apart along x, at `z`.
  static std::vector<engine::Ref<engine::SceneObject>> Points(int count, float z) {
    std::vector<engine::Ref<engine::SceneObject>> points;
    for (int i = 0; i < count; ++i) {
      engine::SceneObject& point = engine::CreateObject("Point");
      point.transform().position({static_cast<float>(i), 0.0f, z});
      points.emplace_back(&point);
    }
    return points;
  }
  // The build function receives the new copy and adds its component, so each test decides what a
  // spawned object is made of.
  static engine::Template Named(std::string name, std::function<void(engine::SceneObject&)> build) {
    return {.name = std::move(name), .build = std::move(build)};
  }

  // GoogleTest makes a new fixture for each test, so the counts below cover one test's messages
  // only.
  engine::LogCapture log_;
};

TEST_F(BookTest, AUsedBookComesBackAtItsPlaceAfter200To349SecondsOfRealTime) {
  // The player has to exist before a book is used: without one the book never hides, as the next
  // test shows.
  engine::CreateObject("Player").AddComponent<Player>();
  testsupport::EffectSounds collect({Pelk::AudioList::Collect});
  std::vector<Book*> books;
  for (int i = 0; i < 6; ++i) books.push_back(&MakeBook({static_cast<float>(i), 0.0f, 2.0f}));
  for (Book* book : books) {
    book->Interactive();
    EXPECT_FALSE(book->sceneObject().activeSelf());
  }
  EXPECT_EQ(collect.played(), books.size());
  EXPECT_TRUE(calculator().IsDoingQuest());

  // The game clock stands (a menu, the victory); the books come back all the same.
  engine::Time::scale(0.0f);
  std::vector<int> back(books.size(), 0);  // the second each is back by
  // Looking once a second rounds a return up to the next whole second: a wait of 200.4 seconds is
  // noted as 201. The upper bound of 350 leaves room for that above the longest wait of 349.
  for (int second = 1; second <= 350; ++second) {
    Seconds(1.0);
    for (std::size_t i = 0; i < books.size(); ++i)
      if (!back[i] && books[i]->sceneObject().activeSelf()) back[i] = second;
  }
  for (std::size_t i = 0; i < books.size(); ++i) {
    // A book that never returned still holds 0 and fails here, so no separate check for it is
    // needed.
    EXPECT_GE(back[i], 200) << i;
    EXPECT_LE(back[i], 350) << i;
    EXPECT_EQ(books[i]->transform().position(), engine::Vec3(static_cast<float>(i), 0.0f, 2.0f));
  }
  EXPECT_GT(std::set<int>(back.begin(), back.end()).size(), 1u) << "each draws its own wait";
}

TEST_F(BookTest, WithoutAPlayerToWaitForItsReturnABookStays) {
  Book& book = MakeBook({0.0f, 0.0f, 0.0f});
  book.Interactive();
  EXPECT_TRUE(calculator().IsDoingQuest());
  // The question opens as usual; only the hiding is skipped, since nothing could bring the book
  // back.
  EXPECT_TRUE(book.sceneObject().activeSelf());
  EXPECT_EQ(log_.Count("Book: no player to wait for its return, so it stays"), 1u);
}

TEST_F(BookTest, TheBooksAndThenTheItemsEachTakeAPointOfTheirOwn) {
  // A fixed seed makes the draw of points the same on each run.
  engine::Random::Seed(3);
  auto& items = engine::CreateObject("Item Spawn Manager").AddComponent<ItemSpawnManager>();
  for (const char* name : {"Key", "Fuse", "Candle", "Coin"})
    items.items.push_back(Named(name, [](engine::SceneObject& copy) { copy.AddComponent<Item>(); }));
  items.spawnPoints = Points(2, 5.0f);
  auto& books = engine::CreateObject("Book Manager").AddComponent<BookManager>();
  books.book = Named("Book", [](engine::SceneObject& copy) { copy.AddComponent<Book>(); });
  books.spawnPoints = Points(9, 0.0f);
  Frames(1);

  std::set<std::pair<float, float>> places;
  for (const Book* book : engine::FindObjectsOfType<Book>())
    places.insert({book->transform().position().x, book->transform().position().z});
  // The set drops equal places, so two books on one point would bring the size below seven. The
  // nine points less these seven leave the two checked next.
  EXPECT_EQ(places.size(), 7u) << "seven books, one a point";
  EXPECT_EQ(books.spawnPoints.size(), 2u) << "the book points left over";
  for (const Item* item : engine::FindObjectsOfType<Item>()) {
    places.insert({item->transform().position().x, item->transform().position().z});
    EXPECT_EQ(item->transform().rotation(), engine::kIdentity);
  }
  // Seven books and four items make 11. The items have two points of their own, so two of the four
  // must stand on the points the books left.
  EXPECT_EQ(places.size(), 11u) << "each item at a point of its own, on the item points and the books' leftovers";
  EXPECT_TRUE(items.spawnPoints.empty());
}

TEST_F(BookTest, ItemsDrawFromTheirOwnPointsAndTheBooksLeftoversAlike) {
  // Three items, three points of their own (z 5) and three the books left (z 0): each start
  // puts some of the items here, some there.
  int onLeftovers = 0, onOwn = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    engine::Random::Seed(seed);
    engine::SceneObject& holder = engine::CreateObject("Spawners");
    auto& items = holder.AddComponent<ItemSpawnManager>();
    for (const char* name : {"Key", "Fuse", "Candle"})
      items.items.push_back(Named(name, [](engine::SceneObject& copy) { copy.AddComponent<Item>(); }));
    items.spawnPoints = Points(3, 5.0f);
    // The spawner is called directly with the leftovers, so no BookManager is needed and the split
    // is three points against three.
    items.SpawnItems(Points(3, 0.0f));
    for (const Item* item : engine::FindObjectsOfType<Item>()) {
      // The comparison with 0.0f is exact because the points were placed at that very value, not
      // at a computed one.
      ++(item->transform().position().z == 0.0f ? onLeftovers : onOwn);
      // Items must be gone before the next seed, or the search would count them again; the total
      // of 90 below would show it.
      engine::Destroy(&item->sceneObject());
    }
    engine::Destroy(&holder);
    Frames(1);
  }
  // Thirty seeds with three items each give 90. An even draw puts about 45 on each side, so the
  // bounds of 20 allow for chance but fail if one list is always used up first.
  EXPECT_EQ(onLeftovers + onOwn, 90);
  EXPECT_GT(onLeftovers, 20);
  EXPECT_GT(onOwn, 20);
}

TEST_F(BookTest, TooFewPointsStopThePlacingWithAnError) {
  auto& items = engine::CreateObject("Item Spawn Manager").AddComponent<ItemSpawnManager>();
  items.items.push_back(Named("Key", [](engine::SceneObject& copy) { copy.AddComponent<Item>(); }));
  auto& books = engine::CreateObject("Book Manager").AddComponent<BookManager>();
  books.book = Named("Book", [](engine::SceneObject& copy) { copy.AddComponent<Book>(); });
  // Five points are fewer than the seven books wanted: five books are still placed, nothing is
  // left for the item, and the shortage is logged as a single error.
  books.spawnPoints = Points(5, 0.0f);
  Frames(1);
  EXPECT_EQ(engine::FindObjectsOfType<Book>().size(), 5u);
  EXPECT_TRUE(engine::FindObjectsOfType<Item>().empty());
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
