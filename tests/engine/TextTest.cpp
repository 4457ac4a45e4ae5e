/*
 * Checks the text items a Text component adds to the draw list and the height it reports for a
 * width. Label builds the component, and LineItems lets a frame pass and keeps only the text lines
 * of what is drawn. Most expected positions follow from the fixed measures of the estimating
 * measurer and from a rectangle centred on the origin.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.h"

namespace engine {
namespace {

// Size 10 through the estimating measurer: lines 13 high, "ab" 11 wide, "abcd" 22.
Text* Label(UiWorld& ui, const std::string& text, Vec2 size) {
  GameObject* o = ui.world().CreateObject("label");
  o->size = size;
  auto* label = o->AddComponent<Text>();
  label->text = text;
  label->font = "normal";
  label->fontSize = 10;
  return label;
}

// The text lines drawn after the next frame.
std::vector<DrawItem> LineItems(UiWorld& ui) {
  // The frame comes first so that changes made to the label since the last call show in the items.
  ui.Frames();
  std::vector<DrawItem> lines;
  for (DrawItem& item : ui.Draw().items)
    if (item.kind == DrawItem::Kind::TextLine) lines.push_back(item);
  return lines;
}

TEST(Text, EmitsOneLineItemPerLineAlignedInItsRectangle) {
  using H = Text::HorizontalAlign;
  using V = Text::VerticalAlign;
  struct Case {
    H horizontal;
    V vertical;
    Vec2 first, second;  // origins: left end, top of the line box
  };
  // The rectangle spans -50 to 50 both ways and the two lines are 26 high. Centred, the block
  // starts at y = 13 and the lines at -11 / 2 = -5.5 and -22 / 2 = -11. At the bottom right, the
  // first starts at x = 50 - 11 = 39 and y = -50 + 26 = -24.
  for (const Case& c : {Case{H::Left, V::Top, {-50, 50}, {-50, 37}},
                        Case{H::Center, V::Middle, {-5.5f, 13}, {-11, 0}},
                        Case{H::Right, V::Bottom, {39, -24}, {28, -37}}}) {
    SCOPED_TRACE(static_cast<int>(c.horizontal));
    UiWorld ui;
    Text* label = Label(ui, "ab\nabcd", {100, 100});
    label->alignment = c.horizontal;
    label->verticalAlignment = c.vertical;
    label->color = {0, 0, 1, 1};
    std::vector<DrawItem> lines = LineItems(ui);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "ab");
    EXPECT_EQ(lines[1].text, "abcd");
    EXPECT_EQ(lines[0].font, "normal");
    EXPECT_EQ(lines[0].fontSize, 10);
    EXPECT_EQ(lines[0].textColor, (Color{0, 0, 1, 1}));
    EXPECT_NEAR(lines[0].textOrigin.x, c.first.x, 0.01f);
    EXPECT_NEAR(lines[0].textOrigin.y, c.first.y, 0.01f);
    EXPECT_NEAR(lines[1].textOrigin.x, c.second.x, 0.01f);
    EXPECT_NEAR(lines[1].textOrigin.y, c.second.y, 0.01f);
  }
}

TEST(Text, TruncatesLinesBelowItsRectangleUnlessOverflowIsAllowed) {
  UiWorld ui;
  Text* label = Label(ui, "one\ntwo\nthree", {100, 30});
  // Two lines take 26 of the 30 pixels; the third would end at 39 and is left out whole.
  EXPECT_EQ(LineItems(ui).size(), 2u);
  label->verticalOverflow = Text::VerticalOverflow::Overflow;
  EXPECT_EQ(LineItems(ui).size(), 3u);
}

TEST(Text, LaysOutAgainWhenItsTextOrWidthChanges) {
  UiWorld ui;
  Text* label = Label(ui, "あいうえおかきくけこ", {100, 100});
  // Ten kana of 10 pixels fill the width of 100 exactly, which still counts as fitting.
  EXPECT_EQ(LineItems(ui).size(), 1u);
  // The size is a plain field of the object, set without a call on the label, and the next frame
  // must take it up all the same.
  label->gameObject()->size.x = 50;
  EXPECT_EQ(LineItems(ui).size(), 2u);
  label->text = "あ";
  std::vector<DrawItem> lines = LineItems(ui);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "あ");
}

TEST(Text, PreferredHeightCountsTheWrappedLines) {
  UiWorld ui;
  Text* label = Label(ui, "あいうえおかきくけこ", {100, 10});
  label->lineSpacing = 1.5f;
  EXPECT_FLOAT_EQ(label->PreferredHeight(100), 13);
  // Line spacing stretches only the lines after the first: 13 + 19.5 = 32.5. The width comes from
  // the argument and the object's height of 10 does not limit the result.
  EXPECT_FLOAT_EQ(label->PreferredHeight(50), 13 + 13 * 1.5f);
  label->text.clear();
  EXPECT_FLOAT_EQ(label->PreferredHeight(50), 0);
}

TEST(Text, ScalesWithItsObject) {
  UiWorld ui;
  Text* label = Label(ui, "ab", {100, 100});
  label->gameObject()->localScale = {2, 2};
  std::vector<DrawItem> lines = LineItems(ui);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FLOAT_EQ(lines[0].textScale, 2);
  // The layout is done unscaled and its top left corner, (-50, 50), is then doubled along with the
  // letters.
  EXPECT_FLOAT_EQ(lines[0].textOrigin.x, -100);
  EXPECT_FLOAT_EQ(lines[0].textOrigin.y, 100);
}

}  // namespace
}  // namespace engine
