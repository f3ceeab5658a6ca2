/*
 * Keeps int arithmetic defined at its edges. Float results reach int through saturate, and
 * remainders go through rem, which handles the divisors that the % operator cannot take for every
 * value.
 */
#include "framework/core/Int.h"

#include <cmath>

#include "framework/core/Float.h"

namespace Pelk {
namespace {

template <class Real>
int Saturate(Real whole) {
  // NaN fails both range tests below and would reach the cast, which is undefined for it.
  if (std::isnan(whole)) return 0;
  // 2^31 is exact in float and double; the lowest int is exactly -2^31.
  constexpr Real kLimit = static_cast<Real>(2147483648.0);
  // The limit itself is included because 2^31 is one more than the highest int.
  if (whole >= kLimit) return std::numeric_limits<int>::max();
  if (whole <= -kLimit) return std::numeric_limits<int>::lowest();
  return static_cast<int>(whole);
}

}  // namespace

int Int::saturate(float whole) { return Saturate(whole); }
int Int::saturate(double whole) { return Saturate(whole); }

// nearbyint follows the current rounding mode; halves go to even under the default one.
int Int::round(float value) { return saturate(std::nearbyint(value)); }

int Int::floor(float value) { return saturate(std::floor(value)); }

int Int::rem(int value, int divisor) {
  // x % -1 is 0 for every x, but the lowest int % -1 traps on common hardware.
  if (divisor == 0 || divisor == -1) return 0;
  return value % divisor;
}

// The remainder carries the value's sign, so -7 by 5 is -7 + 2 = -5.
int Int::floor(int value, int target) { return value - rem(value, target); }

int Int::clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value <= max) return value;
  return max;
}

int Int::abs(int value) {
  if (value >= 0) return value;
  if (value == std::numeric_limits<int>::lowest()) return std::numeric_limits<int>::max();
  return -value;
}

int Int::log(int value, int base) { return round(Float::log(static_cast<float>(value), base)); }

// Rounded to nearest, so 6 gives 3; for 0 the logarithm is minus infinity, which saturates to the
// lowest int.
int Int::log2(int value) { return round(std::log2(static_cast<float>(value))); }

}  // namespace Pelk
