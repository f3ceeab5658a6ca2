/*
 * Turns numbers into text and builds log mark-up, hexadecimal digits and short currency amounts
 * from it, keeping no state between calls. Formatting first converts its values to strings, then
 * one left-to-right pass puts them in place of the numbered items. The colour overloads reduce a
 * colour to hexadecimal text and end in that same pass. The currency format joins a whole part and
 * a padded fraction, both written by the ordinary number conversion.
 */
#include "framework/core/String.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/StdCompat.h"
#include "framework/core/Int.h"

namespace Pelk {
namespace {

// The text is value 0 and the colour value 1, although the colour comes first in the output.
constexpr std::string_view kColorMarkup = "<color=#{1}>{0}</color>";

// A byte that continues a UTF-8 character begun before it.
bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Whole numbers this small print exactly as integers, without an exponent.
constexpr double kPlainWholeLimit = 1e15;

template <class Number>
std::string Chars(Number value) {
  // Room enough for the longest shortest-form double (24 characters) and for any 64-bit integer.
  std::array<char, 64> buffer;
  const auto end = engine::stdx::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  return std::string(buffer.data(), end);
}

template <class Real>
std::string RealText(Real value) {
  // 2.0 takes this branch and prints as "2". The limit keeps the cast within long long; NaN fails
  // the first test and infinity the second, so neither is ever cast.
  if (std::trunc(value) == value && std::fabs(value) < kPlainWholeLimit) {
    return Chars(static_cast<long long>(value));
  }
  return Chars(value);
}

// Parses "{digits}" at `input[at]`; on success sets the index and the position after the '}'.
bool ParseItem(std::string_view input, std::size_t at, std::size_t& index, std::size_t& next) {
  std::size_t digitsEnd = at + 1;
  while (digitsEnd < input.size() && input[digitsEnd] >= '0' && input[digitsEnd] <= '9') ++digitsEnd;
  if (digitsEnd == at + 1 || digitsEnd >= input.size() || input[digitsEnd] != '}') return false;
  const auto parsed = std::from_chars(input.data() + at + 1, input.data() + digitsEnd, index);
  // An index too large for size_t fails here, and the item then stays as written.
  if (parsed.ec != std::errc()) return false;
  next = digitsEnd + 1;
  return true;
}

}  // namespace

std::string String::Real(double value) { return RealText(value); }
std::string String::Real(float value) { return RealText(value); }
std::string String::Whole(long long value) { return Chars(value); }
std::string String::Whole(unsigned long long value) { return Chars(value); }

std::string String::Compose(std::string_view input, std::span<const std::string> values) {
  std::string out;
  out.reserve(input.size());
  for (std::size_t at = 0; at < input.size();) {
    const char c = input[at];
    const bool doubled = at + 1 < input.size() && input[at + 1] == c;
    // Doubled braces are tested before items, so "{{0}}" gives "{0}" and not a value.
    if ((c == '{' || c == '}') && doubled) {
      out += c;
      at += 2;
      continue;
    }
    std::size_t index = 0;
    std::size_t next = 0;
    // The scan resumes after the item, so braces inside an inserted value are never expanded.
    if (c == '{' && ParseItem(input, at, index, next) && index < values.size()) {
      out += values[index];
      at = next;
      continue;
    }
    out += c;
    ++at;
  }
  return out;
}

std::string String::color(std::string_view stringInput, engine::Vec4 color) {
  std::string hex;
  for (int channel = 0; channel < 4; ++channel) {
    // A channel outside 0..1 would give a digit pair the mark-up cannot read.
    hex += toHex(Int::clamp(Int::round(color[channel] * 255.0f), 0, 255));
  }
  // The parameter hides the function name, so the call has to be qualified.
  return String::color(stringInput, hex);
}

std::string String::color(std::string_view value, engine::Color32 color) {
  return String::color(value, toHex(color.r) + toHex(color.g) + toHex(color.b) + toHex(color.a));
}

std::string String::color(std::string_view value, std::string_view color) { return format(kColorMarkup, value, color); }

std::string String::getHexString(int value, bool doubleZero) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  // The index is not checked: `value` must be 0..15, which toHex ensures.
  std::string position(1, kDigits[value]);
  if (doubleZero) position.insert(0, 1, '0');
  return position;
}

std::string String::toHex(int value, std::string_view result) {
  // Through unsigned, so the lowest int has a magnitude too.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  std::string digits;
  // Takes the lowest digit first and puts each new one in front: 300 gives "c", then "2c", and the
  // last step below makes "12c".
  while (magnitude > 15) {
    digits.insert(0, getHexString(static_cast<int>(magnitude % 16)));
    magnitude /= 16;
  }
  // No digits yet means the value has only one, so it is padded: 10 gives "0a".
  digits.insert(0, getHexString(static_cast<int>(magnitude), digits.empty()));
  if (value < 0) digits.insert(0, 1, '-');
  return digits.append(result);
}

std::size_t String::CodePoints(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return !Continues(c); }));
}

std::string_view String::FirstCodePoints(std::string_view utf8, std::size_t most) {
  std::size_t count = 0;
  // Only a character's first byte is counted, so the cut falls just before character number
  // `most`, after all bytes of the one before it. The result is a view into `utf8` and lives no
  // longer than that text.
  for (std::size_t at = 0; at < utf8.size(); ++at)
    if (!Continues(utf8[at]) && count++ == most) return utf8.substr(0, at);
  return utf8;
}

std::string String::endline(std::string_view value) { return insertAfter(value, "\n"); }

std::string String::insertBefore(std::string_view value, std::string_view insertor) {
  return insert(value, insertor, "");
}

std::string String::insertAfter(std::string_view value, std::string_view insertor) {
  return insert(value, "", insertor);
}

std::string String::insert(std::string_view value, std::string_view before, std::string_view after) {
  std::string out;
  out.reserve(before.size() + value.size() + after.size());
  return out.append(before).append(value).append(after);
}

std::string String::toCurrency(double value, std::span<const CurrencyFormatter> formats) {
  const double whole = std::round(value);
  // Written as a negation so that NaN leaves here too, along with negatives and infinities. The
  // test uses the rounded value, so 999.6 counts as 1000 and gets a unit.
  if (!(whole >= 1000.0) || !std::isfinite(whole) || formats.empty()) return toString(whole);

  // The smallest unit above the value (the first of equals); past them all, the largest.
  const CurrencyFormatter* chosen = nullptr;
  const CurrencyFormatter* largest = &formats.front();
  for (const CurrencyFormatter& entry : formats) {
    if (entry.maxValue > whole && (!chosen || entry.maxValue < chosen->maxValue)) chosen = &entry;
    if (entry.maxValue > largest->maxValue) largest = &entry;
  }
  if (!chosen) chosen = largest;

  // With a maxValue of 1e9 the unit is 1e6: 2345678 gives 2 units, and the remaining 345678 gives
  // 345 thousandths.
  const double unit = chosen->maxValue / 1000.0;
  const double units = std::floor(whole / unit);
  // Thousandths of the unit, truncated; the clamp absorbs rounding at the edges.
  const int thousandths = Int::clamp(Int::saturate(std::floor((whole - units * unit) * 1000.0 / unit)), 0, 999);
  std::string fraction = toString(thousandths);
  // 5 becomes "005". The clamp to 999 keeps the text within three digits, so the subtraction
  // cannot wrap around.
  fraction.insert(0, 3 - fraction.size(), '0');
  return toString(units) + "." + fraction + chosen->output;
}

std::string String::toCurrency(int value, std::span<const CurrencyFormatter> formats) {
  return toCurrency(static_cast<double>(value), formats);
}

}  // namespace Pelk
