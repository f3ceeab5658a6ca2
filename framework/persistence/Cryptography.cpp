#include "framework/persistence/Cryptography.h"

#include "framework/persistence/Base64.h"
#include "framework/persistence/Device.h"
#include "framework/persistence/RecordCipher.h"

namespace Pelk {
namespace {

constexpr unsigned int kIterations = 1000;
constexpr std::size_t kBlockSize = RecordCipher::kBlockSize;

// The bytes of a setting meant as ASCII text; any other character counts as '?'.
std::string AsciiBytes(std::string_view utf8) {
  std::string bytes;
  // Continuation bytes (10xxxxxx) are skipped, so each character gives one byte. Device::Validate
  // counts characters the same way, so a viKey of 16 characters gives the 16 bytes that AES takes
  // as its vector.
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      bytes += c;
    else if ((byte & 0xC0) != 0x80)
      bytes += '?';
  }
  return bytes;
}

// The key of the Device settings, wiped when the call that made it is done.
class Key {
 public:
  explicit Key(const Device& device) {
    cipher.DeriveKey(device.passwordHash, AsciiBytes(device.saltKey), kIterations, bytes);
  }
  ~Key() { cipher.Cleanse(bytes.data(), bytes.size()); }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  const RecordCipher& cipher = RecordCipher::Linked();
  RecordCipher::Key bytes{};
};

// Runs AES-256-CBC over whole blocks, without padding, in either direction.
std::string Cipher(const Device& device, std::string_view in, bool encrypt) {
  const Key key(device);
  return key.cipher.Cbc(key.bytes, AsciiBytes(device.viKey), in, encrypt);
}

}  // namespace

const RecordCipher& RecordCipher::Linked() {
#if DARKSUMS_WEB
  return MbedtlsCipher();
#else
  return OpensslCipher();
#endif
}

std::string Cryptography::Encrypt(std::string_view input) {
  // Fetched before the empty check, so missing settings throw even for empty text.
  const Device& device = Device::settings();
  if (input.empty()) return {};
  // Zero padding: the last partial block is filled with NUL bytes; a whole last block gets none.
  std::string plain(input);
  // 5 bytes grow to 16, 16 stay 16 and 17 grow to 32.
  plain.resize((plain.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
  return Base64::Encode(Cipher(device, plain, true));
}

std::string Cryptography::Decrypt(std::string_view encryptedText) {
  const Device& device = Device::settings();
  const std::string cipherText = Base64::Decode(encryptedText);
  if (cipherText.size() % kBlockSize != 0)
    throw Failure("cipher text of " + std::to_string(cipherText.size()) + " bytes is not a whole number of blocks");
  if (cipherText.empty()) return {};
  std::string plain = Cipher(device, cipherText, false);
  // If the text is nothing but NUL, find_last_not_of gives npos, and npos + 1 wraps to 0, so all
  // of it is erased.
  plain.erase(plain.find_last_not_of('\0') + 1);
  return plain;
}

}  // namespace Pelk
