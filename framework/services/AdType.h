#pragma once
// The kinds of ad placement the mediation and the first network serve.

#include <cstdint>
#include <string_view>

namespace Pelk {

enum class AdType : std::int32_t { BANNER_TOP = 0, BANNER_BOTTOM = 1, INTERSTITIAL = 2 };

constexpr std::string_view name(AdType type) {
  switch (type) {
    case AdType::BANNER_TOP: return "BANNER_TOP";
    case AdType::BANNER_BOTTOM: return "BANNER_BOTTOM";
    case AdType::INTERSTITIAL: return "INTERSTITIAL";
  }
  return {};
}

}  // namespace Pelk
