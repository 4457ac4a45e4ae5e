/*
 * Checks the viewport rectangle that the layout's fit gives a camera on screens of several shapes.
 * The fixture sets the screen size, puts a tagged camera and the fit on one object and runs a
 * frame, and the tests then read the viewport in fractions of the screen. The table-driven tests
 * restart the world for each case, because the helper creates a new main camera on each call.
 */
#include "core/Aspect.h"

#include <gtest/gtest.h>

#include "CoreWorld.h"
#include "engine/Camera.h"

namespace {

using ALIGN = Aspect::ALIGN;

class AspectTest : public CoreWorld {
 protected:
  // The main camera with the layout's fit, on a screen of that many pixels.
  engine::Camera* Camera(engine::Vec2 screen, ALIGN align = ALIGN::CENTER) {
    world().SetScreenSize(screen);
    engine::GameObject* o = Object("Main Camera");
    o->SetTag("MainCamera");
    auto* camera = o->AddComponent<engine::Camera>();
    o->AddComponentConfigured<Aspect>([align](Aspect& a) { a.screenAligh = align; });
    Run(1);
    return camera;
  }
};

void ExpectRect(const engine::Rect& r, const engine::Rect& expected) {
  EXPECT_NEAR(r.x, expected.x, 1e-4);
  EXPECT_NEAR(r.y, expected.y, 1e-4);
  EXPECT_NEAR(r.w, expected.w, 1e-4);
  EXPECT_NEAR(r.h, expected.h, 1e-4);
}

TEST_F(AspectTest, ACentredViewportKeepsTheLayoutsProportions) {
  struct Case {
    engine::Vec2 screen;
    engine::Rect viewport;
  };
  // The layout's proportion is 1136 / 640 = 1.775. At 1080 x 1920 the height used is 1080 * 1.775
  // = 1917 pixels, so h = 1917 / 1920 = 0.9984375 and half of the rest, 0.00078125, lies below it.
  // Wider screens are cut at the sides instead.
  for (const Case& c :
       {Case{{1080, 1920}, {0, 0.00078125f, 1, 0.9984375f}},
        Case{{1536, 2048}, {0.1244f, 0, 0.7512f, 1}}, Case{{640, 1136}, {0, 0, 1, 1}},
        Case{{1136, 640}, {0.3413f, 0, 0.3174f, 1}}}) {
    SCOPED_TRACE(std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y));
    Restart();
    ExpectRect(Camera(c.screen)->viewport, c.viewport);
  }
  EXPECT_TRUE(Logged("width = 1136"));
  EXPECT_TRUE(Logged("height = 640"));
}

TEST_F(AspectTest, AlignmentsPlaceTheViewportOrLeaveItAlongTheOtherAxis) {
  struct Case {
    engine::Vec2 screen;
    ALIGN align;
    engine::Rect viewport;
  };
  const engine::Rect untouched{0, 0, 1, 1};
  // The share of the free axis that stays in use: h is about 0.9984 and w about 0.7512. An
  // alignment along the other axis leaves the full rectangle, with no centring.
  const float h = 1.775f / (1920.f / 1080.f), w = (2048.f / 1536.f) / 1.775f;
  for (const Case& c :
       {Case{{1080, 1920}, ALIGN::UP, {0, 1 - h, 1, h}},
        Case{{1080, 1920}, ALIGN::DOWN, {0, 0, 1, h}}, Case{{1080, 1920}, ALIGN::LEFT, untouched},
        Case{{1080, 1920}, ALIGN::RIGTH, untouched}, Case{{1536, 2048}, ALIGN::LEFT, {0, 0, w, 1}},
        Case{{1536, 2048}, ALIGN::RIGTH, {1 - w, 0, w, 1}},
        Case{{1536, 2048}, ALIGN::UP, untouched}, Case{{1536, 2048}, ALIGN::DOWN, untouched}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    Restart();
    ExpectRect(Camera(c.screen, c.align)->viewport, c.viewport);
  }
}

// The same camera is kept throughout, so the last step also shows that an earlier cut is undone.
TEST_F(AspectTest, TheFitIsMadeAgainWhenTheScreenChangesSize) {
  engine::Camera* camera = Camera({1080, 1920});
  world().SetScreenSize({1536, 2048});
  Run(1);
  ExpectRect(camera->viewport, {0.1244f, 0, 0.7512f, 1});
  world().SetScreenSize({640, 1136});
  Run(1);
  ExpectRect(camera->viewport, {0, 0, 1, 1});
}

}  // namespace
