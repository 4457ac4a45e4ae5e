#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UiWorld.h"
#include "engine/Render.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The renderers an object draws with follow its components as they come and go.
TEST(DrawList, DrawsTheRenderersAnObjectHasNow) {
  UiWorld ui;
  GameObject* panel = ui.Panel("panel", nullptr, {0, 0}, {100, 100});
  ui.Frames();
  auto* second = panel->AddComponent<Image>();
  second->color = {0, 1, 0, 1};
  ASSERT_EQ(ui.Draw().items.size(), 2u);

  ui.world().Destroy(panel->GetComponent<Image>());
  ui.Frames();
  DrawList list = ui.Draw();
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].vertices[0].color, (Color{0, 1, 0, 1}));
}

// Lower sorting orders are drawn first, whatever their place in the scene; scene order holds
// within one order.
TEST(DrawList, SortingOrdersComeBeforeSceneOrder) {
  UiWorld ui;
  GameObject* parent = ui.Panel("parent", nullptr, {0, 0}, {100, 100});
  for (int order : {5, -1, 5, 0}) {
    auto* image = ui.Panel("panel", parent, {0, 0}, {10, 10})->GetComponent<Image>();
    image->sortingOrder = order;
    image->color = {static_cast<float>(order), 0, 0, 1};
  }
  auto* last = ui.Panel("last", nullptr, {0, 0}, {10, 10})->GetComponent<Image>();
  last->sortingOrder = -1;
  last->color = {0, 1, 0, 1};
  ui.Frames();
  std::vector<Color> drawn;
  for (const DrawItem& item : ui.Draw().items) drawn.push_back(item.vertices[0].color);
  EXPECT_EQ(
      drawn,
      (std::vector<Color>{
          {-1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, {5, 0, 0, 1}, {5, 0, 0, 1}}));
}

// An element is drawn where its whole chain of parents places it: moved, turned and scaled.
TEST(DrawList, ElementsAreDrawnThroughTheTransformsOfTheirParents) {
  UiWorld ui;
  GameObject* parent = ui.world().CreateObject("parent");
  parent->localPosition = {100, 50, 0};
  parent->localRotation = 90;
  parent->localScale = {2, 3};
  GameObject* middle = ui.world().CreateObject("middle", parent);
  middle->localPosition = {10, 0, 0};
  middle->localRotation = -30;
  GameObject* panel = ui.Panel("panel", middle, {5, 5}, {20, 10});
  ui.Frames();
  DrawList list = ui.Draw();
  ASSERT_EQ(list.items.size(), 1u);
  const std::vector<DrawVertex>& drawn = list.items[0].vertices;
  ASSERT_EQ(drawn.size(), 6u);
  Vec2 corners[6] = {{-10, -5}, {10, -5}, {10, 5}, {-10, -5}, {10, 5}, {-10, 5}};
  for (int i = 0; i < 6; ++i) {
    Vec2 expected = panel->TransformPoint(corners[i]);
    EXPECT_NEAR(drawn[i].position.x, expected.x, 1e-3f) << i;
    EXPECT_NEAR(drawn[i].position.y, expected.y, 1e-3f) << i;
  }
}

// A scaled element stretches along its own axes, which turn with it.
TEST(DrawList, ScaledElementsCoverTheirStretchedRectangle) {
  struct Case {
    float rotation;
    Rect covered;
  };
  for (const Case& c : {Case{0, {-10, 5, 40, 30}}, Case{90, {-5, 0, 30, 40}}}) {
    SCOPED_TRACE(c.rotation);
    UiWorld ui;
    GameObject* panel = ui.Panel("panel", nullptr, {10, 20}, {20, 10});
    panel->localScale = {2, 3};
    panel->localRotation = c.rotation;
    ui.Frames();
    DrawList list = ui.Draw();
    ASSERT_EQ(list.items.size(), 1u);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawVertex& v : list.items[0].vertices) {
      x0 = std::min(x0, v.position.x);
      y0 = std::min(y0, v.position.y);
      x1 = std::max(x1, v.position.x);
      y1 = std::max(y1, v.position.y);
    }
    EXPECT_NEAR(x0, c.covered.x, 1e-3f);
    EXPECT_NEAR(y0, c.covered.y, 1e-3f);
    EXPECT_NEAR(x1 - x0, c.covered.w, 1e-3f);
    EXPECT_NEAR(y1 - y0, c.covered.h, 1e-3f);
  }
}

// A list filled frame after frame holds just what a new one would, nothing of its old items.
TEST(DrawList, ARefilledListHoldsWhatANewOneWould) {
  UiWorld ui;
  GameObject* caption = ui.world().CreateObject("caption");
  caption->size = {600, 100};
  auto* text = caption->AddComponent<Text>();
  text->text = "a caption too long to be kept inside the string";
  text->font = "normal";
  text->wrap = false;
  ui.Panel("panel", nullptr, {0, 0}, {100, 100});
  DrawList list;
  for (bool captioned : {true, false, true}) {
    SCOPED_TRACE(captioned);
    caption->SetActive(captioned);
    ui.Frames();
    ui.world().CollectDrawList(list);
    EXPECT_EQ(list.items.size(), captioned ? 2u : 1u);
    EXPECT_EQ(list, ui.Draw());
  }
}

}  // namespace
}  // namespace engine
