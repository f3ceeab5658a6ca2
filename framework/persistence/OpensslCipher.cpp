/*
 * Derives keys and runs AES-CBC for record files through OpenSSL's EVP interface. The algorithms
 * are fetched on first use and kept, while each call makes its own context, owned by a unique_ptr
 * so that it is freed when Fail throws. Fail turns OpenSSL's error queue into
 * Cryptography::Failure.
 */
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

#include <memory>

#include "framework/persistence/Cryptography.h"
#include "framework/persistence/RecordCipher.h"

namespace Pelk {
namespace {

[[noreturn]] void Fail(const char* what) {
  char reason[256] = "no detail";
  if (const unsigned long code = ERR_get_error()) ERR_error_string_n(code, reason, sizeof reason);
  // Drops whatever else is queued, so that a later failure does not report an error left from this
  // one.
  ERR_clear_error();
  throw Cryptography::Failure(std::string(what) + ": " + reason);
}

// The algorithms are looked up once; the key made with them never outlives a call.
EVP_KDF* Pbkdf2() {
  // A failed fetch is kept too: the pointer stays null and each later call throws.
  static EVP_KDF* const kdf = EVP_KDF_fetch(nullptr, "PBKDF2", nullptr);
  if (!kdf) Fail("PBKDF2 is not available");
  return kdf;
}
const EVP_CIPHER* Aes256Cbc() {
  static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  if (!cipher) Fail("AES-256-CBC is not available");
  return cipher;
}

class Openssl final : public RecordCipher {
 public:
  void DeriveKey(std::string_view password, std::string_view salt, unsigned int iterations, Key& key) const override {
    std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)> context(EVP_KDF_CTX_new(Pbkdf2()), EVP_KDF_CTX_free);
    if (!context) Fail("cannot start the key derivation");
    // The parameters take writable buffers.
    std::string passwordCopy(password);
    std::string saltCopy(salt);
    char digest[] = "SHA1";
    // The array only points at the buffers and at `iterations`, which must live until the
    // derivation returns. Size 0 makes OpenSSL measure the digest name itself.
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, passwordCopy.data(), passwordCopy.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, saltCopy.data(), saltCopy.size()),
        OSSL_PARAM_construct_uint(OSSL_KDF_PARAM_ITER, &iterations),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_end(),
    };
    const bool derived = EVP_KDF_derive(context.get(), key.data(), key.size(), params) == 1;
    // Wiped before the result is looked at, so that a failed derivation leaves no copy of the
    // password either.
    OPENSSL_cleanse(passwordCopy.data(), passwordCopy.size());
    if (!derived) Fail("cannot derive the key");
  }

  std::string Cbc(const Key& key, std::string_view iv, std::string_view in, bool encrypt) const override {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex2(context.get(), Aes256Cbc(), key.data(),
                                       reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0,
                                       nullptr) != 1)
      Fail("cannot start the cipher");
    // Padding is on by default. Encrypting 32 bytes would then give 48 and overrun `out`, which is
    // as long as the input.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    std::string out(in.size(), '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int last = 0;
    // The final call writes after the bytes the update produced. Without padding it adds none, and
    // it fails on a partial block: of 20 bytes, 16 are processed and the 4 left over are an error.
    if (EVP_CipherUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), outBytes + written, &last) != 1)
      Fail(encrypt ? "cannot encrypt" : "cannot decrypt");
    out.resize(static_cast<std::size_t>(written + last));
    return out;
  }

  void Cleanse(void* bytes, std::size_t size) const override { OPENSSL_cleanse(bytes, size); }
};

}  // namespace

const RecordCipher& OpensslCipher() {
  static const Openssl cipher;
  return cipher;
}

}  // namespace Pelk
