#pragma once
// Generic helpers on arrays and sequences.

#include <algorithm>
#include <concepts>
#include <iterator>
#include <ranges>

#include "engine/core/Random.h"
#include "engine/core/StdCompat.h"

namespace Pelk {

class Array {
 public:
  // Sets every element to `dflt` and returns the same array.
  template <std::ranges::forward_range R>
  static R& clear(R& value, const std::ranges::range_value_t<R>& dflt = {}) {
    engine::stdx::fill(value, dflt);
    return value;
  }

  // One element drawn uniformly by the engine's shared generator; an empty sequence gives the
  // element type's default value.
  template <std::ranges::forward_range R>
  static std::ranges::range_value_t<R> GetRandomElement(const R& ar) {
    const auto count = static_cast<int>(engine::stdx::distance(ar));
    if (count == 0) return {};
    return *std::ranges::next(std::ranges::begin(ar), engine::Random::Range(0, count));
  }

  template <std::ranges::input_range R, std::invocable<std::ranges::range_reference_t<R>> Callback>
  static void forEach(R&& ar, Callback callback) {
    for (auto&& element : ar) callback(element);
  }

  // As above, with each element's position counted from 0.
  template <std::ranges::input_range R, std::invocable<std::ranges::range_reference_t<R>, int> Callback>
  static void forEach(R&& ar, Callback callback) {
    int position = 0;
    for (auto&& element : ar) callback(element, position++);
  }
};

}  // namespace Pelk
