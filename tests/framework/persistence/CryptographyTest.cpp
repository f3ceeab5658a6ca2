/*
 * Checks that text survives Encrypt and Decrypt, and pins down padding, repeatability and
 * failures. Encrypt gives Base64 over whole 16-byte blocks, and Decrypt undoes both and drops
 * trailing NUL characters. Both take their key material from the Device settings the fixture
 * provides, which two tests change or remove.
 */
#include <gtest/gtest.h>

#include "framework/persistence/Base64.h"
#include "framework/persistence/Cryptography.h"
#include "support/RecordStoreFixture.h"

namespace {

using Pelk::Cryptography;

class CryptographyTest : public testsupport::RecordStoreFixture {};

TEST_F(CryptographyTest, DecryptGivesBackWhatEncryptWasGiven) {
  const std::string texts[] = {
      "{}",
      "{\"level\":0,\"book\":1,\"lastSafeZone\":0}",
      "exactly 16 bytes",
      "seventeen bytes!!",
      "\xc3\xbc \xe2\x82\xac \xf0\x9f\x98\x80",  // ü € and an emoji
  };
  for (const std::string& text : texts) EXPECT_EQ(Cryptography::Decrypt(Cryptography::Encrypt(text)), text);
}

TEST_F(CryptographyTest, PaddingFillsTheLastBlockWithZerosAndAddsNoneToAWholeOne) {
  const std::pair<std::size_t, std::size_t> cases[] = {{1, 16}, {16, 16}, {31, 32}, {32, 32}, {33, 48}};
  for (const auto& [plain, cipher] : cases)
    EXPECT_EQ(Pelk::Base64::Decode(Cryptography::Encrypt(std::string(plain, 'a'))).size(), cipher) << plain;
  // 32 bytes make 11 groups of three, the last one filled up, and each group becomes four
  // characters: 44.
  EXPECT_EQ(Cryptography::Encrypt(std::string(32, 'a')).size(), 44u);
  EXPECT_EQ(Cryptography::Encrypt(""), "");
  EXPECT_EQ(Cryptography::Decrypt(""), "");
}

// Zero padding looks the same as NUL characters at the end of the text, so Decrypt removes both,
// and a text of NULs alone comes back empty.
TEST_F(CryptographyTest, TrailingNulCharactersDoNotComeBack) {
  EXPECT_EQ(Cryptography::Decrypt(Cryptography::Encrypt(std::string("abc\0\0", 5))), "abc");
  EXPECT_EQ(Cryptography::Decrypt(Cryptography::Encrypt(std::string("\0", 1))), "");
}

TEST_F(CryptographyTest, TheSameTextAlwaysGivesTheSameCipherText) {
  EXPECT_EQ(Cryptography::Encrypt("{\"level\":2}"), Cryptography::Encrypt("{\"level\":2}"));
  EXPECT_NE(Cryptography::Encrypt("{\"level\":2}"), Cryptography::Encrypt("{\"level\":3}"));
}

TEST_F(CryptographyTest, TextThatIsNotBase64OrNotWholeBlocksFails) {
  EXPECT_THROW(Cryptography::Decrypt("not base64!"), Pelk::Base64::Invalid);
  // Valid Base64, so decoding succeeds and the block length check is what refuses it.
  EXPECT_THROW(Cryptography::Decrypt("AAAA"), Cryptography::Failure);  // 3 bytes
}

// A wrong key isn't detected here. The caller gets unreadable text and has to notice when parsing
// it.
TEST_F(CryptographyTest, OtherKeyMaterialGivesOtherTextWithoutAnError) {
  const std::string text = "{\"level\":0,\"book\":1,\"lastSafeZone\":0}";
  const std::string cipher = Cryptography::Encrypt(text);
  Pelk::Device::settings().passwordHash = "another password ok!";
  EXPECT_NE(Cryptography::Decrypt(cipher), text);
}

TEST_F(CryptographyTest, WithoutTheDeviceSettingsEveryCallFailsWithANullReference) {
  std::filesystem::remove(assets_.path() / "resources" / "Device.json");
  // Without this the settings already loaded would still be used and removing the file would
  // change nothing.
  testsupport::ForgetRecords();
  EXPECT_THROW(Cryptography::Encrypt("{}"), engine::NullReference);
  // Even empty text, which otherwise decrypts to empty text, needs the settings first.
  EXPECT_THROW(Cryptography::Decrypt(""), engine::NullReference);
}

}  // namespace
