#pragma once
// Standard Base64 (RFC 4648: A-Z a-z 0-9 + /, "=" fill, no line breaks).

#include <stdexcept>
#include <string>
#include <string_view>

namespace Pelk {

class Base64 {
 public:
  class Invalid : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  static std::string Encode(std::string_view bytes);
  // Throws Invalid for anything but the canonical text Encode would give: a length that is not a
  // multiple of 4, a character outside the alphabet, misplaced fill or non-zero spare bits.
  static std::string Decode(std::string_view text);
};

}  // namespace Pelk
