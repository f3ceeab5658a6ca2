#pragma once
// The two primitives record files are encrypted with, from the crypto library the build links:
// OpenSSL on the desktop, mbedtls in the web build. Both give the same bytes, so a record saved
// in the page reads on the desktop and back.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Pelk {

class RecordCipher {
 public:
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kBlockSize = 16;
  using Key = std::array<unsigned char, kKeySize>;

  virtual ~RecordCipher() = default;
  // PBKDF2 with HMAC-SHA1 into `key`.
  virtual void DeriveKey(std::string_view password, std::string_view salt, unsigned int iterations,
                         Key& key) const = 0;
  // AES-256-CBC over whole blocks, with no padding: `in` is a whole number of blocks and `iv` one.
  virtual std::string Cbc(const Key& key, std::string_view iv, std::string_view in, bool encrypt) const = 0;
  // Overwrites secret bytes in a way the compiler keeps.
  virtual void Cleanse(void* bytes, std::size_t size) const = 0;

  // The build's own.
  static const RecordCipher& Linked();
};

// Each library's, in a build that links it.
const RecordCipher& OpensslCipher();
const RecordCipher& MbedtlsCipher();

}  // namespace Pelk
