/*
 * Checks how single values are written to and read from the preference store. Booleans are kept as
 * text and read back as an optional, which stays empty when the entry is absent or is no boolean.
 * Numbers are read with a range: a value outside it is replaced by the nearer end and logged once,
 * while a missing key gives an empty optional and no log line. The tests write raw values through
 * store(), read them through StoredValue and inspect the fixture's log.
 */
#include "core/StoredValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "CoreWorld.h"
#include "core/PreferenceStore.h"

namespace {

// The store over a fresh data folder, with a legacy file holding booleans of its own type.
class StoredValueTest : public CoreWorld {
 protected:
  // The base class is constructed first, so data_ is ready here. The temporary stream closes at
  // the end of the statement, which leaves the file complete before a test body runs.
  StoredValueTest() {
    std::ofstream(data_ / std::string(PreferenceStore::kPlainFile))
        << "oldOn : true : System.Boolean ; oldText : FALSE : System.String";
  }
};

TEST_F(StoredValueTest, BooleansAreWrittenAsTrueOrFalseAndReadInAnyLetterCase) {
  StoredValue::SetBool(store(), "on", true);
  StoredValue::SetBool(store(), "off", false);
  EXPECT_EQ(store().GetString("on"), "True");
  EXPECT_EQ(store().GetString("off"), "False");

  struct Case {
    const char* key;
    std::optional<bool> read;
  };
  store().SetString("lower", "true");
  store().SetString("upper", "FALSE");
  store().SetString("word", "yes");
  store().SetString("padded", " True");
  store().SetInt("number", 1);
  // The legacy entries are read whether their recorded type is Boolean or String. Text must match
  // the whole word: the leading space in "padded" is not trimmed, and the integer 1 does not count
  // as true.
  for (const Case& c : {Case{"on", true}, Case{"off", false}, Case{"lower", true},
                        Case{"upper", false}, Case{"oldOn", true}, Case{"oldText", false},
                        Case{"word", std::nullopt}, Case{"padded", std::nullopt},
                        Case{"number", std::nullopt}, Case{"missing", std::nullopt}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(StoredValue::GetBool(store(), c.key), c.read);
  }
  EXPECT_FALSE(store().HasKey("missing")) << "reading enters no default";
}

TEST_F(StoredValueTest, NumbersOutsideTheirRangeTakeTheNearerEndWithOneLine) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // A fragment is enough, since the check below searches for it within the logged line.
  struct IntCase {
    int stored, used;
    const char* line;  // nullptr: nothing logged
  };
  // Both ends belong to the range 0 to 10, so 0 and 10 pass without a line, while -1 becomes 0 and
  // the largest int becomes 10.
  for (const IntCase& c :
       {IntCase{5, 5, nullptr}, IntCase{0, 0, nullptr}, IntCase{10, 10, nullptr},
        IntCase{-1, 0, "保存された count の値 -1 は範囲外のため、0 で続けます。"},
        IntCase{kMin, 0, "-2147483648"}, IntCase{kMax, 10, "2147483647 は範囲外のため、10 で"}}) {
    SCOPED_TRACE(c.stored);
    // Emptied for each case, because the count below must cover this one read only.
    log_.Clear();
    store().SetInt("count", c.stored);
    EXPECT_EQ(StoredValue::GetInt(store(), "count", 0, 10), c.used);
    EXPECT_EQ(log_.Lines().size(), c.line ? 1u : 0u);
    if (c.line && !log_.Lines().empty()) {
      EXPECT_NE(log_.Lines().front().find(c.line), std::string::npos) << log_.Lines().front();
    }
  }
  struct FloatCase {
    float stored, used;
    const char* line;
  };
  // NaN compares false with either bound, so a plain pair of comparisons would let it through; it
  // has to end at the lower bound, 0.
  for (const FloatCase& c : {FloatCase{2.5f, 2.5f, nullptr}, FloatCase{0.1f, 0.1f, nullptr},
                             FloatCase{std::nanf(""), 0, "nan は範囲外のため、0 で"},
                             FloatCase{kInf, 10, "inf は範囲外のため、10 で"},
                             FloatCase{-kInf, 0, "-inf は範囲外のため、0 で"},
                             FloatCase{10.5f, 10, "10.5 は範囲外のため、10 で"}}) {
    SCOPED_TRACE(c.stored);
    log_.Clear();
    store().SetFloat("time", c.stored);
    EXPECT_EQ(StoredValue::GetFloat(store(), "time", 0, 10), c.used);
    EXPECT_EQ(LinesAbout("time"), c.line ? 1 : 0);
    if (c.line && !log_.Lines().empty()) {
      EXPECT_NE(log_.Lines().front().find(c.line), std::string::npos) << log_.Lines().front();
    }
  }
  // A missing key is the caller's to answer for: nothing read, nothing logged, nothing entered.
  EXPECT_EQ(StoredValue::GetInt(store(), "missing", 1, 2), std::nullopt);
  EXPECT_EQ(StoredValue::GetFloat(store(), "missing", 1, 2), std::nullopt);
  EXPECT_FALSE(store().HasKey("missing"));
  EXPECT_EQ(LinesAbout("missing"), 0);
  // Values the caller read itself keep their full width.
  EXPECT_EQ(StoredValue::Limit<int64_t>("ticks", -5, 0, int64_t{1} << 40), 0);
  // Neither case would survive a narrower type: 2^40 does not fit a 32-bit int, and 1e300 is
  // beyond the largest float.
  EXPECT_EQ(StoredValue::Limit("span", 1e300, 0.0, 86400.0), 86400.0);
  EXPECT_EQ(LinesAbout("ticks"), 1);
  EXPECT_EQ(LinesAbout("span"), 1);
}

}  // namespace
