#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiWorld.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

struct Extent {
  float area = 0;
  Rect bounds;
};

// The area covered by an item's triangles and their bounds.
Extent Measure(const DrawItem& item) {
  Extent e;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (size_t i = 0; i + 2 < item.vertices.size(); i += 3) {
    Vec2 a = item.vertices[i].position, b = item.vertices[i + 1].position,
         c = item.vertices[i + 2].position;
    e.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  for (const DrawVertex& v : item.vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  e.bounds = {x0, y0, x1 - x0, y1 - y0};
  return e;
}

void ExpectRectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.w, expected.w, 0.01f);
  EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

TEST(Image, FilledGeometryCoversTheFilledShare) {
  using M = Image::FillMethod;
  struct Case {
    M method;
    int origin;
    float amount;
    Rect bounds;  // of a 200 x 100 image centred on the origin; area = amount of the rectangle
  };
  const Rect whole{-100, -50, 200, 100};
  for (const Case& c :
       {Case{M::Horizontal, 0, 0.5f, {-100, -50, 100, 100}},
        Case{M::Horizontal, 1, 0.5f, {0, -50, 100, 100}}, Case{M::Horizontal, 0, 1, whole},
        Case{M::Vertical, 0, 0.5f, {-100, -50, 200, 50}},
        Case{M::Vertical, 1, 0.25f, {-100, 25, 200, 25}},
        // Clockwise from the bottom: the bottom-left quarter, then the left half.
        Case{M::Radial360, 0, 0.25f, {-100, -50, 100, 50}},
        Case{M::Radial360, 0, 0.5f, {-100, -50, 100, 100}},
        Case{M::Radial360, 2, 0.5f, {0, -50, 100, 100}}, Case{M::Radial360, 0, 1, whole}}) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.method) << " from " << c.origin << " at " << c.amount);
    UiWorld ui;
    auto* image = ui.Panel("gauge", nullptr, {0, 0}, {200, 100})->GetComponent<Image>();
    image->type = Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    DrawList list = ui.Draw();
    ASSERT_EQ(list.items.size(), 1u);
    Extent e = Measure(list.items[0]);
    EXPECT_NEAR(e.area, c.amount * 200 * 100, 0.5f);
    ExpectRectNear(e.bounds, c.bounds);
  }
}

TEST(Image, EmptyFillDrawsNothing) {
  for (auto method : {Image::FillMethod::Horizontal, Image::FillMethod::Radial360}) {
    UiWorld ui;
    auto* image = ui.Panel("gauge", nullptr, {0, 0}, {200, 100})->GetComponent<Image>();
    image->type = Image::Type::Filled;
    image->fillMethod = method;
    image->fillAmount = 0;
    EXPECT_TRUE(ui.Draw().items.empty());
  }
}

TEST(Image, TextureCoordinatesShowTheFilledPartOfTheSprite) {
  UiWorld ui;
  TextureInfo atlas{"atlas", {}, 64, 64};
  auto* image = ui.Panel("gauge", nullptr, {0, 0}, {200, 100})->GetComponent<Image>();
  image->sprite = Sprite{&atlas, {16, 0, 32, 32}};
  image->type = Image::Type::Filled;
  image->fillAmount = 0.5f;

  DrawList list = ui.Draw();
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].texture, &atlas);
  float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
  for (const DrawVertex& v : list.items[0].vertices) {
    u0 = std::min(u0, v.uv.x);
    u1 = std::max(u1, v.uv.x);
    v0 = std::min(v0, v.uv.y);
    v1 = std::max(v1, v.uv.y);
    // The top of the picture is the top of its pixel rows.
    if (v.position.y > 0) {
      EXPECT_FLOAT_EQ(v.uv.y, 0);
    }
  }
  EXPECT_FLOAT_EQ(u0, 0.25f);
  EXPECT_FLOAT_EQ(u1, 0.5f);
  EXPECT_FLOAT_EQ(v0, 0);
  EXPECT_FLOAT_EQ(v1, 0.5f);
}

TEST(Image, WithoutSpriteDrawsAPlainRectangleInItsColour) {
  UiWorld ui;
  auto* image = ui.Panel("panel", nullptr, {10, 20}, {200, 100})->GetComponent<Image>();
  image->color = {1, 0, 0, 0.5f};

  DrawList list = ui.Draw();
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& item = list.items[0];
  EXPECT_EQ(item.texture, nullptr);
  ASSERT_EQ(item.vertices.size(), 6u);
  EXPECT_EQ(item.vertices[0].color, (Color{1, 0, 0, 0.5f}));
  ExpectRectNear(Measure(item).bounds, {-90, -30, 200, 100});
}

TEST(Image, NativeSizeAndPreservedAspectFollowTheSprite) {
  UiWorld ui;
  TextureInfo atlas{"atlas", {}, 64, 64};
  GameObject* o = ui.Panel("icon", nullptr, {0, 0}, {10, 10});
  auto* image = o->GetComponent<Image>();
  image->sprite = Sprite{&atlas, {0, 0, 40, 20}};

  image->SetNativeSize();
  EXPECT_EQ(o->size, (Vec2{40, 20}));

  o->size = {200, 200};
  image->preserveAspect = true;
  ExpectRectNear(Measure(ui.Draw().items[0]).bounds, {-100, -50, 200, 100});
}

TEST(Image, CatchesThePointerInsideItsTurnedAndScaledRectangle) {
  UiWorld ui;
  GameObject* o = ui.Panel("bar", nullptr, {0, 0}, {200, 50});
  o->localRotation = 90;
  o->localScale = {1, 2};
  auto* image = o->GetComponent<Image>();

  EXPECT_TRUE(image->Hit({0, 95}));
  EXPECT_TRUE(image->Hit({45, 0}));
  EXPECT_FALSE(image->Hit({60, 0}));
  EXPECT_FALSE(image->Hit({0, 110}));
}

}  // namespace
}  // namespace engine
