#pragma once
// The encryption of record files: AES-256-CBC with zero padding, the key derived from the
// Device settings by PBKDF2-HMAC-SHA1 (1000 iterations), the settings' viKey as the vector.
// The key is derived afresh on every call and never kept.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Pelk {

class Cryptography {
 public:
  class Failure : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // UTF-8 text in, Base64 of the cipher text out; empty text gives an empty result.
  static std::string Encrypt(std::string_view input);
  // The text Encrypt made, without the trailing NUL characters of its padding. Throws
  // Base64::Invalid for text that is not Base64 and Failure for cipher text whose length is not
  // a whole number of blocks. Other key material gives meaningless text, not an error.
  // Both throw engine::NullReference when the Device settings are missing.
  static std::string Decrypt(std::string_view encryptedText);
};

}  // namespace Pelk
