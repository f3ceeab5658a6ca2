#include <gtest/gtest.h>

#include <string>

#include "framework/persistence/Base64.h"

namespace {

TEST(Base64, EncodesTheStandardVectorsAndDecodesThemBack) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xfb\xff\x00", 3), "+/8A"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Pelk::Base64::Encode(bytes), text);
    EXPECT_EQ(Pelk::Base64::Decode(text), bytes) << text;
  }
}

TEST(Base64, EveryByteValueSurvivesARoundTrip) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += char(i);
  for (std::size_t length = 0; length <= bytes.size(); length += 37)
    EXPECT_EQ(Pelk::Base64::Decode(Pelk::Base64::Encode(bytes.substr(0, length))), bytes.substr(0, length));
}

TEST(Base64, RefusesAnythingButCanonicalText) {
  const char* cases[] = {
      "Zg=",       // length not a multiple of 4
      "Zm9v\n",    // line break
      "Zm 9v",     // space
      "Zg==Zm9v",  // fill before the end
      "Z===",      // fill too long
      "====",      // fill only
      "Zm=v",      // fill inside the group
      "-_8A",      // the URL alphabet
      "Zh==",      // non-zero bits under the fill
      "Zm9=",      // the same with one fill character
      "Zm9\xc3",   // not ASCII
  };
  for (const char* text : cases) EXPECT_THROW(Pelk::Base64::Decode(text), Pelk::Base64::Invalid) << text;
}

}  // namespace
