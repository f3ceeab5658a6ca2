#pragma once
// Whole-number helpers on 32-bit ints. Rounding to the nearest whole number sends halves to the
// even neighbour (2.5 gives 2), as the engine's rounding does; callers such as the countdown and
// the colour digits rely on it.

#include <cstdint>
#include <limits>

namespace Pelk {

class Int {
 public:
  static int round(float value);
  static int floor(float value);
  // `value` less its truncating remainder by `target`: the multiple of `target` toward zero.
  // A `target` of 0 leaves `value` as it is.
  static int floor(int value, int target);
  // A lower bound above the upper one wins while `value` is below it.
  static int clamp(int value, int min = std::numeric_limits<int>::lowest(), int max = std::numeric_limits<int>::max());
  // The lowest int, whose negation does not fit, gives the highest.
  static int abs(int value);
  static int log(int value, int base);
  static int log2(int value);
  static int toInt(std::uint8_t value) { return value; }

  // The remainder of truncating division (sign of `value`); 0 for a divisor of 0 or -1.
  static int rem(int value, int divisor);
  // A whole float brought into int range: out-of-range values saturate, NaN gives 0.
  static int saturate(float whole);
  static int saturate(double whole);
};

}  // namespace Pelk
