#include "FeverArt.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "Painter.h"
#include "Palette.h"
#include "UiKit.h"

// Fever mode looks like a summer festival at the diner's door: red and white lantern light,
// gold sparks and paper confetti. The words are labels of the scene, so nothing here is
// written in one language.
namespace artgen {

namespace {

constexpr Rgb kFestivalRed = hex(0xd63a2f);
constexpr Rgb kLanternGlow = hex(0xffd98a);

// A round paper lantern hanging from its cord, ribs and caps included.
void lantern(Painter& p, double cx, double cy, double r) {
  p.line(cx, cy - r * 1.6, cx, cy - r * 0.9, pal::outline, 1.6);
  p.radialGradient(cx, cy, r * 1.5, kLanternGlow, 0.55, kLanternGlow, 0);
  p.circle(cx, cy, r * 1.5);
  cairo_fill(p.cr());
  p.ellipse(cx, cy, r * 0.8, r);
  p.fillShaded(kFestivalRed, 0.35, 0.2, 1.8);
  for (double k : {-0.45, 0.0, 0.45}) {
    p.ellipse(cx, cy, r * 0.8 * std::fabs(k) + 0.5, r * 0.96);
    p.stroke(pal::norenDark, 1, 0.6);
  }
  for (double side : {-1.0, 1.0}) {
    p.roundRect(cx - r * 0.45, cy + side * r - 3, r * 0.9, 6, 2);
    p.fillOutlined(pal::woodDeep, 1.2);
  }
  p.gloss(cx - r * 0.3, cy - r * 0.35, r * 0.18, r * 0.32, 0.5);
}

// The announcement: a lantern-lit festival board with a gold rim, room for the heading on
// the red and the line under it on the cream strip.
void banner(Painter& p) {
  const double w = 520, h = 180;
  Painter::Scope s(p);
  // Rays behind the board.
  for (int k = 0; k < 18; ++k) {
    const double a0 = k * M_PI / 9, a1 = a0 + M_PI / 18;
    p.polygon({w / 2, h / 2, w / 2 + std::cos(a0) * 300, h / 2 + std::sin(a0) * 300,
               w / 2 + std::cos(a1) * 300, h / 2 + std::sin(a1) * 300});
    p.fill(pal::gold, 0.16);
  }
  p.roundRect(26, 34, w - 52, 124, 20);
  p.fillShaded(pal::goldDark, 0.3, 0.1, 3);
  p.roundRect(34, 42, w - 68, 108, 14);
  p.fillShaded(kFestivalRed, 0.3, 0.2, 2);
  // The white wave pattern of a festival coat along the top edge.
  for (int k = 0; k < 11; ++k) {
    p.circle(58 + k * 40.5, 42, 12);
    p.stroke(pal::white, 2, 0.35);
  }
  p.roundRect(60, 112, w - 120, 34, 12);
  p.fillShaded(pal::cream, 0.2, 0.05, 1.8);
  lantern(p, 30, 44, 22);
  lantern(p, w - 30, 44, 22);
  for (int k = 0; k < 7; ++k) {
    const double x = 90 + k * 57, y = k % 2 ? 22 : 14;
    p.star(x, y, k % 3 ? 6 : 9, k % 2 ? pal::gold : pal::white);
  }
  p.star(70, 166, 8, pal::gold);
  p.star(w - 70, 166, 8, pal::gold);
}

// The gauge's plate: a lantern badge on the left and a lacquered slot for the bar, laid out
// to the scene's bar at (72..416, 17..43).
void gaugePlate(Painter& p) {
  p.roundRect(30, 8, 404, 48, 24);
  p.fillShaded(pal::woodDark, 0.25, 0.15, 2.5);
  p.roundRect(68, 15, 352, 30, 15);
  p.fillShaded(pal::woodDeep.darker(0.3), 0.05, 0.1, 1.5);
  p.circle(34, 32, 28);
  p.fillShaded(pal::gold, 0.35, 0.1, 2.5);
  lantern(p, 34, 34, 15);
}

// The bar: festival red with gold sparks, glossy on top.
void gaugeFill(Painter& p) {
  p.roundRect(1, 1, 342, 24, 12);
  p.fillShaded(kFestivalRed.lighter(0.1), 0.45, 0.15, 1.5);
  for (int k = 0; k < 11; ++k) p.star(16 + k * 31, 13, 5, pal::gold);
  p.roundRect(8, 4, 328, 6, 3);
  p.fill(pal::white, 0.3);
}

// What time has taken: the slot's own dark lacquer, drawn over the bar from its right end.
void gaugeSpent(Painter& p) {
  p.roundRect(1, 1, 342, 24, 12);
  p.fillShaded(pal::woodDeep.darker(0.35), 0.1, 0.05, 1.5);
}

// A paper scrap, a ribbon curl or a star: the shapes mix in every burst.
void piece(Painter& p, int shape, const Rgb& c) {
  switch (shape) {
    case 0:
      p.roundRect(3, 2, 10, 20, 2);
      p.fillShaded(c, 0.35, 0.15, 1.2);
      break;
    case 1: {
      cairo_t* cr = p.cr();
      cairo_new_path(cr);
      cairo_move_to(cr, 8, 2);
      cairo_curve_to(cr, 16, 7, 0, 15, 8, 22);
      p.stroke(pal::outline, 6);
      cairo_move_to(cr, 8, 2);
      cairo_curve_to(cr, 16, 7, 0, 15, 8, 22);
      p.stroke(c, 3.6);
      break;
    }
    default:
      p.starPath(8, 12, 7.5);
      p.fillShaded(c, 0.4, 0.1, 1.2);
  }
}

}  // namespace

void addFever(Catalog& out) {
  out.push_back({"UI/banner_fever", 520, 180,
                 "fever mode announcement; heading on the red at y 34..106, line on the cream "
                 "strip at y 112..146",
                 banner});
  out.push_back({"UI/gauge_fever_bg", 440, 64,
                 "fever time gauge: the plate with its lantern badge, bar slot at 72..416",
                 gaugePlate});
  out.push_back({"UI/gauge_fever_fill", 344, 26, "fever time gauge: the time left", gaugeFill});
  out.push_back({"UI/gauge_fever_spent", 344, 26,
                 "fever time gauge: the time spent, from the right", gaugeSpent});
  static const Rgb colours[] = {pal::red, pal::gold, pal::green,
                                pal::sky, pal::pink, hex(0xb08ad8)};
  for (int k = 0; k < 6; ++k) {
    const Rgb c = colours[k];
    const int shape = k % 3;
    out.push_back({"EFFECT/confetti" + std::to_string(k + 1), 16, 24,
                   "a piece of fever confetti (scrap, curl or star)",
                   [c, shape](Painter& p) { piece(p, shape, c); }});
  }
}

}  // namespace artgen
