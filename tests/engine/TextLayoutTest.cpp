/*
 * Checks how TextLayout breaks a text into lines for a given width. An estimating measurer with
 * fixed letter widths takes the place of a real font, so the break positions can be worked out by
 * hand. The cases go from spaces and kana to line feeds, overlong words and mixed text.
 */
#include "engine/ui/TextLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextMeasurer.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// At size 10 the estimating measurer makes a Latin letter 5.5 pixels wide, a kana 10.
class TextLayoutTest : public ::testing::Test {
 protected:
  std::vector<std::string> Lines(std::string_view text, float width = TextLayout::kNoWrap) {
    std::vector<std::string> texts;
    for (const TextLine& line : layout_.Break(text, width)) {
      EXPECT_LE(line.width, width + 0.01f) << line.text;
      texts.push_back(line.text);
    }
    return texts;
  }

  // Must stay above layout_, whose initializer uses it: members are constructed in the order of
  // their declaration.
  ApproxTextMeasurer measurer_;
  TextLayout layout_{measurer_, "normal", 10};
};

TEST_F(TextLayoutTest, WrapsLatinTextAtSpaces) {
  EXPECT_THAT(Lines("the quick brown fox", 60), ElementsAre("the quick", "brown fox"));
  EXPECT_THAT(Lines("the quick brown fox"), ElementsAre("the quick brown fox"));
}

TEST_F(TextLayoutTest, WrapsJapaneseBetweenCharactersWithoutStartingALineOnKinsoku) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // In the second case five kana fill the 50 pixels, but "。" may not start a line, so "お" moves
  // down with it. In the last one neither "！" nor "ー" may, so the break goes back to before "レ".
  for (const Case& c : {
           Case{"あいうえおかきくけこ", 50, {"あいうえお", "かきくけこ"}},
           Case{"あいうえお。かきく", 50, {"あいうえ", "お。かきく"}},
           Case{"ちょっとまってください", 40, {"ちょっと", "まってく", "ださい"}},
           Case{"「はい」と言った。", 30, {"「は", "い」と", "言っ", "た。"}},
           Case{"ラーメンとカレー！", 40, {"ラーメン", "とカ", "レー！"}},
       }) {
    SCOPED_TRACE(c.text);
    EXPECT_THAT(Lines(c.text, c.width), ElementsAreArray(c.lines));
  }
}

TEST_F(TextLayoutTest, BreaksAtLineFeedsAndKeepsBlankLines) {
  EXPECT_THAT(Lines("一\n\n二\r\nthree"), ElementsAre("一", "", "二", "three"));
  // An empty text has no lines at all, not one blank line.
  EXPECT_THAT(Lines(""), ElementsAre());
}

TEST_F(TextLayoutTest, CutsAWordWiderThanTheLine) {
  // Five letters take 27.5 pixels and a sixth would make 33.
  EXPECT_THAT(Lines("abcdefghijkl", 30), ElementsAre("abcde", "fghij", "kl"));
}

TEST_F(TextLayoutTest, MixesLatinWordsAndJapanese) {
  EXPECT_THAT(Lines("Lv.10になりました", 60), ElementsAre("Lv.10になり", "ました"));
}

}  // namespace
}  // namespace engine
