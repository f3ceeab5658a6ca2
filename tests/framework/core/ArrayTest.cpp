/*
 * Exercises filling, random picking and visiting over several container types, including ones that
 * can't be indexed. Random picks draw from the engine's shared generator, so seeding it makes them
 * repeatable.
 */
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Array.h"

namespace {

TEST(ArrayTest, ClearSetsEveryElementAndReturnsTheSameArray) {
  std::vector<int> values{1, 2, 3};
  // With no fill value given, int elements become 0. The returned reference must be the container
  // passed in, not a copy.
  std::vector<int>& cleared = Pelk::Array::clear(values);
  EXPECT_EQ(&cleared, &values);
  EXPECT_EQ(values, (std::vector<int>{0, 0, 0}));

  std::array<std::string, 2> names{"a", "b"};
  Pelk::Array::clear(names, std::string("?"));
  EXPECT_EQ(names, (std::array<std::string, 2>{"?", "?"}));
}

TEST(ArrayTest, RandomElementOfOneIsThatElement) {
  engine::Random::Seed(7);
  EXPECT_EQ(Pelk::Array::GetRandomElement(std::vector<int>{42}), 42);
  EXPECT_EQ(Pelk::Array::GetRandomElement(std::list<std::string>{"only"}), "only");
}

// An empty container yields a value-initialised element instead of failing: 0 for int, an empty
// string for std::string.
TEST(ArrayTest, RandomElementOfNoneIsTheDefaultValue) {
  EXPECT_EQ(Pelk::Array::GetRandomElement(std::vector<int>{}), 0);
  EXPECT_EQ(Pelk::Array::GetRandomElement(std::list<std::string>{}), "");
}

TEST(ArrayTest, RandomElementFollowsTheSharedGenerator) {
  // Walks a sequence without indexing to the element the shared generator's draw names.
  const std::set<int> values{10, 20, 30, 40, 50};
  engine::Random::Seed(3);
  std::vector<int> expected;
  // The set iterates in ascending order, so index i holds (i + 1) * 10; a draw of 2 means 30.
  // Reseeding with 3 below replays the same draws, and the lists agree only if every pick uses up
  // exactly one.
  for (int i = 0; i < 20; ++i) expected.push_back((engine::Random::Range(0, 5) + 1) * 10);
  engine::Random::Seed(3);
  std::vector<int> drawn;
  for (int i = 0; i < 20; ++i) drawn.push_back(Pelk::Array::GetRandomElement(values));
  EXPECT_EQ(drawn, expected);
}

TEST(ArrayTest, ForEachVisitsInOrderWithOrWithoutPositions) {
  const std::vector<std::string> names{"a", "b", "c"};
  std::string joined;
  Pelk::Array::forEach(names, [&](const std::string& name) { joined += name; });
  EXPECT_EQ(joined, "abc");

  std::vector<std::pair<std::string, int>> visits;
  // A callback with a second parameter also receives the zero-based position.
  Pelk::Array::forEach(names, [&](const std::string& name, int position) { visits.emplace_back(name, position); });
  EXPECT_EQ(visits, (std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 1}, {"c", 2}}));
}

TEST(ArrayTest, ForEachCanChangeTheElements) {
  std::vector<int> values{1, 2, 3};
  Pelk::Array::forEach(values, [](int& value) { value *= 2; });
  EXPECT_EQ(values, (std::vector<int>{2, 4, 6}));
}

}  // namespace
