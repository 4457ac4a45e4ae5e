/*
 * Draws hand-held props, steam and bubbles with cairo paths that are filled and stroked through
 * Painter. Everything is placed relative to a hand or anchor point, with y growing downwards, so
 * negative y lies above it. Shapes are painted back to front, so reordering the calls changes what
 * covers what.
 */
#include "ChibiProps.h"

#include <cmath>

namespace artgen::chibi {

namespace {

void riceBowl(Painter& p, double x, double y, double tilt) {
  Painter::Scope s(p);
  cairo_translate(p.cr(), x, y);
  cairo_rotate(p.cr(), tilt * M_PI / 180);
  p.ellipse(0, -4, 9, 5);
  p.fill(pal::white);
  for (int k = 0; k < 5; ++k) {
    p.circle(-5 + k * 2.5, -6 - (k % 2), 2);
    p.fill(pal::paper);
  }
  // The body is painted after the rice, so only the half of the white ellipse above y -4 still
  // shows as a mound.
  cairo_new_path(p.cr());
  cairo_move_to(p.cr(), -10, -4);
  cairo_curve_to(p.cr(), -9, 6, 9, 6, 10, -4);
  cairo_close_path(p.cr());
  p.fillShaded(hex(0x3f6fa8), 0.25, 0.15, 1.6);
  p.line(-8, 0, 8, 0, pal::white, 1.2, 0.7);
}

void chopsticks(Painter& p, Vec hand, double tilt) {
  Painter::Scope s(p);
  cairo_translate(p.cr(), hand.x, hand.y);
  // The built-in -35 degrees swings the far ends to the viewer's left: at tilt 0 they land about
  // 11 left of the hand and 16 above it.
  cairo_rotate(p.cr(), (tilt - 35) * M_PI / 180);
  for (double dx : {-1.3, 1.3}) {
    p.line(dx, 3, dx * 0.5, -20, pal::outline, 2.8);
    p.line(dx, 3, dx * 0.5, -20, hex(0xc7773e), 1.6);
  }
}

}  // namespace

// Bowl and cup follow l, while the chopsticks and the pan follow r. The chopsticks get a fixed 0,
// and the plate and sponge don't use tilt at all.
void drawHeldProp(Painter& p, Prop prop, Vec l, Vec r, double tilt) {
  switch (prop) {
    case Prop::None:
      return;
    case Prop::RiceBowl:
      riceBowl(p, l.x, l.y, tilt);
      return;
    case Prop::BowlAndChopsticks:
      riceBowl(p, l.x, l.y, tilt);
      chopsticks(p, r, 0);
      return;
    case Prop::Teacup: {
      Painter::Scope s(p);
      cairo_translate(p.cr(), l.x, l.y);
      cairo_rotate(p.cr(), tilt * M_PI / 180);
      p.roundRect(-6, -12, 12, 13, 3);
      p.fillShaded(hex(0x5f8f6a), 0.25, 0.1, 1.6);
      p.ellipse(0, -12, 6, 2);
      p.fillOutlined(hex(0xb7c46a), 1.0);
      p.line(-5, -6, 5, -6, pal::cream, 1.0, 0.7);
      return;
    }
    case Prop::Pan: {
      Painter::Scope s(p);
      cairo_translate(p.cr(), r.x, r.y);
      cairo_rotate(p.cr(), tilt * M_PI / 180);
      p.line(0, 0, -14, -2, pal::woodDark, 4);
      p.ellipse(-30, -3, 17, 6);
      p.fillShaded(hex(0x4a4d52), 0.25, 0.1, 1.8);
      p.ellipse(-30, -5, 13, 3.5);
      p.fill(hex(0x2e3034));
      // Fried rice tossing in the pan.
      for (int k = 0; k < 6; ++k) {
        p.circle(-38 + k * 3, -6 - (k % 3), 2);
        p.fill(k % 2 ? pal::gold : hex(0x7fb35a));
      }
      return;
    }
    case Prop::PlateAndSponge: {
      p.ellipse(l.x + 4, l.y - 4, 13, 6);
      p.fillShaded(pal::white, 0.0, 0.1, 1.6);
      p.ellipse(l.x + 4, l.y - 4, 8, 3.4);
      p.stroke(pal::sky, 1.0);
      p.roundRect(r.x - 6, r.y - 6, 11, 7, 2.5);
      p.fillOutlined(hex(0xf4d35e), 1.4);
      p.roundRect(r.x - 6, r.y - 1.5, 11, 3, 1.5);
      p.fill(hex(0x6fae63));
      return;
    }
  }
}

void drawSteam(Painter& p, double x, double y, double phase) {
  for (int k = 0; k < 3; ++k) {
    // The wisps run a third of a cycle apart: phase 0.5 gives t of 0.5, 0.83 and 0.17. Each one
    // rises 16 units while fading to nothing, so its jump back to the start isn't seen. Phase must
    // not be negative, because fmod keeps the sign.
    const double t = std::fmod(phase + k / 3.0, 1.0);
    const double sx = x + (k - 1) * 6 + std::sin(t * 6.28) * 2;
    const double sy = y - t * 16;
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), sx, sy);
    cairo_curve_to(p.cr(), sx - 3, sy - 4, sx + 3, sy - 6, sx, sy - 10);
    p.stroke(pal::white, 2.2, 0.75 * (1 - t));
  }
}

void drawBubbles(Painter& p, Vec at, int count) {
  static const double spots[][3] = {{-10, -10, 3.2}, {6, -16, 2.4},  {14, -6, 2.0},
                                    {-4, -22, 2.8},  {18, -18, 1.8}, {-14, -2, 2.2}};
  // Bubbles are taken in table order, so a higher count adds new ones without moving the others;
  // beyond six nothing more appears.
  for (int k = 0; k < count && k < 6; ++k) {
    p.circle(at.x + spots[k][0], at.y + spots[k][1], spots[k][2]);
    p.color(pal::white, 0.7);
    cairo_fill_preserve(p.cr());
    p.stroke(pal::sky.darker(0.2), 0.9);
    p.gloss(at.x + spots[k][0] - 0.8, at.y + spots[k][1] - 0.8, 0.7, 0.7, 0.9);
  }
}

void drawNoseBubble(Painter& p, double x, double y, double size) {
  if (size <= 0) return;
  // Shifting the centre by size pins the left edge at x while the bubble grows: size 4 spans x to
  // x + 8.
  p.circle(x + size, y + 1, size);
  p.color(pal::sky.lighter(0.5), 0.55);
  cairo_fill_preserve(p.cr());
  p.stroke(pal::sky.darker(0.25), 1.0);
  p.gloss(x + size * 0.6, y + 1 - size * 0.4, size * 0.25, size * 0.18, 0.9);
}

}  // namespace artgen::chibi
