#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/persistence/RecordCipher.h"

// A record saved in the web page must read on the desktop and back: every cipher a build links is
// held to the vectors that make-fixtures.sh made with the openssl command line.
namespace {

using Pelk::RecordCipher;

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

RecordCipher::Key KeyFromHex(const std::string& hex) {
  RecordCipher::Key key{};
  const std::string bytes = FromHex(hex);
  std::copy(bytes.begin(), bytes.end(), key.begin());
  return key;
}

// The vectors' lines of one kind, each split into its words after the kind.
std::vector<std::vector<std::string>> Vectors(const std::string& kind) {
  std::ifstream file(DARKSUMS_TESTS_FOLDER "/framework/persistence/fixtures/cipher-vectors.txt");
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first != kind) continue;
    lines.emplace_back();
    for (std::string word; words >> word;) lines.back().push_back(word);
  }
  return lines;
}

// OpenSSL on the desktop, and mbedtls where the tests link it too; mbedtls alone in the page.
std::vector<std::pair<std::string, const RecordCipher*>> Ciphers() {
  std::vector<std::pair<std::string, const RecordCipher*>> ciphers;
#if DARKSUMS_WEB
  ciphers.emplace_back("mbedtls", &Pelk::MbedtlsCipher());
#else
  ciphers.emplace_back("OpenSSL", &Pelk::OpensslCipher());
#if DARKSUMS_TEST_MBEDTLS
  ciphers.emplace_back("mbedtls", &Pelk::MbedtlsCipher());
#endif
#endif
  return ciphers;
}

TEST(RecordCipher, EveryCipherDerivesTheKeysOfTheVectors) {
  const auto vectors = Vectors("pbkdf2");
  ASSERT_EQ(vectors.size(), 3u);
  for (const auto& [name, cipher] : Ciphers())
    for (const auto& v : vectors) {
      RecordCipher::Key key{};
      cipher->DeriveKey(FromHex(v[0]), FromHex(v[1]), static_cast<unsigned int>(std::stoul(v[2])), key);
      EXPECT_EQ(key, KeyFromHex(v[3])) << name << " from " << v[0] << " with " << v[2] << " iterations";
    }
}

TEST(RecordCipher, EveryCipherGivesTheCipherTextOfTheVectorsAndBack) {
  const auto vectors = Vectors("cbc");
  ASSERT_EQ(vectors.size(), 4u);
  for (const auto& [name, cipher] : Ciphers())
    for (const auto& v : vectors) {
      const RecordCipher::Key key = KeyFromHex(v[0]);
      EXPECT_EQ(cipher->Cbc(key, FromHex(v[1]), FromHex(v[2]), true), FromHex(v[3])) << name << " on " << v[2];
      EXPECT_EQ(cipher->Cbc(key, FromHex(v[1]), FromHex(v[3]), false), FromHex(v[2])) << name << " on " << v[3];
    }
}

}  // namespace
