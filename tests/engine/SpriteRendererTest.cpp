/*
 * Checks the vertices a SpriteRenderer puts into the draw list, with no actual rendering. Each
 * test places a 40 x 20 picture in a fresh UI world, draws once and reads positions and texture
 * coordinates from the single item. Positions have y pointing up, while v = 0 is the picture's top
 * row.
 */
#include "engine/ui/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "UiWorld.h"

namespace engine {
namespace {

TEST(SpriteRenderer, DrawsThePixelSizeTimesTheScaleAroundThePivot) {
  struct Case {
    Vec2 pivot;
    bool flipX;
    Rect bounds;
    float uAtLeft;
  };
  // Scaled by 2, the picture is 80 x 40. With the pivot in its middle, the corner is at (100 - 40,
  // 50 - 20) = (60, 30); with the pivot on the bottom edge, y stays 50. Flipping swaps the
  // texture's sides but does not move the rectangle.
  for (const Case& c : {Case{{0.5f, 0.5f}, false, {60, 30, 80, 40}, 0},
                        Case{{0.5f, 0}, true, {60, 50, 80, 40}, 1}}) {
    SCOPED_TRACE(c.flipX);
    UiWorld ui;
    TextureInfo picture{"cha", {}, 40, 20};
    GameObject* o = ui.world().CreateObject("grandma");
    o->localPosition = {100, 50, 0};
    o->localScale = {2, 2};
    o->pivot = c.pivot;
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite{&picture, {}};
    sprite->flipX = c.flipX;

    DrawList list = ui.Draw();
    ASSERT_EQ(list.items.size(), 1u);
    const auto& v = list.items[0].vertices;
    auto [left, right] = std::minmax_element(
        v.begin(), v.end(), [](auto& a, auto& b) { return a.position.x < b.position.x; });
    auto [bottom, top] = std::minmax_element(
        v.begin(), v.end(), [](auto& a, auto& b) { return a.position.y < b.position.y; });
    EXPECT_EQ((Rect{left->position.x, bottom->position.y, right->position.x - left->position.x,
                    top->position.y - bottom->position.y}),
              c.bounds);
    EXPECT_FLOAT_EQ(left->uv.x, c.uAtLeft);
  }
}

// Turned upside down, the picture's top row (v = 0) is at the bottom of its rectangle.
TEST(SpriteRenderer, FlippedVerticallyShowsItsTopRowAtTheBottom) {
  for (bool flipY : {false, true}) {
    SCOPED_TRACE(flipY);
    UiWorld ui;
    TextureInfo picture{"cha", {}, 40, 20};
    auto* sprite = ui.world().CreateObject("grandma")->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite{&picture, {}};
    sprite->flipY = flipY;

    DrawList list = ui.Draw();
    ASSERT_EQ(list.items.size(), 1u);
    // The object is at the origin, so the vertices with negative y are the bottom ones. Unflipped
    // they have v = 1, flipped v = 0.
    for (const DrawVertex& v : list.items[0].vertices)
      EXPECT_FLOAT_EQ(v.uv.y, (v.position.y < 0) == flipY ? 0 : 1) << v.position.y;
  }
}

}  // namespace
}  // namespace engine
