#include "game/gameplay/Calculator.h"

std::int32_t Calculator::Data::itemReq() const {
  // The first levels are tuned by hand; after them the need follows the level's parity.
  constexpr std::int32_t kFirstLevels[] = {0, 1, 2, 1, 2, 3, 2};
  if (level >= 0 && level < static_cast<std::int32_t>(std::size(kFirstLevels))) return kFirstLevels[level];
  if (level % 2 == 0) return 3;
  return level % 3 == 0 ? 2 : 1;
}
