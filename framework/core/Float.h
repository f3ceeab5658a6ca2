#pragma once
// Float helpers with the game's own rounding and clamping rules.

#include <cmath>
#include <limits>
#include <ranges>

#include "engine/core/StdCompat.h"

namespace engine {
class Component;
}

namespace Pelk {

class Float {
 public:
  // -`value` when `value` <= 0, so -0 comes back as +0.
  static float abs(float value);
  // A NaN `value` comes back unchanged; the defaults leave every finite value as it is.
  static float clamp(float value, float min = std::numeric_limits<float>::lowest(),
                     float max = std::numeric_limits<float>::max());
  static float distance(float from, float to);
  static float pow(float value, int p);
  // The power rounded to a whole number, halves to even.
  static int pow(float value, float exponent);
  static float sqrt(float value);
  static float ceil(float value);
  static float log(float value, int base);
  // The base-2 logarithm rounded to a whole number, halves to even.
  static float log2(float value);
  // `value` less its remainder by `target` (the remainder's sign follows `value`);
  // a `target` of 0 leaves `value` as it is.
  static float floor(float value, float target);
  // The next multiple of `round` above `value` (for positive numbers); `value` itself when it is
  // a multiple already or `round` is 0.
  static float roundTo(float value, float round);
  static int roundTo(int value, int round);
  // Out-of-range doubles saturate at the highest or lowest finite float; NaN stays NaN.
  static float toFloat(double value);
  // Linear interpolation with `t` clamped to 0..1; the component is not used.
  static double Lerp(const engine::Component* behaviour, double a, double b, float t);

  // The decimal digits of the whole part of |source|, most significant first, produced lazily
  // (0 gives a single 0; NaN and infinities give none).
  static auto GetDigits(double source) {
    const double whole = std::isfinite(source) ? std::floor(std::fabs(source)) : 0.0;
    int count = std::isfinite(source) ? 1 : 0;
    double top = 1.0;
    while (top * 10.0 <= whole) {
      top *= 10.0;
      ++count;
    }
    return std::ranges::transform_view(engine::stdx::Iota(0, count), [whole, count](int position) {
      return std::fmod(std::floor(whole / std::pow(10.0, count - 1 - position)), 10.0);
    });
  }
};

}  // namespace Pelk
