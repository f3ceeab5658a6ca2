#pragma once
// The few parts of C++20 that the web build's standard library (libc++ 13) lacks, in one place:
// the coroutine types, the ranges algorithms and the counting view the code uses, and the float
// to text conversions and back. Code uses engine::stdx for these; where the library has them,
// they are the standard's own.

#include <algorithm>
#include <charconv>
#include <concepts>
#include <iterator>
#include <ranges>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

namespace engine::stdx {

#if __has_include(<coroutine>)
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
#else
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
#endif

template <std::ranges::input_range R, class Predicate>
bool any_of(R&& range, Predicate predicate) {
  return std::any_of(std::ranges::begin(range), std::ranges::end(range), std::move(predicate));
}

template <std::ranges::forward_range R, class T>
void fill(R&& range, const T& value) {
  std::fill(std::ranges::begin(range), std::ranges::end(range), value);
}

template <std::ranges::forward_range R>
auto distance(R&& range) {
  return std::distance(std::ranges::begin(range), std::ranges::end(range));
}

// The integers first, first + 1, .., last - 1, as a view.
class Iota : public std::ranges::view_interface<Iota> {
 public:
  class iterator {
   public:
    using iterator_concept = std::forward_iterator_tag;
    using iterator_category = std::input_iterator_tag;  // it yields values, not references
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(int value) : value_(value) {}
    int operator*() const { return value_; }
    iterator& operator++() {
      ++value_;
      return *this;
    }
    iterator operator++(int) { return iterator(value_++); }
    bool operator==(const iterator&) const = default;

   private:
    int value_ = 0;
  };

  Iota() = default;
  Iota(int first, int last) : first_(first), last_(std::max(first, last)) {}
  iterator begin() const { return iterator(first_); }
  iterator end() const { return iterator(last_); }

 private:
  int first_ = 0;
  int last_ = 0;
};

// Float conversions of our own, exactly as the standard's: to_chars gives the shortest text that
// reads back to the same value (fixed or scientific, whichever is shorter, fixed on a tie), and
// from_chars reads the standard's general decimal form. Kept apart so tests can hold them
// against the library's where it has them.
std::to_chars_result ShortestChars(char* first, char* last, float value);
std::to_chars_result ShortestChars(char* first, char* last, double value);
std::from_chars_result DecimalFromChars(const char* first, const char* last, double& value);

using std::from_chars;
using std::to_chars;
#if !defined(__cpp_lib_to_chars)
inline std::to_chars_result to_chars(char* first, char* last, float value) { return ShortestChars(first, last, value); }
inline std::to_chars_result to_chars(char* first, char* last, double value) {
  return ShortestChars(first, last, value);
}
inline std::from_chars_result from_chars(const char* first, const char* last, double& value) {
  return DecimalFromChars(first, last, value);
}
#endif

}  // namespace engine::stdx
