/*
 * Converts between bytes and Base64 text in groups of 24 bits, that is 3 bytes or 4 characters.
 * Encode reads kAlphabet by index, while Decode uses kValues, the reverse table built from it at
 * compile time.
 */
#include "framework/persistence/Base64.h"

#include <array>
#include <cstdint>

namespace Pelk {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotBase64 = -1;

constexpr std::array<std::int8_t, 256> MakeValues() {
  std::array<std::int8_t, 256> values{};
  values.fill(kNotBase64);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[static_cast<unsigned char>(kAlphabet[i])] = std::int8_t(i);
  return values;
}
constexpr std::array<std::int8_t, 256> kValues = MakeValues();

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string text;
  // Rounds up to whole groups, so 4 bytes reserve 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = std::uint32_t(std::uint8_t(bytes[i])) << 16 |
                                std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 | std::uint8_t(bytes[i + 2]);
    // The bytes of "Man" give the indexes 19, 22, 5 and 46, hence "TWFu".
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    text += kAlphabet[group >> 6 & 63];
    text += kAlphabet[group & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest == 0) return text;
  // One or two bytes are left, and the absent ones count as zero bits: "M" becomes "TQ==" and "Ma"
  // becomes "TWE=".
  std::uint32_t group = std::uint32_t(std::uint8_t(bytes[i])) << 16;
  if (rest == 2) group |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
  text += kAlphabet[group >> 18 & 63];
  text += kAlphabet[group >> 12 & 63];
  text += rest == 2 ? kAlphabet[group >> 6 & 63] : '=';
  text += '=';
  return text;
}

std::string Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0)
    throw Invalid("Base64 text length " + std::to_string(text.size()) + " is not a multiple of 4");
  std::size_t fill = 0;
  // Reading size() - 2 stays in range because a non-empty text has at least 4 characters here.
  if (!text.empty() && text.back() == '=') fill = text[text.size() - 2] == '=' ? 2 : 1;

  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Fill may stand only at the end of the last group; an '=' at a digit position is looked up in
    // kValues and refused.
    const std::size_t digits = last ? 4 - fill : 4;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      std::int8_t value = 0;
      if (k < digits) {
        // The cast keeps bytes above 0x7F from becoming negative indexes.
        value = kValues[static_cast<unsigned char>(c)];
        if (value == kNotBase64)
          throw Invalid("character " + std::to_string(static_cast<unsigned char>(c)) + " at " + std::to_string(i + k) +
                        " is not Base64");
      }
      group = group << 6 | std::uint32_t(value);
    }
    bytes += char(group >> 16);
    // Two digits give 1 byte and three give 2. "TQ==" decodes to "M", but "TR==" is refused: its
    // group is 0x4D1000, which has a bit set under the fill.
    if (digits > 2) bytes += char(group >> 8 & 0xFF);
    if (digits > 3) bytes += char(group & 0xFF);
    // The bits under the fill must be zero, or two texts would decode to the same bytes.
    if ((digits == 2 && (group & 0xFFFF) != 0) || (digits == 3 && (group & 0xFF) != 0))
      throw Invalid("Base64 text has non-zero bits before its fill");
  }
  return bytes;
}

}  // namespace Pelk
