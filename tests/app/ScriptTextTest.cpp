/*
 * Checks the two lowest layers of the script language: splitting a line into words and reading
 * durations. Tokenize returns no result and a problem text for a line it cannot split,
 * ParseDuration returns no result for a bad text, and ParsePlayTime adds an upper limit and a
 * message on top.
 */
#include "app/ScriptText.h"

#include <gtest/gtest.h>

TEST(ScriptText, TokenizesBlanksQuotesAndComments) {
  struct Case {
    const char* line;
    std::vector<std::string> tokens;
  };
  // A # starts a comment only outside quotes, and a carriage return at the end of a line is
  // dropped. A line with only a comment gives an empty list, which is a success and not the
  // missing result of a mistake.
  for (const Case& c : {
           Case{"tap  coin 2", {"tap", "coin", "2"}},
           Case{"setting shopName \"おばあちゃん の 食堂\"",
                {"setting", "shopName", "おばあちゃん の 食堂"}},
           Case{"expect-log \"say \\\"hi\\\"\"", {"expect-log", "say \"hi\""}},
           Case{"run 2s # two seconds", {"run", "2s"}},
           Case{"expect-log \"a # b\"", {"expect-log", "a # b"}},
           Case{"   # only a comment", {}},
           Case{"frames 3\r", {"frames", "3"}},
       }) {
    SCOPED_TRACE(c.line);
    std::string problem;
    auto tokens = ScriptText::Tokenize(c.line, &problem);
    ASSERT_TRUE(tokens) << problem;
    EXPECT_EQ(*tokens, c.tokens);
  }
}

TEST(ScriptText, RejectsAnOpenQuote) {
  std::string problem;
  EXPECT_FALSE(ScriptText::Tokenize("tap \"coin", &problem));
  EXPECT_EQ(problem, "unclosed double quote");
}

TEST(ScriptText, ParsesDurations) {
  struct Case {
    const char* text;
    std::optional<double> seconds;
  };
  // The results are in seconds, so 95m is 95 x 60 = 5700, and a number without a unit counts as
  // seconds. Signs, unknown units, a unit without a number and exponents are refused.
  for (const Case& c :
       {Case{"2.5s", 2.5}, Case{"95m", 5700}, Case{"3h", 10800}, Case{"2d", 172800},
        Case{"500ms", 0.5}, Case{"12", 12}, Case{"", std::nullopt}, Case{"-3s", std::nullopt},
        Case{"3x", std::nullopt}, Case{"s", std::nullopt}, Case{"1e3s", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ScriptText::ParseDuration(c.text), c.seconds);
  }
}

TEST(ScriptText, PlayTimesGoUpToAWeek) {
  std::string problem;
  // The limit itself is allowed: 7d is 604800 seconds, and half a second more is refused.
  EXPECT_EQ(ScriptText::ParsePlayTime("7d", &problem), 7 * 86400.0);
  EXPECT_EQ(ScriptText::ParsePlayTime("604800.5", &problem), std::nullopt);
  EXPECT_EQ(problem, "duration 604800.5 is longer than 7d, the most one command runs");
  EXPECT_EQ(ScriptText::ParsePlayTime("soon", &problem), std::nullopt);
  EXPECT_EQ(problem, "bad duration soon (examples: 2.5s, 95m, 3h, 2d)");
}
