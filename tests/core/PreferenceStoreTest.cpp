/*
 * Checks a preference store that layers the platform store over values read from old text files. A
 * lookup tries the platform store, then the legacy table, then the caller's default, while writes
 * and deletions touch the platform store alone. Tests write the legacy files into a temporary
 * folder first and open the store afterwards, since the files must be there before its first use.
 * The rest covers the entry format, its escaping and what is logged for bad input.
 */
#include "core/PreferenceStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "core/LegacyCipher.h"
#include "engine/LogCapture.h"
#include "engine/PlatformPrefs.h"
#include "engine/TempFolder.h"

namespace {

// Used both to encrypt the test file and to open the store; the two must agree for the file to be
// readable.
constexpr const char* kConstant = "Gm4t";
constexpr const char* kDevice = "ab12cd34ef";

// A store over a fresh data folder, with legacy files written before its first use.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  // Binary mode keeps line endings and encrypted text exactly as given.
  void Write(std::string_view file, std::string_view text) {
    std::ofstream(folder_ / std::string(file), std::ios::binary) << text;
  }
  void WriteEncrypted(std::string_view text) {
    Write(PreferenceStore::kSecureFile,
          LegacyCipher::Encrypt(text, *LegacyCipher::MakeKey(kConstant, kDevice)));
  }
  void Open() {
    prefs_ = std::make_unique<engine::PlatformPrefs>(folder_.Path());
    store_.emplace(prefs_.get(), folder_.Path(), kConstant, kDevice);
  }

  engine::TempFolder folder_;
  // Declared before store_, which is given a raw pointer to it, so that the store is destroyed
  // first.
  std::unique_ptr<engine::PlatformPrefs> prefs_;
  std::optional<PreferenceStore> store_;
};

// Entries are "key : value : type", separated by semicolons. The backslash in the second value
// keeps its colon from ending the field, so it reads as a:b.
const char* kTwoEntries = "money : 120 : System.Int32 ; name : a\\:b : System.String";

}  // namespace

// A missing text gives an empty optional, a missing number 0. Deleting a key, or all keys, never
// reaches the legacy table, so HasKey() can still be true afterwards.
TEST_F(PreferenceStoreTest, LegacyValuesAnswerForKeysThePlatformStoreLacks) {
  Write(PreferenceStore::kPlainFile, kTwoEntries);
  Open();
  EXPECT_EQ(store_->GetInt("money"), 120);
  EXPECT_EQ(store_->GetString("name"), "a:b");
  EXPECT_FALSE(store_->GetString("nothing"));
  EXPECT_EQ(store_->GetInt("nothing"), 0);

  store_->SetInt("money", 5);
  EXPECT_EQ(store_->GetInt("money"), 5);
  // Deleting from the platform store uncovers the legacy value again.
  store_->DeleteKey("money");
  EXPECT_TRUE(store_->HasKey("money"));
  EXPECT_EQ(store_->GetInt("money"), 120);
  store_->DeleteAll();
  EXPECT_EQ(store_->GetString("name"), "a:b");
}

TEST_F(PreferenceStoreTest, EncryptedFileWinsOverThePlainOne) {
  Write(PreferenceStore::kPlainFile, "money : 1 : System.Int32");
  WriteEncrypted("money : 2 : System.Int32\r\n");
  Open();
  EXPECT_EQ(store_->GetInt("money"), 2);
  // The decrypted text is kept as it was, including the line break that parsing ignores.
  EXPECT_EQ(store_->serializedInput(), "money : 2 : System.Int32\r\n");
}

TEST_F(PreferenceStoreTest, DefaultsEnterTheLegacyTableInMemoryOnly) {
  Open();
  EXPECT_EQ(store_->GetString("greeting", "hello"), "hello");
  EXPECT_TRUE(store_->HasKey("greeting"));
  EXPECT_EQ(store_->GetString("greeting"), "hello");
  EXPECT_EQ(store_->GetInt("level", 3), 3);
  EXPECT_FLOAT_EQ(store_->GetFloat("speed", 1.5f), 1.5f);
  // Flushing shows that the remembered default did not slip into the platform store on the way.
  ASSERT_TRUE(prefs_->Flush());
  EXPECT_FALSE(prefs_->HasKey("greeting"));
}

// TRUE is normalised to "True", and the blank entry between two semicolons is skipped silently. An
// unsupported type is logged, yet its key still counts as present.
TEST_F(PreferenceStoreTest, ParsesEveryTypeAndEscaping) {
  Write(PreferenceStore::kPlainFile,
        "f : 2.5 : System.Single ; b : TRUE : System.Boolean ; l : 9000000000 : System.Int64 ; "
        "path : C\\\\dir\\;x : System.String ;  ; odd : 1 : System.Int16\n");
  // Capture starts before the store opens, so that lines logged while the file is read are caught.
  engine::LogCapture log;
  Open();
  EXPECT_FLOAT_EQ(store_->GetFloat("f"), 2.5f);
  EXPECT_EQ(store_->GetString("b"), "True");
  EXPECT_EQ(store_->GetString("l"), "9000000000");
  EXPECT_EQ(store_->GetString("path"), "C\\dir;x");
  EXPECT_TRUE(store_->HasKey("odd"));
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Unsupported type: System.Int16"});
}

// Texts with a backslash right before a separator are the hard ones: undoing the escapes in
// separate passes could take one for the other.
TEST_F(PreferenceStoreTest, EscapeAndUnescapeRoundTrip) {
  for (std::string text : {"a:b", "semi;colon", "back\\slash", "\\;", "\\\\:", "日本語"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(PreferenceStore::Unescape(PreferenceStore::Escape(text)), text);
  }
}

// Key, value and type are taken from the first three parts, so the entry stays usable.
TEST_F(PreferenceStoreTest, ExtraPartsAreIgnoredWithAWarning) {
  Write(PreferenceStore::kPlainFile, "money : 7 : System.Int32 : extra");
  engine::LogCapture log;
  Open();
  EXPECT_EQ(store_->GetInt("money"), 7);
  EXPECT_EQ(log.Lines(),
            std::vector<std::string>{"PlayerPrefs::Deserialize() parameterContent has 4 elements"});
}

TEST_F(PreferenceStoreTest, ADamagedEncryptedFileLogsOneLineAndKeepsThePlatformStore) {
  struct Case {
    const char* name;
    std::string content;
  };
  std::string good = LegacyCipher::Encrypt(kTwoEntries, *LegacyCipher::MakeKey(kConstant, kDevice));
  // The cases fail at different stages: not Base64, then 12 characters that decode to 9 bytes and
  // so no whole blocks, then intact data under another key.
  for (const Case& c : {Case{"bad base64", "!!!!"}, Case{"truncated", good.substr(0, 12)},
                        Case{"wrong key", LegacyCipher::Encrypt(kTwoEntries, "Zz9zab12")}}) {
    SCOPED_TRACE(c.name);
    Write(PreferenceStore::kSecureFile, c.content);
    engine::LogCapture log;
    Open();
    EXPECT_FALSE(store_->HasKey("money"));
    store_->SetInt("coins", 3);
    EXPECT_EQ(store_->GetInt("coins"), 3);
    // One line after three store calls: the failure is reported once, not on each lookup.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("ignored"), std::string::npos) << log.Lines()[0];
  }
}
