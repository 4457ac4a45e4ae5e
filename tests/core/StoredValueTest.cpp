#include "core/StoredValue.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/PreferenceStore.h"
#include "engine/PlatformPrefs.h"
#include "engine/TempFolder.h"

namespace {

// The store over a fresh data folder, with a legacy file holding booleans of its own type.
class StoredValueTest : public ::testing::Test {
 protected:
  StoredValueTest() {
    std::ofstream(folder_ / std::string(PreferenceStore::kPlainFile))
        << "oldOn : true : System.Boolean ; oldText : FALSE : System.String";
    PreferenceStore::Bind(&prefs_, folder_.Path(), "Gm4t", "5eed0000");
  }
  ~StoredValueTest() override { PreferenceStore::Unbind(); }

  engine::TempFolder folder_;
  engine::PlatformPrefs prefs_{folder_.Path()};
};

TEST_F(StoredValueTest, BooleansAreWrittenAsTrueOrFalseAndReadInAnyLetterCase) {
  StoredValue::SetBool("on", true);
  StoredValue::SetBool("off", false);
  EXPECT_EQ(PreferenceStore::GetString("on"), "True");
  EXPECT_EQ(PreferenceStore::GetString("off"), "False");

  struct Case {
    const char* key;
    std::optional<bool> read;
  };
  PreferenceStore::SetString("lower", "true");
  PreferenceStore::SetString("upper", "FALSE");
  PreferenceStore::SetString("word", "yes");
  PreferenceStore::SetString("padded", " True");
  PreferenceStore::SetInt("number", 1);
  for (const Case& c : {Case{"on", true}, Case{"off", false}, Case{"lower", true}, Case{"upper", false},
                        Case{"oldOn", true}, Case{"oldText", false}, Case{"word", std::nullopt},
                        Case{"padded", std::nullopt}, Case{"number", std::nullopt}, Case{"missing", std::nullopt}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(StoredValue::GetBool(c.key), c.read);
  }
  EXPECT_FALSE(PreferenceStore::HasKey("missing")) << "reading enters no default";
}

}  // namespace
