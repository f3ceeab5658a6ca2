/*
 * Packs one string into a binary record stream and unpacks it again. Write appends header, string
 * record and end byte to one buffer. Read takes the same parts through a Reader whose position
 * only moves forward, so its calls must stay in stream order. A wrong part or an early end leaves
 * as Invalid, and no partial string is returned.
 */
#include "framework/persistence/SerializedString.h"

#include <cstdint>

namespace Pelk {
namespace {

constexpr std::uint8_t kHeaderRecord = 0x00;
constexpr std::uint8_t kStringRecord = 0x06;
constexpr std::uint8_t kEndRecord = 0x0B;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

void PutInt32(std::string& out, std::int32_t value) {
  // Unsigned bits make the shifts plain: -1 goes out as FF FF FF FF, and 1 as 01 00 00 00.
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out += char(bits >> shift & 0xFF);
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::uint8_t Byte(const char* what) {
    if (at_ >= bytes_.size()) throw SerializedString::Invalid(std::string("the stream ends before its ") + what);
    return static_cast<std::uint8_t>(bytes_[at_++]);
  }
  std::int32_t Int32(const char* what) {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t(Byte(what)) << shift;
    return static_cast<std::int32_t>(bits);
  }
  // A length in at most five groups of 7 bits; the fifth may hold only the top 3 bits of 32.
  std::size_t Length() {
    std::uint32_t value = 0;
    for (int group = 0; group < 5; ++group) {
      const std::uint8_t byte = Byte("string length");
      // Groups 0 to 3 fill bits 0 to 27, so a fifth byte of at most 0x07 reaches bit 30 and no
      // further.
      if (group == 4 && byte > 0x07) throw SerializedString::Invalid("the string length does not fit 31 bits");
      value |= std::uint32_t(byte & 0x7F) << (7 * group);
      if ((byte & 0x80) == 0) return value;
    }
    throw SerializedString::Invalid("the string length runs over five bytes");
  }
  std::string_view Take(std::size_t count) {
    // Compares with what is left, because at_ + count could wrap; at_ never passes the size, so
    // the subtraction cannot.
    if (count > bytes_.size() - at_) throw SerializedString::Invalid("the stream ends inside its string");
    const std::string_view part = bytes_.substr(at_, count);
    at_ += count;
    return part;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

void Expect(bool ok, const std::string& what) {
  if (!ok) throw SerializedString::Invalid(what);
}

}  // namespace

std::string SerializedString::Write(std::string_view text) {
  std::string out;
  // 28 is the most the framing can take: 17 bytes of header, 5 before the length, 5 of length and
  // 1 at the end.
  out.reserve(text.size() + 28);
  out += char(kHeaderRecord);
  PutInt32(out, kRootId);
  PutInt32(out, kHeaderId);
  PutInt32(out, kMajorVersion);
  PutInt32(out, kMinorVersion);
  out += char(kStringRecord);
  PutInt32(out, kRootId);
  auto length = static_cast<std::uint32_t>(text.size());
  // A length of 300 goes out as AC 02: the low 7 bits, 44, with the continuation bit, then 300 >>
  // 7 = 2.
  while (length >= 0x80) {
    out += char((length & 0x7F) | 0x80);
    length >>= 7;
  }
  out += char(length);
  out += text;
  out += char(kEndRecord);
  return out;
}

std::string SerializedString::Read(std::string_view bytes) {
  Reader in(bytes);
  Expect(in.Byte("header") == kHeaderRecord, "not a serialization stream: no header record");
  const std::int32_t rootId = in.Int32("header");
  in.Int32("header");  // the header id; readers pay it no heed
  const std::int32_t major = in.Int32("header");
  const std::int32_t minor = in.Int32("header");
  Expect(major == kMajorVersion && minor == kMinorVersion,
         "unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
  Expect(in.Byte("root object") == kStringRecord, "the root object is not a string");
  // Compared with the id the header gave, not with kRootId, so a stream with another root id is
  // read if both agree.
  Expect(in.Int32("root object") == rootId, "the string is not the stream's root object");
  const std::string_view text = in.Take(in.Length());
  Expect(in.Byte("end record") == kEndRecord, "no end record after the string");
  return std::string(text);
}

}  // namespace Pelk
