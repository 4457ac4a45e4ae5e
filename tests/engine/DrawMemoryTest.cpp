/*
 * Draws the same small scene along two paths and expects equal draw lists. One scene runs several
 * frames into a single reused list, is changed once and is drawn again; the other gets the same
 * change before any frame of it has run. A table of named changes supplies the field to alter, so
 * a drawing kept past its change shows up as a mismatch under that name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiWorld.h"
#include "engine/Render.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {
namespace {

// Pictures shared by the scenes compared (items name their texture by address).
const TextureInfo kAtlas{"atlas", {}, 64, 32};
const TextureInfo kOther{"other", {}, 16, 16};

// A picture, a ring gauge and a frame in a group under a parent, as a scene has them.
struct Scene {
  // Has to stay the first member: the initialisers below create their objects through it, and
  // members are initialised in the order they are declared.
  UiWorld ui;
  GameObject* parent = ui.world().CreateObject("parent");
  CanvasGroup* group = parent->AddComponent<CanvasGroup>();
  GameObject* panel = ui.Panel("gauge", parent, {10, 20}, {40, 30});
  Image* gauge = panel->GetComponent<Image>();
  Image* frame = ui.Panel("frame", parent, {-50, 0}, {60, 40})->GetComponent<Image>();
  SpriteRenderer* sprite =
      ui.world().CreateObject("sprite", parent)->AddComponent<SpriteRenderer>();

  Scene() {
    gauge->sprite = Sprite{&kAtlas, {0, 0, 32, 32}};
    gauge->type = Image::Type::Filled;
    gauge->fillMethod = Image::FillMethod::Radial360;
    // A part-filled ring has edges that move with its origin, direction and amount; a full one
    // would cover the whole rectangle whatever those were.
    gauge->fillAmount = 0.3f;
    frame->sprite = Sprite{&kAtlas, {}};
    frame->type = Image::Type::Sliced;
    frame->border = {4, 4, 4, 4};
    sprite->sprite = Sprite{&kAtlas, {}};
  }
};

// A still drawing is handed on from frame to frame; whatever it is made from changes, the next
// frame draws what a scene made that way from the start draws.
TEST(DrawMemory, AChangeToAnythingADrawingIsMadeFromShowsAtOnce) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
  };
  // Each entry alters one field, so the traced name tells which input went unnoticed.
  const Case cases[] = {
      {"parent moved", [](Scene& s) { s.parent->localPosition.x += 5; }},
      {"parent turned", [](Scene& s) { s.parent->localRotation = 30; }},
      {"group faded", [](Scene& s) { s.group->alpha = 0.5f; }},
      {"image sprite",
       [](Scene& s) {
         s.gauge->sprite = Sprite{&kOther, {}};
       }},
      {"image override",
       [](Scene& s) {
         s.gauge->overrideSprite = Sprite{&kOther, {}};
       }},
      {"image colour",
       [](Scene& s) {
         s.gauge->color = {1, 0, 0, 1};
       }},
      {"image tint",
       [](Scene& s) {
         s.gauge->stateTint = {0.5f, 0.5f, 0.5f, 1};
       }},
      {"image size",
       [](Scene& s) {
         s.panel->size = {50, 30};
       }},
      {"image pivot",
       [](Scene& s) {
         s.panel->pivot = {0, 0};
       }},
      {"image aspect", [](Scene& s) { s.gauge->preserveAspect = true; }},
      {"image type", [](Scene& s) { s.gauge->type = Image::Type::Simple; }},
      {"fill method", [](Scene& s) { s.gauge->fillMethod = Image::FillMethod::Vertical; }},
      {"fill amount", [](Scene& s) { s.gauge->fillAmount = 0.6f; }},
      {"fill origin", [](Scene& s) { s.gauge->fillOrigin = 2; }},
      {"fill direction", [](Scene& s) { s.gauge->fillClockwise = false; }},
      {"frame border", [](Scene& s) { s.frame->border.left = 8; }},
      {"frame centre", [](Scene& s) { s.frame->fillCenter = false; }},
      {"sprite picture",
       [](Scene& s) {
         s.sprite->sprite = Sprite{&kOther, {}};
       }},
      {"sprite colour",
       [](Scene& s) {
         s.sprite->color = {0, 1, 0, 1};
       }},
      {"sprite flipped across", [](Scene& s) { s.sprite->flipX = true; }},
      {"sprite flipped upside down", [](Scene& s) { s.sprite->flipY = true; }},
      {"sprite pivot",
       [](Scene& s) {
         s.sprite->gameObject()->pivot = {1, 1};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene still;
    // The same list is passed to every collection, so the last one must leave nothing from earlier
    // frames in it for the comparison to hold.
    DrawList list;
    // Lets the drawing repeat unchanged, so that there is an earlier one to hand on when the
    // change comes.
    for (int frame = 0; frame < 3; ++frame) {
      still.ui.Frames();
      still.ui.world().CollectDrawList(list);
    }
    c.change(still);
    still.ui.Frames();
    still.ui.world().CollectDrawList(list);

    Scene changed;
    // Changed before its first frame, so there is no earlier drawing from this test's frames that
    // the result could come from.
    c.change(changed);
    changed.ui.Frames();
    EXPECT_EQ(list, changed.ui.Draw());
  }
}

}  // namespace
}  // namespace engine
