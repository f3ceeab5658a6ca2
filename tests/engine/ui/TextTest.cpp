/*
 * Checks line wrapping and UTF-8 decoding without any scene fixture. Wrapping widths come from the
 * default font's own measurements, so the expectations don't depend on its glyph sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace {

// Cuts each code point down to a char, so it suits ASCII text only.
std::vector<std::string> Narrow(const std::vector<std::u32string>& lines) {
  std::vector<std::string> out;
  for (const std::u32string& line : lines) out.emplace_back(line.begin(), line.end());
  return out;
}

TEST(TextTest, WrapsAtSpacesWithinTheWidthAndKeepsLineBreaks) {
  engine::Text text;
  text.text = "one two three\nfour";
  ASSERT_NE(engine::Font::Default(), nullptr);
  const float oneTwo = engine::Font::Default()->Measure(U"one two", 20);
  EXPECT_EQ(Narrow(text.Lines(oneTwo + 1.0f, 20)), (std::vector<std::string>{"one two", "three", "four"}));
  // No word fits in one pixel, yet words are never split: each gets a line.
  EXPECT_EQ(Narrow(text.Lines(1.0f, 20)), (std::vector<std::string>{"one", "two", "three", "four"}));
  text.wrap = false;
  text.text = "one two three";
  EXPECT_EQ(Narrow(text.Lines(1.0f, 21)), (std::vector<std::string>{"one two three"}));
}

TEST(TextTest, DecodesUtf8AndMarksBrokenBytes) {
  EXPECT_EQ(engine::Font::Decode("a\xC3\xA9"), std::u32string(U"a\u00E9"));
  // A lead byte with nothing after it yields one replacement character.
  EXPECT_EQ(engine::Font::Decode("\xC3"), std::u32string(U"\uFFFD"));
  EXPECT_EQ(engine::Font::Decode("\xFFz"), std::u32string(U"\uFFFDz"));
}

}  // namespace
