#pragma once
// The "#" placeholder of screen texts.

#include <string>
#include <string_view>

class Placeholder {
 public:
  static constexpr char kMark = '#';

  // `text` with every "#" replaced by `value`.
  static std::string Replace(std::string_view text, std::string_view value) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
      if (c == kMark)
        out += value;
      else
        out += c;
    return out;
  }
};
