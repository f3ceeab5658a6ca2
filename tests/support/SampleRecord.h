#pragma once
// A record for the record store's own tests, shaped as the game's level record and saved under
// its name, so those tests read and write the files the game makes without the game: a fixture
// file, a saver killed mid-write. It refuses a level below 0 and a book target below 1, as the game's does.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/persistence/Serializable.h"

namespace testsupport {

class SampleRecord : public Pelk::Serializable<SampleRecord> {
 public:
  static constexpr std::string_view fullName = "Calculator+Data";

  std::int32_t level = 0;
  std::int32_t book = 1;
  std::int32_t lastSafeZone = 0;

  std::vector<std::string> Validate() const {
    std::vector<std::string> problems;
    if (level < 0) problems.push_back("level: " + std::to_string(level) + " is below 0");
    if (book < 1) problems.push_back("book: " + std::to_string(book) + " is below 1");
    return problems;
  }

  PELK_RECORD_FIELDS(SampleRecord, level, book, lastSafeZone)
};

}  // namespace testsupport
