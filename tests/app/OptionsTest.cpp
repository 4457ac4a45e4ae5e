/*
 * Checks how ParseOptions turns a list of arguments into a mode and its values, or into no result
 * and an error text. The script and screenshot options each select their own mode, and without
 * them the mode is Play. Mistakes are matched by a fragment of the message, so the rest of the
 * wording can change freely.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

TEST(Options, PicksTheMode) {
  std::string error;
  auto play = ParseOptions({"--data-dir", "/tmp/x", "--setting", "language=CHN"}, &error);
  ASSERT_TRUE(play) << error;
  EXPECT_EQ(play->mode, Options::Mode::Play);
  EXPECT_EQ(play->dataDir, "/tmp/x");
  EXPECT_EQ(play->settings, std::vector<std::string>{"language=CHN"});

  auto script = ParseOptions({"--script", "-", "--seed", "7"}, &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->mode, Options::Mode::Script);
  EXPECT_EQ(script->seed, 7u);

  // The duration arrives as a number of seconds, so 2.5s becomes 2.5.
  auto shot = ParseOptions(
      {"--screenshot", "a.png", "--after", "2.5s", "--clock", "2026-02-01T10:00:00"}, &error);
  ASSERT_TRUE(shot) << error;
  EXPECT_EQ(shot->mode, Options::Mode::Screenshot);
  EXPECT_DOUBLE_EQ(shot->after, 2.5);

  // A setup alone opens the window at the state it leads to.
  auto setUp = ParseOptions({"--setup", "busy.scn"}, &error);
  ASSERT_TRUE(setUp) << error;
  EXPECT_EQ(setUp->mode, Options::Mode::Play);
  EXPECT_EQ(setUp->setup, "busy.scn");
}

TEST(Options, ExplainsMistakes) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // Besides unknown options and missing values, this covers a well-formed date that is not in the
  // calendar (30 February) and options that are fine alone but wrong together, such as a script
  // with a setup, or a delay without a screenshot.
  for (const Case& c :
       {Case{{"--bogus"}, "unknown option --bogus"},
        Case{{"--script"}, "--script needs a script file"},
        Case{{"--setting", "nothing"}, "NAME=VALUE"},
        Case{{"--screenshot", "a.png", "--after", "soon"}, "bad duration soon"},
        Case{{"--clock", "2026-02-30T10:00:00"}, "--clock"},
        Case{{"--window", "10x10"}, "--window"}, Case{{"--after", "2s"}, "goes with --screenshot"},
        Case{{"--script", "a", "--setup", "b"}, "not --script"},
        Case{{"--script", "a", "--screenshot", "b.png"}, "do not go together"}}) {
    std::string error;
    EXPECT_FALSE(ParseOptions(c.args, &error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(Options, AMalformedSettingNeverShowsItsValue) {
  // One text has no equals sign and the other has no name before it. In both, the whole text may
  // be the value, so the message can only show the expected form.
  for (const char* assignment : {"s3cr3t", "=s3cr3t"}) {
    SCOPED_TRACE(assignment);
    std::string error;
    EXPECT_FALSE(ParseOptions({"--setting", assignment}, &error));
    EXPECT_NE(error.find("NAME=VALUE"), std::string::npos) << error;
    EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
  }
}
