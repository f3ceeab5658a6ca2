#pragma once
// Text helpers: composite formatting ("{0}", "{1}", ...), rich-text colour mark-up for log lines,
// hexadecimal digits, wrapping a text, and a short money-style number format.

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/CurrencyFormatter.h"

namespace Pelk {

class String {
 public:
  // The default text form of a value: texts as they stand, numbers in their shortest exact form
  // (whole numbers without a point), bools as "true"/"false", and anything with a ToString().
  template <class T>
  static std::string toString(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, char>) {
      return std::string(1, value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return Real(value);
    } else if constexpr (std::is_signed_v<T>) {
      return Whole(static_cast<long long>(value));
    } else if constexpr (std::is_unsigned_v<T>) {
      return Whole(static_cast<unsigned long long>(value));
    } else {
      return value.ToString();
    }
  }

  // `input` with each "{n}" replaced by the n-th value; "{{" and "}}" stand for single braces.
  // An item with no such value stays as written.
  template <class... Values>
  static std::string format(std::string_view input, const Values&... values) {
    const std::array<std::string, sizeof...(Values)> texts{toString(values)...};
    return Compose(input, texts);
  }
  static std::string format(std::string_view input, const std::vector<std::string>& values) {
    return Compose(input, values);
  }

  // "<color=#RRGGBBAA>text</color>"; float channels are scaled to 0..255 and rounded (halves to even).
  static std::string color(std::string_view stringInput, engine::Vec4 color);
  static std::string color(std::string_view value, engine::Color32 color);
  // The colour text goes into the mark-up as it stands, e.g. "FF0000".
  static std::string color(std::string_view value, std::string_view color);

  // Lower-case hexadecimal digits of `value`, at least two of them, in front of `result`.
  static std::string toHex(int value, std::string_view result = "");

  // How many characters (code points) a UTF-8 text holds.
  static std::size_t CodePoints(std::string_view utf8);
  // A UTF-8 text's first `most` characters, no character cut in two.
  static std::string_view FirstCodePoints(std::string_view utf8, std::size_t most);

  static std::string endline(std::string_view value);
  static std::string insertBefore(std::string_view value, std::string_view insertor);
  static std::string insertAfter(std::string_view value, std::string_view insertor);
  static std::string insert(std::string_view value, std::string_view before, std::string_view after);

  // Below 1000 the whole number as it stands; above, thousandths of the smallest fitting unit
  // with its suffix: 1500 gives "1.500K", 2345678 gives "2.345M". Past the largest unit that
  // unit keeps counting ("5000.000B"). Halves round away from zero.
  static std::string toCurrency(double value,
                                std::span<const CurrencyFormatter> formats = CurrencyFormatter::Standard());
  static std::string toCurrency(int value, std::span<const CurrencyFormatter> formats = CurrencyFormatter::Standard());

 private:
  static std::string Compose(std::string_view input, std::span<const std::string> values);
  static std::string Real(double value);
  static std::string Real(float value);
  static std::string Whole(long long value);
  static std::string Whole(unsigned long long value);
  // One hexadecimal position; `doubleZero` writes it as two digits, for a value that has only one.
  static std::string getHexString(int value, bool doubleZero = false);
};

}  // namespace Pelk
