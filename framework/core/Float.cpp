/*
 * Wraps the standard float functions with the rounding and limits used by the game. Results that
 * must be whole go through Int, which rounds and saturates them, while Int in turn uses the
 * logarithm from here.
 */
#include "framework/core/Float.h"

#include <cstdint>

#include "framework/core/Int.h"

namespace Pelk {

float Float::abs(float value) { return value <= 0.0f ? -value : value; }

float Float::clamp(float value, float min, float max) {
  // The lower bound is tested first, so it wins for a value below both when the bounds are
  // reversed.
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

// The int exponent selects the pow that returns a float; 2.0f would select the rounding one and
// lose the fraction of the square.
float Float::distance(float from, float to) { return sqrt(pow(to - from, 2)); }

float Float::pow(float value, int p) { return std::pow(value, static_cast<float>(p)); }

// The exponent's type decides the result: 2 to the power 0.5f is about 1.414 and returns 1.
int Float::pow(float value, float exponent) { return Int::round(std::pow(value, exponent)); }

float Float::sqrt(float value) { return std::sqrt(value); }

float Float::ceil(float value) { return std::ceil(value); }

float Float::log(float value, int base) {
  // In double, so exact powers such as log(1000, 10) come out whole before the float rounding.
  return static_cast<float>(std::log(static_cast<double>(value)) / std::log(static_cast<double>(base)));
}

// Rounds to nearest, not down: 6 has a logarithm of about 2.58 and gives 3.
float Float::log2(float value) { return static_cast<float>(Int::round(std::log2(value))); }

float Float::floor(float value, float target) {
  if (target == 0.0f) return value;
  // Taking off the remainder moves toward zero: 7.5 by 2 gives 6, and -7.5 by 2 gives -6.
  return (value / target) * target - std::fmod(value, target);
}

float Float::roundTo(float value, float round) {
  if (round == 0.0f) return value;
  const float remainder = std::fmod(value, round);
  if (remainder == 0.0f) return value;
  // Drops to the multiple toward zero, then adds one step: 7 by 5 is 7 - 2 + 5 = 10.
  return (value / round) * round - remainder + round;
}

int Float::roundTo(int value, int round) {
  const int remainder = Int::rem(value, round);
  if (round == 0 || remainder == 0) return value;
  // Near the int limits the next multiple does not fit; it saturates instead of wrapping.
  const auto next = static_cast<std::int64_t>(value) - remainder + round;
  return Int::saturate(static_cast<double>(next));
}

float Float::toFloat(double value) {
  // A double beyond the float range has no defined conversion, so the limits come before the cast.
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
  if (value < std::numeric_limits<float>::lowest()) return std::numeric_limits<float>::lowest();
  return static_cast<float>(value);
}

double Float::Lerp(const engine::Component* /*behaviour*/, double a, double b, float t) {
  const double clamped = clamp(t, 0.0f, 1.0f);
  // Weighting both ends returns a finite b exactly at t = 1, where a + (b - a) * t could miss it
  // by rounding.
  return (1.0 - clamped) * a + clamped * b;
}

}  // namespace Pelk
