#include "TutorialArt.h"

#include <cairo.h>

#include <string>

#include "Painter.h"
#include "Palette.h"

namespace artgen {

namespace {

constexpr double kWidth = 640, kHeight = 1136;

// A window in the overlay, in the game's canvas units (origin at the centre, y up), as the
// scene places the thing to touch.
struct Opening {
  double x, y, w, h;
};

void overlay(Painter& p, const Opening& o) {
  const double left = kWidth / 2 + o.x - o.w / 2;
  const double top = kHeight / 2 - o.y - o.h / 2;
  const double radius = std::min(o.w, o.h) / 2.5;
  cairo_t* cr = p.cr();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  p.roundRect(left, top, o.w, o.h, radius);  // starts a new path: the screen is added after it
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  p.fill(hex(0x1e120c), 0.62);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // A warm rim makes the opening read as "here".
  p.roundRect(left - 3, top - 3, o.w + 6, o.h + 6, radius + 3);
  p.stroke(hex(0xffe9a8), 5, 0.95);
}

}  // namespace

void addTutorial(Catalog& out) {
  // Step by step: the dish menu icon, the first dish's cook button, the cook window's button,
  // the first counter slot, and the cook window's button once more.
  static const Opening openings[] = {{-240, -488, 132, 132},
                                     {206, 142, 150, 96},
                                     {0, -252, 290, 110},
                                     {-63, 293, 100, 100},
                                     {0, -252, 290, 110}};
  for (int k = 0; k < 5; ++k) {
    const Opening o = openings[k];
    out.push_back(
        {"UI/tutorial_bg" + std::to_string(k), static_cast<int>(kWidth), static_cast<int>(kHeight),
         "walk-through overlay " + std::to_string(k) + ", open where its step asks to touch",
         [o](Painter& p) { overlay(p, o); }});
  }
}

}  // namespace artgen
