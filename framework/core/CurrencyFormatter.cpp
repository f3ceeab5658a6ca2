/*
 * Supplies the default unit table, built once on first use, so the returned span does not dangle
 * after the call.
 */
#include "framework/core/CurrencyFormatter.h"

#include <array>

namespace Pelk {

std::span<const CurrencyFormatter> CurrencyFormatter::Standard() {
  static const std::array<CurrencyFormatter, 4> standard{{
      {1e3, " "},
      {1e6, "K"},
      {1e9, "M"},
      {1e12, "B"},
  }};
  return standard;
}

}  // namespace Pelk
