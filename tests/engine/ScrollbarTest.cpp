#include "engine/ui/Scrollbar.h"

#include <gtest/gtest.h>

#include "UiWorld.h"

namespace engine {
namespace {

// A vertical bar 20 x 400 centred on the screen whose handle covers a quarter of it.
class ScrollbarTest : public ::testing::Test {
 protected:
  ScrollbarTest() {
    GameObject* area = ui_.Panel("bar", nullptr, {0, 0}, {20, 400});
    handle_ = ui_.Panel("handle", area, {0, 0}, {20, 0});
    bar_ = area->AddComponent<Scrollbar>();
    bar_->handle = handle_;
    bar_->SetSize(0.25f);
  }

  UiWorld ui_;
  GameObject* handle_;
  Scrollbar* bar_;
};

TEST_F(ScrollbarTest, HandleCoversItsShareAndMovesWithTheValue) {
  EXPECT_FLOAT_EQ(handle_->size.y, 100);
  EXPECT_FLOAT_EQ(handle_->localPosition.y, -150);
  bar_->SetValue(1);
  EXPECT_FLOAT_EQ(handle_->localPosition.y, 150);
  bar_->direction = SlideDirection::TopToBottom;
  bar_->SetValue(0);
  EXPECT_FLOAT_EQ(handle_->localPosition.y, 150);
}

TEST_F(ScrollbarTest, DraggingTheHandleMovesTheValueAndPressingBesideItJumps) {
  ui_.Press({0, -160});  // on the handle, a little below its centre
  ui_.MoveTo({0, -10});
  EXPECT_FLOAT_EQ(bar_->value(), 0.5f);
  ui_.Release({0, -10});

  bar_->SetValue(0);
  ui_.Press({0, 150});  // beside the handle: it jumps there, centred on the pointer
  EXPECT_FLOAT_EQ(bar_->value(), 1);
}

}  // namespace
}  // namespace engine
