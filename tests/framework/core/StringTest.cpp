/*
 * Pins down the exact text that the string helpers return for templates, colour tags, hex numbers,
 * wrapped strings and shortened currency amounts. The tests call static functions and compare the
 * results, with no state passed from one to the next. The hex and currency tables run through
 * value-parameterised suites, so a failing row is reported as a test of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/CurrencyFormatter.h"
#include "framework/core/String.h"

namespace {

using Pelk::String;

TEST(StringTest, FormatFillsNumberedItems) {
  EXPECT_EQ(String::format("{0} Initialized", "Audio"), "Audio Initialized");
  // The number in an item picks the value, so a value can be used twice and in another order than
  // it was passed.
  EXPECT_EQ(String::format("{1}-{0}-{1}", 1, "b"), "b-1-b");
  EXPECT_EQ(String::format("{0} {1} {2}", 2.5, -3, true), "2.5 -3 true");
  EXPECT_EQ(String::format("{0}/{1}", std::vector<std::string>{"x", "y"}), "x/y");
}

TEST(StringTest, FormatKeepsBracesAndItemsWithoutAValue) {
  // Doubled braces stand for one literal brace: {{ gives {, {0} gives 7 and }} gives }.
  EXPECT_EQ(String::format("{{{0}}}", 7), "{7}");
  EXPECT_EQ(String::format("{0} {3} {x} {", "a"), "a {3} {x} {");
  // A value is inserted as it stands, never read as an item.
  EXPECT_EQ(String::format("{0}", "{0}{1}"), "{0}{1}");
}

TEST(StringTest, ColourMarkup) {
  EXPECT_EQ(String::color("Audio Initialized.", engine::Vec4(0, 0, 1, 1)),
            "<color=#0000ffff>Audio Initialized.</color>");
  EXPECT_EQ(String::color("Banner failed", engine::Vec4(1, 0, 0, 1)), "<color=#ff0000ff>Banner failed</color>");
  // A colour given as a string goes into the tag unchanged, in its own case and with no alpha pair
  // added.
  EXPECT_EQ(String::color("Banner failed", "FF0000"), "<color=#FF0000>Banner failed</color>");
  EXPECT_EQ(String::color("x", engine::Color32{16, 100, 5, 255}), "<color=#106405ff>x</color>");
}

TEST(StringTest, ColourChannelsRoundHalvesToEvenAndStayInRange) {
  // 0.5 * 255 = 127.5 rounds to 128 (even); out-of-range channels stop at 00 and ff.
  EXPECT_EQ(String::color("x", engine::Vec4(0.5f, -0.2f, 1.7f, 1)), "<color=#8000ffff>x</color>");
}

struct HexCase {
  int value;
  const char* expected;
};

class ToHexTest : public testing::TestWithParam<HexCase> {};

TEST_P(ToHexTest, AtLeastTwoLowerCaseDigits) { EXPECT_EQ(String::toHex(GetParam().value), GetParam().expected); }

// Two digits are a minimum, not a cut, so 256 takes three. A negative number is a minus sign and
// then its magnitude: 26 = 1 * 16 + 10 gives -1a.
INSTANTIATE_TEST_SUITE_P(Values, ToHexTest,
                         testing::Values(HexCase{0, "00"}, HexCase{255, "ff"}, HexCase{5, "05"}, HexCase{10, "0a"},
                                         HexCase{16, "10"}, HexCase{100, "64"}, HexCase{171, "ab"}, HexCase{256, "100"},
                                         HexCase{65535, "ffff"}, HexCase{-26, "-1a"}));

TEST(StringTest, ToHexGoesInFrontOfTheResult) { EXPECT_EQ(String::toHex(255, "00"), "ff00"); }

TEST(StringTest, WrappingTexts) {
  EXPECT_EQ(String::insert("Calculator+Data", "(", ")"), "(Calculator+Data)");
  EXPECT_EQ(String::insertBefore("b", "a"), "ab");
  EXPECT_EQ(String::insertAfter("a", "b"), "ab");
  EXPECT_EQ(String::endline("line"), "line\n");
}

struct CurrencyCase {
  double value;
  const char* expected;
};

class ToCurrencyTest : public testing::TestWithParam<CurrencyCase> {};

TEST_P(ToCurrencyTest, StandardUnits) { EXPECT_EQ(String::toCurrency(GetParam().value), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Values, ToCurrencyTest,
                         testing::Values(CurrencyCase{999.4, "999"}, CurrencyCase{999.5, "1.000K"},
                                         CurrencyCase{0, "0"}, CurrencyCase{-2.5, "-3"}, CurrencyCase{-5000, "-5000"},
                                         CurrencyCase{1500, "1.500K"}, CurrencyCase{1050, "1.050K"},
                                         CurrencyCase{999999, "999.999K"}, CurrencyCase{1e6, "1.000M"},
                                         CurrencyCase{2345678, "2.345M"}, CurrencyCase{7006000000, "7.006B"},
                                         CurrencyCase{999999999999, "999.999B"}, CurrencyCase{5e12, "5000.000B"}));

TEST(StringTest, ToCurrencyOfAnIntIsExact) {
  EXPECT_EQ(String::toCurrency(999), "999");
  EXPECT_EQ(String::toCurrency(16777217), "16.777M");
  EXPECT_EQ(String::toCurrency(2147483647), "2.147B");
}

// The divisor is a thousandth of the unit's maxValue. 1234 fits both 1e6 rows, the earlier one
// wins, and 1234 / 1000 gives 1.234k; the order of the list matters only between equal limits.
TEST(StringTest, ToCurrencyTakesTheFirstOfTheSmallestFittingUnits) {
  const std::vector<Pelk::CurrencyFormatter> formats{{1e9, "m"}, {1e6, "k"}, {1e6, "K2"}};
  EXPECT_EQ(String::toCurrency(1234.0, formats), "1.234k");
  EXPECT_EQ(String::toCurrency(1234567.0, formats), "1.234m");
  EXPECT_EQ(String::toCurrency(1234.0, {}), "1234");
}

TEST(CurrencyFormatterTest, StandardTable) {
  const auto standard = Pelk::CurrencyFormatter::Standard();
  ASSERT_EQ(standard.size(), 4u);
  EXPECT_EQ(standard[0].output, " ");
  EXPECT_EQ(standard[1].maxValue, 1e6);
  EXPECT_EQ(standard[3].output, "B");
  // Equal pointers mean that both calls expose the same storage; a table copied on each call would
  // fail here.
  EXPECT_EQ(Pelk::CurrencyFormatter::Standard().data(), standard.data());
}

}  // namespace
