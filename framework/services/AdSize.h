#pragma once
// Banner sizes of the first network, as the AdMob asset names them.

#include <cstdint>

namespace Pelk {

enum class AdSize : std::int32_t {
  BANNER = 0,
  SMART_BANNER = 1,  // the screen's width
  IAB_BANNER = 2,
  LEADERBOARD = 3,
  MEDIUM_RECTANGLE = 4,
};

}  // namespace Pelk
