#include "engine/core/StdCompat.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine::stdx {
namespace {

// A finite value's magnitude as digits × 10^exponent, the digits without trailing zeros.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

float ReadBack(const std::string& text, float) { return std::strtof(text.c_str(), nullptr); }
double ReadBack(const std::string& text, double) { return std::strtod(text.c_str(), nullptr); }

template <class F>
bool RoundTrips(const Decimal& decimal, F magnitude) {
  return ReadBack(decimal.digits + "e" + std::to_string(decimal.exponent), F{}) == magnitude;
}

// The decimal one unit of its last digit above (or below) `decimal`, with as many digits.
Decimal Neighbour(Decimal decimal, int direction) {
  std::string& digits = decimal.digits;
  const char wrap = direction > 0 ? '9' : '0';
  std::size_t at = digits.size();
  while (at > 0 && digits[at - 1] == wrap) digits[--at] = direction > 0 ? '0' : '9';
  if (at == 0) {
    // 99.9 up is 100.0 and 10.0 down is 9.99: one place more or less before the point.
    if (direction > 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++decimal.exponent;
    } else {
      digits.erase(digits.begin());
      digits.push_back('9');
      --decimal.exponent;
    }
    return decimal;
  }
  digits[at - 1] = static_cast<char>(digits[at - 1] + direction);
  if (digits.front() == '0') {
    digits.erase(digits.begin());
    digits.push_back('9');
    --decimal.exponent;
  }
  return decimal;
}

// The nearest decimal of `precision` digits that reads back to `magnitude`, if one does. printf
// gives the nearest; at a power of two the values that read back reach further above than below,
// so the nearest may miss while its upper neighbour does not.
template <class F>
std::optional<Decimal> ReadsBackWith(F magnitude, int precision) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(magnitude));
  const std::string printed(text);
  const std::size_t e = printed.find('e');
  Decimal nearest;
  nearest.digits = printed.substr(0, 1) + (precision > 1 ? printed.substr(2, e - 2) : "");
  nearest.exponent = std::atoi(printed.c_str() + e + 1) - (precision - 1);
  for (const Decimal& candidate : {nearest, Neighbour(nearest, 1), Neighbour(nearest, -1)})
    if (RoundTrips(candidate, magnitude)) return candidate;
  return std::nullopt;
}

// The fewest digits that read back to `magnitude`, and of those the nearest. A length that has
// such a decimal has one at every greater length too, so the search halves the lengths.
template <class F>
Decimal Shortest(F magnitude) {
  int low = 1;
  int high = std::numeric_limits<F>::max_digits10;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (ReadsBackWith(magnitude, middle))
      high = middle;
    else
      low = middle + 1;
  }
  Decimal shortest = *ReadsBackWith(magnitude, low);
  while (shortest.digits.size() > 1 && shortest.digits.back() == '0') {
    shortest.digits.pop_back();
    ++shortest.exponent;
  }
  return shortest;
}

std::string Scientific(const Decimal& decimal) {
  const int exponent = decimal.exponent + static_cast<int>(decimal.digits.size()) - 1;
  std::string text = decimal.digits.substr(0, 1);
  if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
  text += exponent < 0 ? "e-" : "e+";
  const int size = std::abs(exponent);
  if (size < 10) text += '0';
  return text + std::to_string(size);
}

std::string Fixed(const Decimal& decimal) {
  const int count = static_cast<int>(decimal.digits.size());
  if (decimal.exponent >= 0) return decimal.digits + std::string(static_cast<std::size_t>(decimal.exponent), '0');
  const int whole = count + decimal.exponent;  // digits before the point
  if (whole > 0) return decimal.digits.substr(0, whole) + "." + decimal.digits.substr(whole);
  return "0." + std::string(static_cast<std::size_t>(-whole), '0') + decimal.digits;
}

template <class F>
std::to_chars_result Shortest(char* first, char* last, F value) {
  std::string text = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) {
    text += "nan";
  } else if (std::isinf(value)) {
    text += "inf";
  } else if (value == 0) {
    text += "0";
  } else {
    const Decimal decimal = Shortest(std::fabs(value));
    std::string fixed = Fixed(decimal);
    const std::string scientific = Scientific(decimal);
    if (decimal.exponent > 0) {
      // A whole number: of the texts as long as its shortest, the one nearest to it is its own
      // digits, which printf gives exactly.
      char whole[400];
      std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
      fixed = whole;
    }
    text += fixed.size() <= scientific.size() ? fixed : scientific;
  }
  if (text.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
  return {std::copy(text.begin(), text.end(), first), std::errc()};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether `text` starts with `word`, letters in either case.
bool StartsWithWord(const char* at, const char* last, std::string_view word) {
  if (last - at < static_cast<std::ptrdiff_t>(word.size())) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if ((at[i] | 0x20) != word[i]) return false;
  return true;
}

}  // namespace

std::to_chars_result ShortestChars(char* first, char* last, float value) { return Shortest(first, last, value); }
std::to_chars_result ShortestChars(char* first, char* last, double value) { return Shortest(first, last, value); }

std::from_chars_result DecimalFromChars(const char* first, const char* last, double& value) {
  const char* at = first;
  const bool negative = at < last && *at == '-';
  if (negative) ++at;
  if (StartsWithWord(at, last, "inf")) {
    at += StartsWithWord(at, last, "infinity") ? 8 : 3;
    value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return {at, std::errc()};
  }
  if (StartsWithWord(at, last, "nan")) {
    at += 3;
    // An optional (n-char-sequence) belongs to the form only when it is closed.
    if (at < last && *at == '(') {
      const char* close = at + 1;
      while (close < last && (IsDigit(*close) || std::isalpha(static_cast<unsigned char>(*close)) || *close == '_'))
        ++close;
      if (close < last && *close == ')') at = close + 1;
    }
    value = std::copysign(std::numeric_limits<double>::quiet_NaN(), negative ? -1.0 : 1.0);
    return {at, std::errc()};
  }
  const char* digits = at;
  bool nonZero = false;
  int count = 0;
  for (; at < last && IsDigit(*at); ++at, ++count) nonZero |= *at != '0';
  if (at < last && *at == '.')
    for (++at; at < last && IsDigit(*at); ++at, ++count) nonZero |= *at != '0';
  if (count == 0) return {first, std::errc::invalid_argument};
  // An exponent counts only with a digit; "1e" is 1 followed by other text.
  if (at < last && (*at == 'e' || *at == 'E')) {
    const char* exponent = at + 1;
    if (exponent < last && (*exponent == '+' || *exponent == '-')) ++exponent;
    if (exponent < last && IsDigit(*exponent)) {
      while (exponent < last && IsDigit(*exponent)) ++exponent;
      at = exponent;
    }
  }
  const double parsed = std::strtod(std::string(digits, at).c_str(), nullptr);
  if (std::isinf(parsed) || (parsed == 0 && nonZero)) return {at, std::errc::result_out_of_range};
  value = negative ? -parsed : parsed;
  return {at, std::errc()};
}

}  // namespace engine::stdx
