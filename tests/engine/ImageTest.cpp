#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "UiWorld.h"
#include "engine/SceneFile.h"
#include "engine/ui/UiTypes.h"

namespace engine {
namespace {

struct Extent {
  float area = 0;
  Rect bounds;
};

// The smallest rectangle around what `point` gives for each vertex of [first, last).
template <class Point>
Rect BoundsOf(const DrawVertex* first, const DrawVertex* last, Point point) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const DrawVertex* v = first; v != last; ++v) {
    Vec2 p = point(*v);
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 PositionOf(const DrawVertex& v) { return v.position; }

// The area covered by an item's triangles and their bounds.
Extent Measure(const DrawItem& item) {
  Extent e;
  for (size_t i = 0; i + 2 < item.vertices.size(); i += 3) {
    Vec2 a = item.vertices[i].position, b = item.vertices[i + 1].position,
         c = item.vertices[i + 2].position;
    e.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  const DrawVertex* first = item.vertices.data();
  e.bounds = BoundsOf(first, first + item.vertices.size(), PositionOf);
  return e;
}

bool Near(const Rect& a, const Rect& b) {
  return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f &&
         std::fabs(a.w - b.w) < 0.01f && std::fabs(a.h - b.h) < 0.01f;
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

// A quad of a drawing (six vertices): where it lies and the texture pixels it shows.
struct Quad {
  Rect at;
  Rect texels;  // origin top-left of the texture, y down
};

std::vector<Quad> Quads(const DrawItem& item, const TextureInfo& texture) {
  auto texel = [&](const DrawVertex& v) {
    return Vec2{v.uv.x * texture.width, v.uv.y * texture.height};
  };
  std::vector<Quad> quads;
  for (size_t i = 0; i + 6 <= item.vertices.size(); i += 6) {
    const DrawVertex* first = item.vertices.data() + i;
    Quad q{BoundsOf(first, first + 6, PositionOf), BoundsOf(first, first + 6, texel)};
    // Each point shows the texel at the same place in the piece: left edge the left column,
    // top edge the top row.
    for (const DrawVertex* v = first; v != first + 6; ++v) {
      EXPECT_NEAR((v->position.x - q.at.x) / q.at.w, (texel(*v).x - q.texels.x) / q.texels.w,
                  1e-4f);
      EXPECT_NEAR((v->position.y - q.at.y) / q.at.h, 1 - (texel(*v).y - q.texels.y) / q.texels.h,
                  1e-4f);
    }
    quads.push_back(q);
  }
  return quads;
}

TEST(Image, SlicedKeepsItsCornersAndStretchesEdgesAndCentre) {
  // A 100 x 80 sprite at (64, 32) of a 256 x 128 atlas, with a different border on each side.
  TextureInfo atlas{"atlas", {}, 256, 128};
  const Sprite frame{&atlas, {64, 32, 100, 80}};
  const Image::Border border{10, 20, 30, 5};  // left, right, top, bottom
  // Texel columns left to right and rows bottom to top at the cuts of the sprite: every piece
  // shows its whole part of the picture, however small the rectangle makes it.
  const float columns[4] = {64, 74, 144, 164};
  const float rows[4] = {112, 107, 62, 32};
  struct Case {
    const char* what;
    Vec2 size;  // of an image centred on the origin
    bool fillCenter;
    std::array<float, 4> xs, ys;  // the cuts expected in local units, left to right, bottom to top
  };
  for (const Case& c : {
           Case{"large", {300, 200}, true, {-150, -140, 130, 150}, {-100, -95, 70, 100}},
           Case{"hollow", {300, 200}, false, {-150, -140, 130, 150}, {-100, -95, 70, 100}},
           // 15 wide is half of left + right: both corners at half their width, no middle column.
           Case{"narrow", {15, 70}, true, {-7.5f, -2.5f, -2.5f, 7.5f}, {-35, -30, 5, 35}},
           // 20 high of 35: bottom and top shrink to 20/35 of 5 and 30, no middle row.
           Case{"short",
                {300, 20},
                true,
                {-150, -140, 130, 150},
                {-10, -10 + 100 / 35.f, 10 - 600 / 35.f, 10}},
       }) {
    SCOPED_TRACE(c.what);
    UiWorld ui;
    auto* image = ui.Panel("window", nullptr, {0, 0}, c.size)->GetComponent<Image>();
    image->sprite = frame;
    image->type = Image::Type::Sliced;
    image->border = border;
    image->fillCenter = c.fillCenter;
    image->preserveAspect = true;  // a frame is made to stretch: ignored

    DrawList list = ui.Draw();
    ASSERT_EQ(list.items.size(), 1u);
    std::vector<Quad> quads = Quads(list.items[0], atlas);
    size_t expected = 0;
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) {
        Rect at{c.xs[column], c.ys[row], c.xs[column + 1] - c.xs[column],
                c.ys[row + 1] - c.ys[row]};
        bool drawn = at.w > 0.01f && at.h > 0.01f && (c.fillCenter || row != 1 || column != 1);
        auto q =
            std::find_if(quads.begin(), quads.end(), [&](const Quad& q) { return Near(q.at, at); });
        SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
        EXPECT_EQ(q != quads.end(), drawn);
        if (!drawn || q == quads.end()) continue;
        ++expected;
        ExpectRectNear(q->texels,
                       {columns[column], rows[row + 1], columns[column + 1] - columns[column],
                        rows[row] - rows[row + 1]});
      }
    EXPECT_EQ(quads.size(), expected);
  }
}

TEST(Image, SlicedWithoutSpriteIsAColouredFrame) {
  UiWorld ui;
  auto* image = ui.Panel("frame", nullptr, {0, 0}, {100, 60})->GetComponent<Image>();
  image->type = Image::Type::Sliced;
  image->border = {4, 4, 4, 4};
  image->fillCenter = false;
  Extent e = Measure(ui.Draw().items.at(0));
  ExpectRectNear(e.bounds, {-50, -30, 100, 60});
  EXPECT_NEAR(e.area, 100 * 60 - 92 * 52, 0.5f);
}

TEST(Image, SceneFileReadsTheSlicedFields) {
  struct Case {
    const char* fields;
    const char* error;  // part of the one problem reported, or nothing
  };
  for (const Case& c :
       {Case{R"("imageType": "sliced", "border": [24, 30, 12, 28], "fillCenter": false)", nullptr},
        Case{R"("imageType": "sliced", "border": [24, 30, 12])",
             "border: expected [left, right, top, bottom]"},
        Case{R"("imageType": "nine")", "expected one of simple, filled, sliced, found nine"}}) {
    SCOPED_TRACE(c.fields);
    UiWorld ui;
    ComponentTypes types;
    AddEngineTypes(types);
    std::vector<std::string> errors;
    auto scene = nlohmann::json::parse(
        std::string(R"({"objects": [{"name": "window", "components": [{"type": "Image", )") +
        c.fields + "}]}]}");
    bool built = BuildScene(ui.world(), scene, types, "scene.json", errors);
    if (c.error) {
      EXPECT_FALSE(built);
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
      continue;
    }
    ASSERT_TRUE(built) << errors.front();
    const Image* image = ui.world().Find("window")->GetComponent<Image>();
    EXPECT_EQ(image->type, Image::Type::Sliced);
    EXPECT_EQ(image->border.left, 24);
    EXPECT_EQ(image->border.right, 30);
    EXPECT_EQ(image->border.top, 12);
    EXPECT_EQ(image->border.bottom, 28);
    EXPECT_FALSE(image->fillCenter);
  }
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

namespace engine {
namespace {

// Under a depth-sorted parent the farthest child (largest z) is drawn first and the nearest is
// the one a tap hits, whatever their sibling order; elsewhere sibling order holds.
TEST(Image, DepthSortedChildrenAreDrawnAndHitFarthestFirst) {
  UiWorld ui;
  GameObject* floor = ui.world().CreateObject("floor");
  floor->depthSorted = true;
  GameObject* near = ui.Panel("near", floor, {100, 100}, {50, 50});
  near->localPosition.z = -200;
  GameObject* far = ui.Panel("far", floor, {100, 100}, {50, 50});
  far->localPosition.z = -10;
  ui.Frames();
  DrawList list;
  ui.world().CollectDrawList(list);
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(ui.world().RaycastAll({100, 100}).front()->gameObject(), near);
  far->localPosition.z = -300;
  EXPECT_EQ(ui.world().RaycastAll({100, 100}).front()->gameObject(), far);
  floor->depthSorted = false;
  EXPECT_EQ(ui.world().RaycastAll({100, 100}).front()->gameObject(), far);  // the later sibling
}

// A bubble over the far one stays on top of the near one when it is marked over the layer.
TEST(Image, OverLayerChildrenComeAfterTheWholeDepthSortedLayer) {
  UiWorld ui;
  GameObject* floor = ui.world().CreateObject("floor");
  floor->depthSorted = true;
  GameObject* far = ui.Panel("far", floor, {100, 100}, {50, 50});
  far->localPosition.z = -10;
  GameObject* bubble = ui.Panel("bubble", far, {0, 0}, {20, 20});
  GameObject* near = ui.Panel("near", floor, {100, 100}, {50, 50});
  near->localPosition.z = -200;
  ui.Frames();
  EXPECT_EQ(ui.world().RaycastAll({100, 100}).front()->gameObject(), near);
  bubble->overLayer = true;
  std::vector<Renderer*> hits = ui.world().RaycastAll({100, 100});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0]->gameObject(), bubble);
  EXPECT_EQ(hits[1]->gameObject(), near);
  DrawList list;
  ui.world().CollectDrawList(list);
  EXPECT_EQ(list.items.size(), 3u);  // drawn once, not twice
}

}  // namespace
}  // namespace engine
