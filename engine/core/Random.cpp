/*
 * Steps one shared generator under one mutex to serve the whole process. The public functions take
 * the lock, then use Below or UnitFloat, which do no locking themselves. The mutex is not
 * recursive, so code holding it must not call another public function. The starting seed is fixed,
 * so the same calls in the same order repeat the same values.
 */
#include "engine/core/Random.h"

#include <mutex>

namespace engine {
namespace {

// xoshiro128**: small state, fast, and good enough for a game's choices.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) { Seed(seed); }

  void Seed(std::uint32_t seed) {
    // splitmix32 spreads one seed over the whole state, so nearby seeds give unrelated streams.
    for (auto& word : state_) {
      seed += 0x9e3779b9u;
      std::uint32_t z = seed;
      z = (z ^ (z >> 16)) * 0x85ebca6bu;
      z = (z ^ (z >> 13)) * 0xc2b2ae35u;
      word = z ^ (z >> 16);
    }
  }

  std::uint32_t Next() {
    const std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
  }

 private:
  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  std::uint32_t state_[4];
};

std::mutex mutex;
Generator generator(0x5eed);

// Uniform in [0, bound) without modulo bias (Lemire's method).
std::uint32_t Below(std::uint32_t bound) {
  std::uint64_t product = static_cast<std::uint64_t>(generator.Next()) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    // This is 2^32 mod bound in unsigned arithmetic. For bound 6 it is 4, so products with a low
    // half of 0 to 3 are redrawn, leaving every result equally many draws.
    const std::uint32_t threshold = -bound % bound;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(generator.Next()) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

// The top 24 bits fit a float exactly, and the divisor 16777215 lets the largest draw reach 1.
float UnitFloat() { return static_cast<float>(generator.Next() >> 8) * (1.0f / 16777215.0f); }

}  // namespace

void Random::Seed(std::uint32_t seed) {
  std::lock_guard lock(mutex);
  generator.Seed(seed);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  std::lock_guard lock(mutex);
  // Subtracted in 64 bits because the span can exceed int: -2147483648 to 2147483647 gives
  // 4294967295.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

float Random::Range(float min, float max) {
  std::lock_guard lock(mutex);
  return min + (max - min) * UnitFloat();
}

float Random::Value() {
  std::lock_guard lock(mutex);
  return UnitFloat();
}

Vec3 Random::InUnitSphere() {
  std::lock_guard lock(mutex);
  for (;;) {
    const Vec3 p{UnitFloat() * 2.0f - 1.0f, UnitFloat() * 2.0f - 1.0f, UnitFloat() * 2.0f - 1.0f};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

}  // namespace engine
