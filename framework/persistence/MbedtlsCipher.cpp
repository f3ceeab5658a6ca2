/*
 * Derives keys and runs AES-CBC for record files through mbedtls. Each operation makes its own
 * context on the stack, carries one status through its steps, frees the context and only then
 * passes the status to Check, which turns a nonzero one into Cryptography::Failure. The cipher
 * object has no fields, so MbedtlsCipher hands out one constant instance.
 */
#include <mbedtls/aes.h>
#include <mbedtls/error.h>
#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>
#include <mbedtls/platform_util.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "framework/persistence/Cryptography.h"
#include "framework/persistence/RecordCipher.h"

namespace Pelk {
namespace {

void Check(int status, const char* what) {
  if (status == 0) return;
  char reason[128];
  mbedtls_strerror(status, reason, sizeof reason);
  throw Cryptography::Failure(std::string(what) + ": " + reason);
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

class Mbedtls final : public RecordCipher {
 public:
  void DeriveKey(std::string_view password, std::string_view salt, unsigned int iterations, Key& key) const override {
    mbedtls_md_context_t hmac;
    mbedtls_md_init(&hmac);
    int status = mbedtls_md_setup(&hmac, mbedtls_md_info_from_type(MBEDTLS_MD_SHA1), 1);
    // The 32-byte key is longer than one SHA-1 output of 20, so PBKDF2 fills it from two blocks,
    // 20 + 12 bytes.
    if (status == 0)
      status = mbedtls_pkcs5_pbkdf2_hmac(&hmac, Bytes(password), password.size(), Bytes(salt), salt.size(),
                                         iterations, static_cast<std::uint32_t>(key.size()), key.data());
    // Freed before Check, which may throw: the context has no destructor to do it.
    mbedtls_md_free(&hmac);
    Check(status, "cannot derive the key");
  }

  std::string Cbc(const Key& key, std::string_view iv, std::string_view in, bool encrypt) const override {
    mbedtls_aes_context aes;
    mbedtls_aes_init(&aes);
    // The vector is worked on in place.
    std::array<unsigned char, kBlockSize> vector{};
    // A shorter `iv` leaves zeros at the end; a longer one is cut to 16 bytes.
    std::copy_n(Bytes(iv), std::min(iv.size(), vector.size()), vector.begin());
    std::string out(in.size(), '\0');
    // CBC decryption needs a key schedule of its own. The size is in bits: 8 * 32 = 256.
    int status = encrypt ? mbedtls_aes_setkey_enc(&aes, key.data(), 8 * key.size())
                         : mbedtls_aes_setkey_dec(&aes, key.data(), 8 * key.size());
    if (status == 0)
      status = mbedtls_aes_crypt_cbc(&aes, encrypt ? MBEDTLS_AES_ENCRYPT : MBEDTLS_AES_DECRYPT, in.size(),
                                     vector.data(), Bytes(in), reinterpret_cast<unsigned char*>(out.data()));
    mbedtls_aes_free(&aes);
    Check(status, encrypt ? "cannot encrypt" : "cannot decrypt");
    return out;
  }

  void Cleanse(void* bytes, std::size_t size) const override { mbedtls_platform_zeroize(bytes, size); }
};

}  // namespace

const RecordCipher& MbedtlsCipher() {
  static const Mbedtls cipher;
  return cipher;
}

}  // namespace Pelk
