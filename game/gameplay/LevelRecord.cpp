/*
 * Works out how many items a victory needs and keeps the level and the book target in step.
 * Validate only reports values that are too low, Bound lowers those that are too high, and Advance
 * moves all three fields on after a victory.
 */
#include "game/gameplay/LevelRecord.h"

#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

std::int32_t LevelRecord::itemReq() const {
  // The first levels are tuned by hand; after them the need follows the level's parity.
  constexpr std::int32_t kFirstLevels[] = {0, 1, 2, 1, 2, 3, 2};
  if (level >= 0 && level < static_cast<std::int32_t>(std::size(kFirstLevels))) return kFirstLevels[level];
  if (level % 2 == 0) return 3;
  // Only odd levels reach this from 7 on: level 9 divides by 3 and needs 2 items, level 7 needs 1.
  return level % 3 == 0 ? 2 : 1;
}

std::vector<std::string> LevelRecord::Validate() const {
  std::vector<std::string> problems;
  if (level < 0) problems.push_back("level: " + std::to_string(level) + " is below 0");
  if (book < 1) problems.push_back("book: " + std::to_string(book) + " is below 1");
  return problems;
}

std::vector<std::string> LevelRecord::Bound() {
  std::vector<std::string> changes;
  if (level > kMaxLevel) {
    changes.push_back("level " + std::to_string(level) + " is above " + std::to_string(kMaxLevel) +
                      ", the highest kept; brought down to it");
    level = kMaxLevel;
  }
  // Must follow the cut of the level, which sets this limit: level 3 with book 10 comes down to 7.
  if (book > MaxBook(level)) {
    changes.push_back("book " + std::to_string(book) + " is above " + std::to_string(MaxBook(level)) +
                      ", the most level " + std::to_string(level) + " can ask for; brought down to it");
    book = MaxBook(level);
  }
  return changes;
}

void LevelRecord::Advance(int spawnPoints) {
  level += 1;
  // The upper end is excluded, so this adds 1 or 2, and MaxBook grows by 2 a level.
  const int added = engine::Random::Range(1, 3);
  book += added;
  lastSafeZone = OtherSpawnPoint(lastSafeZone, spawnPoints);
  engine::Log::Info("Increase book: " + std::to_string(added));
}

int LevelRecord::OtherSpawnPoint(int current, int spawnPoints) {
  if (spawnPoints < 2) {
    engine::Log::Warning("the map has fewer than two spawn points, so the next level starts at spawn point " +
                         std::to_string(current) + " again");
    return current;
  }
  // Draws until the point differs; with a single point and `current` 0 this would never end, hence
  // the check above.
  int next = current;
  while (next == current) next = engine::Random::Range(0, spawnPoints);
  return next;
}
