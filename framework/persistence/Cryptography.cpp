/*
 * Encrypts text for storage and turns it back, using OpenSSL. Encrypt pads the text to whole
 * blocks, runs Cipher and writes the result as Base64; Decrypt goes the other way and strips the
 * padding. Cipher builds a Key from the Device settings on each run and takes the vector from them
 * too, so reading a text back needs the settings it was written with. OpenSSL failures end in
 * Fail, which throws Cryptography::Failure.
 */
#include "framework/persistence/Cryptography.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

#include <array>
#include <memory>

#include "framework/persistence/Base64.h"
#include "framework/persistence/Device.h"

namespace Pelk {
namespace {

// Part of the stored format: with another count the derived key differs and existing files no
// longer decrypt.
constexpr unsigned int kIterations = 1000;
constexpr std::size_t kBlockSize = 16;

// Reports the oldest queued OpenSSL error, then clears the queue so that a later failure does not
// pick up leftovers.
[[noreturn]] void Fail(const char* what) {
  char reason[256] = "no detail";
  if (const unsigned long code = ERR_get_error()) ERR_error_string_n(code, reason, sizeof reason);
  ERR_clear_error();
  throw Cryptography::Failure(std::string(what) + ": " + reason);
}

// The algorithms are looked up once; the key made with them never outlives a call.
EVP_KDF* Pbkdf2() {
  // The static keeps a null result too, so a failed fetch is not tried again.
  static EVP_KDF* const kdf = EVP_KDF_fetch(nullptr, "PBKDF2", nullptr);
  if (!kdf) Fail("PBKDF2 is not available");
  return kdf;
}
const EVP_CIPHER* Aes256Cbc() {
  static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  if (!cipher) Fail("AES-256-CBC is not available");
  return cipher;
}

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

class Key {
 public:
  explicit Key(const Device& device) {
    std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)> context(EVP_KDF_CTX_new(Pbkdf2()), EVP_KDF_CTX_free);
    if (!context) Fail("cannot start the key derivation");
    // params points at these locals, so they must live until EVP_KDF_derive returns. The password
    // goes in as its raw bytes, while the salt is reduced to ASCII first.
    std::string password = device.passwordHash;
    std::string salt = AsciiBytes(device.saltKey);
    unsigned int iterations = kIterations;
    char digest[] = "SHA1";
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, password.data(), password.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, salt.data(), salt.size()),
        OSSL_PARAM_construct_uint(OSSL_KDF_PARAM_ITER, &iterations),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_end(),
    };
    const bool derived = EVP_KDF_derive(context.get(), bytes.data(), bytes.size(), params) == 1;
    // Wiped before the result is checked, because Fail throws.
    OPENSSL_cleanse(password.data(), password.size());
    if (!derived) Fail("cannot derive the key");
  }
  ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  std::array<unsigned char, 32> bytes{};
};

// Runs AES-256-CBC over whole blocks, without padding, in either direction.
std::string Cipher(const Device& device, std::string_view in, bool encrypt) {
  const Key key(device);
  const std::string iv = AsciiBytes(device.viKey);
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context || EVP_CipherInit_ex2(context.get(), Aes256Cbc(), key.bytes.data(),
                                     reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0, nullptr) != 1)
    Fail("cannot start the cipher");
  // With padding off the output is as long as the input, which is all the room out has. A partial
  // block in the input makes EVP_CipherFinal_ex fail.
  EVP_CIPHER_CTX_set_padding(context.get(), 0);
  std::string out(in.size(), '\0');
  auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  int last = 0;
  if (EVP_CipherUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), outBytes + written, &last) != 1)
    Fail(encrypt ? "cannot encrypt" : "cannot decrypt");
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

}  // namespace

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
