/*
 * Runs short scripts through ScenarioRunner and checks the status it returns and the text it
 * prints. Each call of Run builds a new runner, while the data folder, the backend and the two
 * output streams belong to the fixture and last for the whole test. Stored data and printed text
 * therefore carry over from one Run to the next within a test, but not between tests.
 */
#include "app/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/TempFolder.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// The runner on the real game, in a fresh data folder, with what it prints kept.
class ScenarioRunnerTest : public ::testing::Test {
 protected:
  // The script is passed as text. The name test.scn is not a file written here, it is what the
  // messages put before the line number.
  ScenarioRunner::Status Run(const std::string& script) {
    ScenarioRunner::Options o;
    o.backend = &backend_;
    o.dataFolder = folder_.Path();
    o.runtimeDir = DINER_RUNTIME;
    o.settings.LoadDefaults(std::filesystem::path(DINER_RUNTIME) / "data" / "defaultSettings.ini");
    // A fixed start time and device id keep the runs independent of the machine and the day.
    o.clockStart = engine::ToTicks({2026, 1, 5, 9, 0, 0});
    o.deviceId = "5eed00000000000000000000000000a1";
    o.out = &out_;
    o.err = &err_;
    // The options hold plain pointers to the backend and the streams, which is sound because those
    // are fixture members and outlive this local runner.
    ScenarioRunner runner(std::move(o));
    return runner.Run(script, "test.scn", folder_.Path());
  }

  engine::TempFolder folder_;
  headless::HeadlessBackend backend_;
  std::ostringstream out_, err_;
};

// Whatever a script holds, the runner ends with a status and a message naming the line.
TEST_F(ScenarioRunnerTest, ScriptMistakesAreScriptErrorsNamingTheLine) {
  struct Case {
    const char* script;
    const char* says;
  };
  for (const Case& c : {
           Case{"launch\nplay 1s", "test.scn:2: script error: play needs the main scene"},
           Case{"launch\nprint frame[99999999999999999999]",
                "test.scn:2: script error: no frame[99999999999999999999]"},
           Case{"launch\nexpect scene == \"ti\xfftle\"",
                "test.scn:2: script error: VALUE is not UTF-8"},
           Case{"launch\nrun-until scene == \xc3 1s",
                "test.scn:2: script error: VALUE is not UTF-8"},
           Case{"launch\nrun 99999999999999d",
                "test.scn:2: script error: duration 99999999999999d is longer than 7d"},
           Case{"launch\nrun 8d", "test.scn:2: script error: duration 8d is longer than 7d"},
           Case{"launch\nplay 8d", "test.scn:2: script error: duration 8d is longer than 7d"},
           Case{"launch\nrun-until frame < 0 8d",
                "test.scn:2: script error: timeout: duration 8d is longer"},
           Case{"launch\nrun-until exists nobody 8d",
                "test.scn:2: script error: timeout: duration 8d is longer"},
           Case{"launch\nframes 2000000000",
                "test.scn:2: script error: frames wants a count from 0 to 18144000"},
           Case{"launch\nframes 1 inf", "test.scn:2: script error: bad frame time inf"},
           Case{"push message title", "test.scn:1: script error: push token TEXT, or push message"},
           Case{"push message k 1 k 2", "test.scn:1: script error: push message: the key k comes"},
           Case{"permission maybe",
                "test.scn:1: script error: permission wants granted, ask-grants or ask-refuses"},
       }) {
    SCOPED_TRACE(c.script);
    // The stream keeps the text of earlier cases, so without this a message from a previous script
    // could satisfy the search.
    err_.str("");
    EXPECT_EQ(Run(c.script), ScenarioRunner::kScriptError);
    EXPECT_NE(err_.str().find(c.says), std::string::npos) << err_.str();
  }
}

TEST_F(ScenarioRunnerTest, AMalformedSettingIsNamedWithoutItsValue) {
  // The quoted name contains a blank, which makes it malformed, and the value follows as a
  // separate word.
  EXPECT_EQ(Run("setting \"mediation SdkKey\" s3cr3t"), ScenarioRunner::kScriptError);
  EXPECT_NE(err_.str().find("test.scn:1: script error: setting wants a NAME"), std::string::npos)
      << err_.str();
  EXPECT_EQ(err_.str().find("s3cr3t"), std::string::npos) << err_.str();
}

// The store keeps any bytes in a text; showing them must not stop the runner.
TEST_F(ScenarioRunnerTest, StoredTextsThatAreNotUtf8AreShownReplaced) {
  ASSERT_EQ(Run("pref set shopName string \"a\xff\"\nprefs\nlaunch\nprefs"), ScenarioRunner::kOk)
      << err_.str();
  // The byte \xff comes out as EF BF BD, the UTF-8 form of the replacement character U+FFFD. The
  // two lines are the prefs commands before and after launch, so both ways of showing the store
  // are covered.
  EXPECT_EQ(out_.str(), "{\"shopName\":\"a\xEF\xBF\xBD\"}\n{\"shopName\":\"a\xEF\xBF\xBD\"}\n");
}

}  // namespace
