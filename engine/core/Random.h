#pragma once
// The one process-wide random generator. Every random choice of the game draws from it.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
 public:
  static void Seed(std::uint32_t seed);
  // Uniform in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Uniform in [min, max].
  static float Range(float min, float max);
  // Uniform in [0, 1].
  static float Value();
  // A point inside the sphere of radius 1.
  static Vec3 InUnitSphere();
};

}  // namespace engine
