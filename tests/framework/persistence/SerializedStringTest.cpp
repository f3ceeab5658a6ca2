/*
 * Checks a binary format that carries one string: a 17-byte header, a string record with its id, a
 * length prefix, the text and an end byte. Write is compared with bytes laid out by hand, and Read
 * is fed good streams, streams with one byte changed and streams cut short.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/persistence/SerializedString.h"

namespace {

using Pelk::SerializedString;

// Building from a list lets the data hold zero bytes, at which a plain C string literal would end.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += char(v);
  return bytes;
}

TEST(SerializedString, WritesTheHeaderTheStringAndTheEndRecord) {
  const std::string expected = Bytes({0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,  // header
                                      0x06, 1, 0, 0, 0, 3})  // string object, id 1, length 3
                               + "abc" + Bytes({0x0B});
  EXPECT_EQ(SerializedString::Write("abc"), expected);
  EXPECT_EQ(SerializedString::Read(expected), "abc");
}

TEST(SerializedString, TheLengthTakesSevenBitsABytePastEachBoundary) {
  // Seven bits go in a byte, lowest first, and the top bit says that more follow. For 300 the low
  // seven bits are 44, stored as 0xAC with the top bit set, and the remaining 2 follows as 0x02.
  const std::pair<std::size_t, std::string> cases[] = {
      {0, Bytes({0x00})},         {127, Bytes({0x7F})},         {128, Bytes({0x80, 0x01})},
      {300, Bytes({0xAC, 0x02})}, {16383, Bytes({0xFF, 0x7F})}, {16384, Bytes({0x80, 0x80, 0x01})},
  };
  for (const auto& [length, prefix] : cases) {
    const std::string text(length, 'x');
    const std::string stream = SerializedString::Write(text);
    // The prefix starts at 22, after the 17 header bytes, the record type and the four bytes of
    // the id.
    EXPECT_EQ(stream.substr(22, prefix.size()), prefix) << length;
    EXPECT_EQ(stream.size(), 22 + prefix.size() + length + 1);
    EXPECT_EQ(SerializedString::Read(stream), text);
  }
}

TEST(SerializedString, RefusesWhatIsNotAOneStringStream) {
  const std::string good = SerializedString::Write("abc");
  // Each call changes one byte in a fresh copy. For "abc" the length is at 22, the text at 23 to
  // 25 and the end byte at 26, so a length of 4 swallows the end byte.
  auto with = [&](std::size_t at, int value) {
    std::string bytes = good;
    bytes[at] = char(value);
    return bytes;
  };
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"plain JSON", "{\"level\":0}"},
      {"no header record", with(0, 0x01)},
      {"other major version", with(9, 2)},
      {"other minor version", with(13, 1)},
      {"root is not a string", with(17, 0x07)},
      {"string is not the root", with(18, 2)},
      {"length past the end", with(22, 4)},
      {"no end record", with(26, 0x0C)},
      {"length over five bytes", good.substr(0, 22) + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01})},
      {"length over 31 bits", good.substr(0, 22) + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})},
  };
  for (const auto& [what, bytes] : cases)
    EXPECT_THROW(SerializedString::Read(bytes), SerializedString::Invalid) << what;
  // The good stream has 27 bytes, and all its shorter beginnings, from 0 to 26 bytes, must be
  // refused.
  for (std::size_t size = 0; size < good.size(); ++size)
    EXPECT_THROW(SerializedString::Read(good.substr(0, size)), SerializedString::Invalid) << "cut at " << size;
}

TEST(SerializedString, BytesAfterTheEndRecordAreNotPartOfTheStream) {
  EXPECT_EQ(SerializedString::Read(SerializedString::Write("abc") + "tail"), "abc");
}

}  // namespace
