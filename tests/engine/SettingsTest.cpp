/*
 * Checks the settings store: parsing NAME=VALUE files, the precedence of command line overrides,
 * typed readings with defaults, and the hiding of secrets. Tests fill the store through LoadText,
 * Override or Set, then read it back through the getters or Describe. Faults surface in two ways:
 * load and override problems are returned to the caller, while a value that does not fit the type
 * asked for goes to the log, which the fixture captures.
 */
#include "engine/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/PosixFileOps.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class SettingsTest : public ::testing::Test {
 protected:
  // Writes the text to the same file each time and loads it into the same store, so a second call
  // acts as a reload of an edited file.
  Settings::LoadResult LoadText(std::string_view text) {
    const std::filesystem::path file = folder_ / "settings.ini";
    // Write's result converts to true on failure, hence EXPECT_FALSE for a successful write.
    EXPECT_FALSE(PosixFileOps().Write(file, text));
    return settings_.Load(file);
  }

  TempFolder folder_;
  LogCapture log_;
  Settings settings_;
};

TEST_F(SettingsTest, ReadsNameValueLinesAndSkipsCommentsAndBlankLines) {
  // The byte order mark must be dropped, or the first line would not begin with '#' and would
  // count as malformed. The text also mixes both line endings, pads names and values with spaces
  // and tabs, and ends without a newline.
  Settings::LoadResult result = LoadText(
      "\xEF\xBB\xBF# written by hand\r\n"
      "\n"
      "  fontPath =  /usr/share/fonts/noto.ttc  \r\n"
      "   # an indented comment\n"
      "empty=\n"
      "url=https://example.com/?a=b\n"
      "\tname\t=\tばあちゃん");
  EXPECT_TRUE(result.ok);
  EXPECT_THAT(result.errors, IsEmpty());
  // Describe lists by name, not in file order. The url value keeps its own '=' because a line is
  // split at the first one only.
  EXPECT_EQ(settings_.Describe(),
            "empty=\n"
            "fontPath=/usr/share/fonts/noto.ttc\n"
            "name=ばあちゃん\n"
            "url=https://example.com/?a=b\n");
  EXPECT_TRUE(settings_.Has("empty"));
  // A setting that is present but empty counts as set, so the default is not used.
  EXPECT_EQ(settings_.GetString("empty", "default"), "");
  EXPECT_FALSE(settings_.Has("missing"));
  EXPECT_EQ(settings_.GetString("missing", "default"), "default");
}

TEST_F(SettingsTest, MalformedLinesAreReportedByLineAndTheValidOnesStillCount) {
  Settings::LoadResult result = LoadText(
      "good=1\n"
      "adKey s3cr3t\n"
      "=orphan\n"
      "ad key=s3cr3t\n"
      "later=3\n");
  EXPECT_FALSE(result.ok);
  EXPECT_THAT(result.errors,
              ElementsAre("settings.ini:2: expected NAME=VALUE",
                          "settings.ini:3: a setting name is missing before '='",
                          "settings.ini:4: a setting name may hold only letters, digits, '_', "
                          "'.' and '-'"));
  // A malformed line may hold a key, so errors give its number and the rule it broke, never its
  // text.
  EXPECT_THAT(result.errors, Each(Not(HasSubstr("s3cr3t"))));
  EXPECT_EQ(settings_.Describe(), "good=1\nlater=3\n");
}

TEST_F(SettingsTest, AMissingFileIsFineAndAnUnreadableOneIsReported) {
  Settings::LoadResult missing = settings_.Load(folder_ / "settings.ini");
  EXPECT_TRUE(missing.ok);
  EXPECT_THAT(missing.errors, IsEmpty());
  EXPECT_THAT(log_.Lines(), IsEmpty());

  // A directory under the file's name exists but cannot be read as a file, which tells a failed
  // read apart from an absent file.
  std::filesystem::create_directory(folder_ / "settings.ini");
  Settings::LoadResult unreadable = settings_.Load(folder_ / "settings.ini");
  EXPECT_FALSE(unreadable.ok);
  EXPECT_THAT(unreadable.errors, ElementsAre("settings.ini: cannot be read (Is a directory)"));
}

TEST_F(SettingsTest, CommandLineOverridesWinOverTheFileWhicheverComesFirst) {
  std::string problem;
  // One override is made before the load and one after it; both must beat the file. The spaces
  // around the second one's name and value are trimmed.
  ASSERT_TRUE(settings_.Override("early=from the command line", problem));
  LoadText("early=from the file\nlate=from the file\nfileOnly=1\n");
  ASSERT_TRUE(settings_.Override(" late = from the command line ", problem));
  EXPECT_EQ(settings_.GetString("early"), "from the command line");
  EXPECT_EQ(settings_.GetString("late"), "from the command line");
  EXPECT_EQ(settings_.GetString("fileOnly"), "1");

  settings_.Set("fileOnly", "2");
  EXPECT_EQ(settings_.GetString("fileOnly"), "2");
  // Loading again does not displace an override either.
  LoadText("early=edited\n");
  EXPECT_EQ(settings_.GetString("early"), "from the command line");

  EXPECT_FALSE(settings_.Override("no equals sign", problem));
  EXPECT_EQ(problem, "expected NAME=VALUE");
}

TEST_F(SettingsTest, TypedReadingsAcceptTheirFormsAndOtherwiseLogAndGiveTheDefault) {
  // An empty optional means that the reading must be refused: the getter returns the default and
  // logs one line. "99999999999" is too large for int but fits a float, and "1" and "0" are valid
  // in all three forms.
  struct Case {
    const char* value;
    std::optional<bool> asBool;
    std::optional<int> asInt;
    std::optional<float> asFloat;
  };
  const Case cases[] = {
      {"true", true, {}, {}},
      {"FALSE", false, {}, {}},
      {"On", true, {}, {}},
      {"off", false, {}, {}},
      {"1", true, 1, 1.0f},
      {"0", false, 0, 0.0f},
      {"-42", {}, -42, -42.0f},
      {"2.5", {}, {}, 2.5f},
      {"yes", {}, {}, {}},
      {"", {}, {}, {}},
      {"12abc", {}, {}, {}},
      {"nan", {}, {}, {}},
      {"99999999999", {}, {}, 99999999999.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("value \"") + c.value + "\"");
    settings_.Set("v", c.value);
    const std::string told = "setting v: \"" + std::string(c.value) + "\" is not";
    // Generic so that one body serves bool, int and float. `if (expected)` asks whether a value is
    // expected at all, so an expected false or 0 still takes the first branch.
    auto expectReading = [&](auto expected, auto fallback, auto read) {
      log_.Clear();
      if (expected) {
        EXPECT_EQ(read(fallback), *expected);
        EXPECT_THAT(log_.Lines(), IsEmpty());
      } else {
        EXPECT_EQ(read(fallback), fallback);
        ASSERT_EQ(log_.Lines().size(), 1u);
        EXPECT_THAT(log_.Lines()[0], HasSubstr(told));
      }
    };
    // The fallback is the opposite of the expected value: "FALSE" is read with a default of true,
    // so returning the default cannot pass for parsing. For the same reason 777 and 7.5 match no
    // value in the table.
    expectReading(c.asBool, !c.asBool.value_or(false),
                  [&](bool d) { return settings_.GetBool("v", d); });
    expectReading(c.asInt, 777, [&](int d) { return settings_.GetInt("v", d); });
    expectReading(c.asFloat, 7.5f, [&](float d) { return settings_.GetFloat("v", d); });
  }
}

TEST_F(SettingsTest, SecretValuesAreNeverLoggedOrShown) {
  settings_.MarkSecret("adKey");
  settings_.Set("adKey", "s3cr3t");
  settings_.Set("volume", "loud");
  EXPECT_TRUE(settings_.IsSecret("adKey"));
  EXPECT_EQ(settings_.GetString("adKey"), "s3cr3t");  // the program itself gets the value

  // Neither value is an integer, so each reading logs a line, in this order. The secret's line may
  // name the setting but not quote it, while the ordinary one shows "loud".
  EXPECT_EQ(settings_.GetInt("adKey", 3), 3);
  EXPECT_EQ(settings_.GetInt("volume", 5), 5);
  EXPECT_EQ(settings_.Describe(), "adKey=***\nvolume=loud\n");
  ASSERT_EQ(log_.Lines().size(), 2u);
  EXPECT_THAT(log_.Lines()[0], AllOf(HasSubstr("adKey"), Not(HasSubstr("s3cr3t"))));
  EXPECT_THAT(log_.Lines()[1], HasSubstr("\"loud\""));
}

TEST_F(SettingsTest, AMalformedOverrideNamesTheSettingButNeverShowsTheValue) {
  struct Case {
    const char* assignment;
    const char* problem;
  };
  // Text before '=' is a name and may be quoted, as with 'ad Key'. Without an '=' the whole text
  // could be the secret, so the message repeats none of it.
  for (const Case& c : {Case{"ad Key=s3cr3t", "setting 'ad Key': a setting name may hold only"},
                        Case{"=s3cr3t", "a setting name is missing before '='"},
                        Case{"s3cr3t", "expected NAME=VALUE"}}) {
    SCOPED_TRACE(c.assignment);
    std::string problem;
    EXPECT_FALSE(settings_.Override(c.assignment, problem));
    EXPECT_THAT(problem, AllOf(HasSubstr(c.problem), Not(HasSubstr("s3cr3t"))));
  }
}

}  // namespace
}  // namespace engine
