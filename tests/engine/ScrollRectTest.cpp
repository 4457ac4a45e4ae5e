#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <array>

#include "UiWorld.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// A 400 x 400 list centred on the screen with ten rows of 100, each a counting button: the
// content is 1000 high, its top at the viewport's top (y 200), so rows 0..3 show and row 4
// lies just below the window. Content y runs from 200 (top) to 800 (bottom of the list shown).
class ScrollRectTest : public ::testing::Test {
 protected:
  ScrollRectTest() {
    GameObject* area = ui_.Panel("scroll", nullptr, {0, 0}, {400, 400});
    viewport_ = ui_.world().CreateObject("viewport", area);
    viewport_->size = {400, 400};
    viewport_->AddComponent<RectMask2D>();
    content_ = ui_.world().CreateObject("content", viewport_);
    content_->pivot = {0.5f, 1};
    content_->localPosition = {0, 200, 0};
    content_->size = {400, 0};
    content_->AddComponent<VerticalLayoutGroup>()->fitHeight = true;
    for (int i = 0; i < 10; ++i)
      rows_[i] =
          ui_.CountingButton("row" + std::to_string(i), content_, {}, {400, 100}, clicks_[i]);
    scroll_ = area->AddComponent<ScrollRect>();
    scroll_->content = content_;
    scroll_->viewport = viewport_;
    scroll_->horizontal = false;
    ui_.Frames();
  }

  int TotalClicks() const {
    int total = 0;
    for (int c : clicks_) total += c;
    return total;
  }
  float ContentY() const { return content_->localPosition.y; }

  UiWorld ui_;
  GameObject* viewport_;
  GameObject* content_;
  ScrollRect* scroll_;
  std::array<Button*, 10> rows_{};
  std::array<int, 10> clicks_{};
};

TEST_F(ScrollRectTest, RowsAreDrawnClippedToTheViewport) {
  DrawList list = ui_.Draw();
  ASSERT_EQ(list.items.size(), 11u);  // the area's background, then the rows
  EXPECT_FALSE(list.items[0].clipped);
  for (size_t i = 1; i < list.items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(list.items[i].clipped);
    EXPECT_EQ(list.items[i].clip, (Rect{-200, -200, 400, 400}));
  }
}

TEST_F(ScrollRectTest, TapOutsideTheViewportDoesNotReachARow) {
  ui_.Tap({0, -250});  // on row 4, below the window
  EXPECT_EQ(TotalClicks(), 0);
  ui_.Tap({0, -150});
  EXPECT_EQ(clicks_[3], 1);
}

TEST_F(ScrollRectTest, DraggingOverARowScrollsAndDoesNotClickIt) {
  ui_.DragWithoutRelease({0, -150}, {0, 50}, 10);
  EXPECT_NEAR(ContentY(), 400, 0.01f);
  // The row let go when the drag began.
  EXPECT_EQ(rows_[3]->targetGraphic->stateTint, rows_[3]->normalColor);
  // Back to where it began, the same row under the pointer again: still no click.
  ui_.MoveTo({0, -150});
  EXPECT_NEAR(ContentY(), 200, 0.01f);
  ui_.Release({0, -150});
  ui_.Frames(30);
  EXPECT_EQ(TotalClicks(), 0);
}

TEST_F(ScrollRectTest, PulledPastItsEndItStretchesAndSpringsBack) {
  ui_.DragWithoutRelease({0, 0}, {0, -200}, 10);
  EXPECT_LT(ContentY(), 200);
  EXPECT_GT(ContentY(), 100);  // follows less than the pointer
  ui_.Release({0, -200});
  ui_.Frames(60);
  EXPECT_NEAR(ContentY(), 200, 0.5f);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndStopsWithinBounds) {
  ui_.DragWithoutRelease({0, -150}, {0, 150}, 3);
  ui_.Release({0, 150});
  float released = ContentY();
  EXPECT_GT(scroll_->velocity().y, 0);
  ui_.Frames();
  EXPECT_GT(ContentY(), released);
  ui_.Frames(150);
  EXPECT_EQ(scroll_->velocity(), (Vec2{0, 0}));
  EXPECT_GE(ContentY(), 200 - 0.5f);
  EXPECT_LE(ContentY(), 800 + 0.5f);
}

TEST_F(ScrollRectTest, NormalizedPositionIsClampedAndDrivesALinkedScrollbar) {
  GameObject* bar = ui_.Panel("bar", nullptr, {210, 0}, {20, 400});
  GameObject* handle = ui_.Panel("handle", bar, {}, {20, 0});
  auto* scrollbar = bar->AddComponent<Scrollbar>();
  scrollbar->handle = handle;
  scroll_->verticalScrollbar = scrollbar;
  ui_.Frames();
  EXPECT_FLOAT_EQ(scrollbar->value(), 1);
  EXPECT_FLOAT_EQ(scrollbar->size(), 0.4f);

  scroll_->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(ContentY(), 800, 0.01f);
  ui_.Frames();
  EXPECT_FLOAT_EQ(scrollbar->value(), 0);

  scrollbar->SetValue(0.5f);  // as a drag on the bar does
  ui_.Frames();
  EXPECT_NEAR(ContentY(), 500, 0.01f);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.5f, 0.001f);

  scroll_->SetVerticalNormalizedPosition(2);
  EXPECT_NEAR(ContentY(), 200, 0.01f);
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);
}

}  // namespace
}  // namespace engine
