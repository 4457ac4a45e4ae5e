/*
 * Checks the text cipher used for old preference files: building its key, encrypting to Base64 and
 * decrypting back. Decryption returns an empty result and fills in a reason when the input is
 * damaged, so callers must test the result before using it.
 */
#include "core/LegacyCipher.h"

#include <gtest/gtest.h>

namespace {

const std::string kKey = "Gm4tab12";

}  // namespace

// Four characters come from each part. If either part is shorter, there is no key at all.
TEST(LegacyCipher, KeyIsTheConstantAndTheStartOfTheDeviceId) {
  EXPECT_EQ(LegacyCipher::MakeKey("Gm4t", "ab12cd34"), "Gm4tab12");
  EXPECT_FALSE(LegacyCipher::MakeKey("Gm4", "ab12cd34"));
  EXPECT_FALSE(LegacyCipher::MakeKey("Gm4t", "ab1"));
}

TEST(LegacyCipher, RoundTripsAnyTextAndPadsWholeBlocks) {
  for (std::string plain :
       {std::string(""), std::string("1234567"), std::string("12345678"),
        std::string("money : 120 : System.Int32 ; name : おばあちゃん : System.String")}) {
    SCOPED_TRACE(plain);
    std::string b64 = LegacyCipher::Encrypt(plain, kKey);
    std::string problem;
    // The line break added here must not disturb decoding.
    auto back = LegacyCipher::Decrypt(b64 + "\r\n", kKey, &problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(*back, plain);
  }
  // PKCS#7 always adds padding: 8 bytes of plain text take two blocks (16 bytes, 24 in Base64).
  EXPECT_EQ(LegacyCipher::Encrypt("12345678", kKey).size(), 24u);
}

TEST(LegacyCipher, DamagedInputIsRefusedWithAReason) {
  std::string good = LegacyCipher::Encrypt("money : 120 : System.Int32", kKey);
  struct Case {
    std::string text;
    std::string key;
    const char* reason;
  };
  // The plain text has 26 bytes, padded to 32, which is 44 Base64 characters. Cutting to 40 leaves
  // 30 bytes, not a multiple of 8. The last case is intact text under another key, noticed by its
  // padding.
  for (const Case& c :
       {Case{"@@not base64@@", kKey, "Base64"}, Case{good.substr(0, 40), kKey, "DES blocks"},
        Case{good, "Gm4tzz99", "padding"}}) {
    SCOPED_TRACE(c.text);
    std::string problem;
    EXPECT_FALSE(LegacyCipher::Decrypt(c.text, c.key, &problem));
    EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
  }
}
