#pragma once
// The byte layout of a record file: a binary serialization stream whose only object is one
// string. All integers little-endian:
//   00 | root id 1 (int32) | header id -1 (int32) | version 1.0 (two int32)   serialization header
//   06 | object id 1 (int32) | length (7 bits a byte, low group first) | UTF-8 text
//   0B                                                                          end of message

#include <stdexcept>
#include <string>
#include <string_view>

namespace Pelk {

class SerializedString {
 public:
  class Invalid : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  static std::string Write(std::string_view text);
  // The string held by `bytes`; throws Invalid when they are not such a stream. Bytes after the
  // end-of-message record are not part of the stream and are ignored.
  static std::string Read(std::string_view bytes);
};

}  // namespace Pelk
