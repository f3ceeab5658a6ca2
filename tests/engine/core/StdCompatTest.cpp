#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/StdCompat.h"

// Saved records keep their numbers as text, so the web build's own float conversions must give
// what the desktop's library gives. Where the library has them, the two are held against each
// other value by value; everywhere, the texts of a fixed set of values must have the digest the
// desktop's library gives them.
namespace {

using engine::stdx::DecimalFromChars;
using engine::stdx::ShortestChars;

// splitmix64: the same draws on every platform.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

template <class F, class Bits>
F FromBits(Bits bits) {
  F value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Every bit pattern drawn at random (each exponent, subnormals and NaNs among them), and each
// power of two with its neighbours, where the decimals that read back lie lopsided.
template <class F>
std::vector<F> SharedValues(int count) {
  using Bits = std::conditional_t<sizeof(F) == 4, std::uint32_t, std::uint64_t>;
  Draws draws(sizeof(F));
  std::vector<F> values;
  for (int i = 0; i < count; ++i) values.push_back(FromBits<F>(static_cast<Bits>(draws.Next())));
  for (int e = std::numeric_limits<F>::min_exponent - std::numeric_limits<F>::digits;
       e < std::numeric_limits<F>::max_exponent; ++e) {
    const F power = std::ldexp(F(1), e);
    for (const F value : {power, std::nextafter(power, F(0)), std::nextafter(power, F(INFINITY))}) {
      values.push_back(value);
      values.push_back(-value);
    }
  }
  for (const F value : {F(0), -F(0), F(0.1), F(0.3), F(1e-3), F(1e4), F(1e5), F(123456789), F(INFINITY)})
    values.push_back(value);
  return values;
}

template <class F, class Convert>
std::string Text(F value, Convert convert) {
  char text[64];
  const auto result = convert(text, text + sizeof text, value);
  return result.ec == std::errc() ? std::string(text, result.ptr) : "(too large)";
}

// FNV-1a over each text and the bits of the value it reads back as, NaNs as one value.
class Digest {
 public:
  void Add(std::string_view text) {
    for (const char c : text) Byte(static_cast<unsigned char>(c));
    Byte('\n');
  }
  void Add(double value) {
    if (std::isnan(value)) return Add(std::signbit(value) ? "-nan" : "nan");
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(bits >> (8 * i)));
  }
  std::uint64_t value() const { return hash_; }

 private:
  void Byte(unsigned char byte) { hash_ = (hash_ ^ byte) * 0x100000001B3u; }
  std::uint64_t hash_ = 0xCBF29CE484222325u;
};

constexpr int kValues = 100000;

#if defined(__cpp_lib_to_chars)
template <class F>
void ExpectTextsOfTheLibrary() {
  int wrong = 0;
  for (const F value : SharedValues<F>(kValues)) {
    const std::string ours = Text(value, [](char* a, char* b, F v) { return ShortestChars(a, b, v); });
    const std::string library = Text(value, [](char* a, char* b, F v) { return std::to_chars(a, b, v); });
    EXPECT_EQ(ours, library);
    if (ours != library && ++wrong == 10) return;
  }
}

TEST(StdCompat, FloatTextIsTheLibrarysShortestText) { ExpectTextsOfTheLibrary<float>(); }
TEST(StdCompat, DoubleTextIsTheLibrarysShortestText) { ExpectTextsOfTheLibrary<double>(); }

TEST(StdCompat, TextReadsAsTheLibraryReadsIt) {
  std::vector<std::string> texts = {
      "", "-", ".", "-.", "1", "-0", ".5", "5.", "00012", "1e", "1e+", "1e-2x", "1E5", "1.5e3x", "  1", "+1", "0x10",
      "inf", "-Infinity", "infinit", "INF", "nan", "-nan", "NaN(abc_1)", "nan(", "nan(a b)", "1e400", "-1e400",
      "1e-400", "4e-320", "2.4703282292062327e-324", "2.4703282292062328e-324", "0e999999", "1e-99999999999999999999",
      "123456789012345678901234567890", "0.000000000000000000000000000001234", "9007199254740993", "1,5", "e5"};
  for (const double value : SharedValues<double>(kValues / 10)) {
    char text[64];
    texts.push_back(Text(value, [](char* a, char* b, double v) { return std::to_chars(a, b, v); }));
    std::snprintf(text, sizeof text, "%.25e", value);
    texts.push_back(text);
    std::snprintf(text, sizeof text, "%.3f", value);
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    double ours = 7.0;
    double library = 7.0;
    const auto a = DecimalFromChars(text.data(), text.data() + text.size(), ours);
    const auto b = std::from_chars(text.data(), text.data() + text.size(), library);
    EXPECT_EQ(a.ec, b.ec) << text;
    EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << text;
    if (std::isnan(library))
      EXPECT_TRUE(std::isnan(ours) && std::signbit(ours) == std::signbit(library)) << text;
    else
      EXPECT_EQ(ours, library) << text;
  }
}
#endif

// What the desktop's library (libstdc++) gives for the shared values; the web build's conversions
// must give the same.
constexpr std::uint64_t kNativeDigest = 6863487305252133507u;

TEST(StdCompat, TextsOfTheSharedValuesAreTheDesktops) {
  Digest digest;
  const auto add = [&](auto value) {
    const std::string text =
        Text(value, [](char* a, char* b, decltype(value) v) { return engine::stdx::to_chars(a, b, v); });
    digest.Add(text);
    double back = 0.0;
    const auto read = engine::stdx::from_chars(text.data(), text.data() + text.size(), back);
    digest.Add(read.ec == std::errc() ? back : -1.0);
  };
  for (const float value : SharedValues<float>(kValues)) add(value);
  for (const double value : SharedValues<double>(kValues)) add(value);
  EXPECT_EQ(digest.value(), kNativeDigest);
}

}  // namespace
