#pragma once
// The quest controller. Its component part (the calculator screen, the book count) is still to
// come, as a Pelk::ManagerSingleton<Calculator>; what lives here now are the process-wide mode
// flags, which the map skins read, and its saved level progress, Calculator::Data, which the
// player, the inventory and the screens read.

#include <cstdint>
#include <iterator>
#include <string_view>

#include "framework/persistence/Serializable.h"

class Calculator {
 public:
  // The mode flags, set by the mode choice; never saved.
  static inline bool isUseTimer = false;   // a countdown for every question
  static inline bool isStoryMode = false;  // story or level mode: the warm look, victory by books
  static inline bool isLevel = false;      // level mode: the saved progress advances
  static inline std::int32_t adCount = 0;  // gives-up since the last ad of a catch or a time-out

  // Level mode's progress, kept in "(Calculator+Data).ea" across runs.
  class Data : public Pelk::Serializable<Data> {
   public:
    static constexpr std::string_view fullName = "Calculator+Data";

    std::int32_t level = 0;         // levels won; the player sees level + 1
    std::int32_t book = 1;          // books to finish for the next victory
    std::int32_t lastSafeZone = 0;  // the map spawn point the player starts at

    // Items the inventory must hold for a victory at this level.
    std::int32_t itemReq() const;

    PELK_RECORD_FIELDS(Data, level, book, lastSafeZone)
  };
};
