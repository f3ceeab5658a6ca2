#pragma once
// Level mode's progress, kept in "(Calculator+Data).ea" across runs: the levels won, the books the
// next victory asks for, and where the next game starts. The game and the file know it as
// Calculator::Data; the calculator, the inventory and the player read it here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/persistence/Serializable.h"

class LevelRecord : public Pelk::Serializable<LevelRecord> {
 public:
  static constexpr std::string_view fullName = "Calculator+Data";
  // Far beyond any player's reach, and low enough that no sum on a level or its target overflows.
  static constexpr std::int32_t kMaxLevel = 1'000'000;

  std::int32_t level = 0;         // levels won; the player sees level + 1
  std::int32_t book = 1;          // books to finish for the next victory
  std::int32_t lastSafeZone = 0;  // the map spawn point the player starts at

  // Items the inventory must hold for a victory at this level.
  std::int32_t itemReq() const;
  // A book target below 1 or a level below 0 was never saved by the game: such a record is
  // damaged.
  std::vector<std::string> Validate() const;
  // Each victory adds one level and one or two books, so `book` never passes 1 + 2 x `level`:
  // a larger level or target is brought down to its bound, one text for each.
  std::vector<std::string> Bound();
  static std::int32_t MaxBook(std::int32_t level) { return 1 + 2 * level; }

  // A victory: one level more, one or two books more to find, and a start at another of the
  // map's `spawnPoints`.
  void Advance(int spawnPoints);

  PELK_RECORD_FIELDS(LevelRecord, level, book, lastSafeZone)

 private:
  // A spawn point other than `current` for the next level's start; `current` when the map has
  // fewer than two.
  static int OtherSpawnPoint(int current, int spawnPoints);
};
