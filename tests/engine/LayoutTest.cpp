/*
 * Builds lists of rows, runs frames and checks where the layout group puts the rows and what
 * height it works out. Rows are placed when frames run, so each test calls Frames() before reading
 * a position or a fitted size. Positions are those of a row's pivot measured from the list's
 * pivot, with y up, so the expected numbers depend on both pivots.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

GameObject* Row(UiWorld& ui, GameObject* parent, Vec2 size) {
  GameObject* row = ui.world().CreateObject("row", parent);
  row->size = size;
  return row;
}

TEST(VerticalLayoutGroup, StacksActiveRowsByMinimumHeightWithPaddingAndSpacing) {
  UiWorld ui;
  GameObject* list = ui.world().CreateObject("list");
  list->size = {300, 500};  // top edge at 250, left edge at -150
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  // Left, right, top, bottom: rows start at x = -150 + 10 = -140 and y = 250 - 30 = 220.
  group->padding = {10, 20, 30, 40};
  group->spacing = 5;

  GameObject* balloon = Row(ui, list, {100, 10});
  balloon->AddComponent<LayoutElement>()->minHeight = 50;  // takes 50 though it is 10 high
  GameObject* plain = Row(ui, list, {100, 80});
  // An inactive row takes neither height nor spacing, and the same goes for the ignored one below.
  Row(ui, list, {100, 300})->SetActive(false);
  GameObject* loose = Row(ui, list, {100, 300});
  loose->AddComponent<LayoutElement>()->ignoreLayout = true;
  loose->localPosition = {7, 7, 0};
  GameObject* corner = Row(ui, list, {50, 20});
  corner->pivot = {0, 0};
  ui.Frames();

  // Each row's top meets the running edge: 220, then 220 - 50 - 5, then 165 - 80 - 5.
  EXPECT_EQ(balloon->localPosition, (Vec3{-90, 215, 0}));
  EXPECT_EQ(plain->localPosition, (Vec3{-90, 125, 0}));
  // With its pivot at the bottom left, the row sits at x = -140 and its own height below the
  // running edge: 80 - 20 = 60. The centred rows above are set off by half their size instead, as
  // in 220 - 10 / 2 = 215.
  EXPECT_EQ(corner->localPosition, (Vec3{-140, 60, 0}));
  EXPECT_EQ(loose->localPosition, (Vec3{7, 7, 0}));
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 30 + 50 + 5 + 80 + 5 + 20 + 40);
}

TEST(VerticalLayoutGroup, AlignsRowsInItsRectangle) {
  using A = VerticalLayoutGroup::Alignment;
  struct Case {
    A alignment;
    Vec2 position;  // of a 100 x 100 row in a 300 x 500 list
  };
  // The list reaches from -150 to 150 and from -250 to 250, and a centred row stays 50 inside the
  // edge it is aligned to: 250 - 50 = 200 for the upper one.
  for (const Case& c : {Case{A::UpperCenter, {0, 200}}, Case{A::MiddleRight, {100, 0}},
                        Case{A::LowerLeft, {-100, -200}}}) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    UiWorld ui;
    GameObject* list = ui.world().CreateObject("list");
    list->size = {300, 500};
    list->AddComponent<VerticalLayoutGroup>()->childAlignment = c.alignment;
    GameObject* row = Row(ui, list, {100, 100});
    ui.Frames();
    EXPECT_EQ(row->localPosition.xy(), c.position);
  }
}

TEST(VerticalLayoutGroup, FittedListGrowsDownwardsWithItsRows) {
  UiWorld ui;
  GameObject* list = ui.world().CreateObject("list");
  // With the pivot on the top edge, that edge stays in place and added height goes downwards.
  list->pivot = {0.5f, 1};
  list->size = {300, 0};
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->padding.top = group->padding.bottom = 10;
  group->spacing = 4;
  group->fitHeight = true;
  Row(ui, list, {300, 30});
  LayoutElement* grown = Row(ui, list, {300, 30})->AddComponent<LayoutElement>();
  grown->minHeight = 20;
  grown->preferredHeight = 40;  // the larger of the two counts
  ui.Frames();
  EXPECT_FLOAT_EQ(list->size.y, 10 + 30 + 4 + 40 + 10);

  GameObject* added = Row(ui, list, {300, 30});
  ui.Frames();
  EXPECT_FLOAT_EQ(list->size.y, 10 + 30 + 4 + 40 + 4 + 30 + 10);
  // The third row's top is at -88, and its centre half of 30 lower, at -103.
  EXPECT_FLOAT_EQ(added->localPosition.y, -(10 + 30 + 4 + 40 + 4) - 15);
}

}  // namespace
}  // namespace engine
