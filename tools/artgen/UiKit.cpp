/*
 * Draws each interface shape as a stack of layers through the Painter: a dark or offset copy
 * first, then the shaded body, then highlights, so the order of calls decides what covers what.
 * The functions share no state and take coordinates in pixels. Nearly all trace a path and fill it
 * at once; the balloon builds its outline directly in cairo.
 */
#include "UiKit.h"

#include <cmath>

namespace artgen::ui {

void woodPanel(Painter& p, double x, double y, double w, double h, double r, double border) {
  p.roundRect(x + 2, y + 4, w - 4, h - 4, r);
  p.fill(pal::shadow, 0.35);
  p.roundRect(x, y, w - 2, h - 4, r);
  p.fillShaded(pal::wood, 0.2, 0.2, 3);
  p.roundRect(x + 3, y + 3, w - 8, h - 10, r - 2);
  p.stroke(pal::woodLight, 1.5, 0.8);
  // The wood is 2 px narrower and 4 px shorter than the given box, so the paper subtracts the same
  // amounts to keep its border even: with w 560 and border 14, wood spans 0..558 and paper
  // 14..544.
  p.roundRect(x + border, y + border, w - 2 * border - 2, h - 2 * border - 4,
              std::max(2.0, r - border));
  p.fillShaded(pal::cream, 0.4, 0.04, 2);
}

void paperPlate(Painter& p, double x, double y, double w, double h, double r, const Rgb& c) {
  p.roundRect(x, y + 2, w, h - 2, r);
  p.fill(pal::shadow, 0.2);
  p.roundRect(x, y, w, h - 2, r);
  p.fillShaded(c, 0.3, 0.05, 2);
}

void pill(Painter& p, double x, double y, double w, double h, const Rgb& base, bool pressed,
          bool disabled) {
  const Rgb c = disabled ? hex(0xb8aca0) : base;
  // Only the face moves: it lies at y..y+h-6 when raised and y+4..y+h-2 when pressed, while the
  // dark base stays put and shows less below it.
  const double drop = pressed ? 2 : 6;
  p.roundRect(x, y + 6, w, h - 6, (h - 6) / 2);
  p.fill(c.darker(0.4));
  p.roundRect(x, y + 6 - drop, w, h - 6, (h - 6) / 2);
  p.fillShaded(c, 0.3, 0.1, 2.5);
  p.roundRect(x + 8, y + 9 - drop, w - 16, (h - 6) * 0.32, (h - 6) * 0.16);
  p.fill(pal::white, disabled ? 0.15 : 0.35);
}

void ribbon(Painter& p, double x, double y, double w, double h, const Rgb& c) {
  for (int side : {-1, 1}) {
    const double ex = side < 0 ? x : x + w;
    // Each tail starts 0.9 h inside its end, beyond the band's edge at 0.4 h, so the band drawn
    // later hides the join. Tips reach 0.1 h outside the box and 0.2 h below it; leave room for
    // them.
    const double ix = ex - side * h * 0.9;
    p.polygon({ix, y + h * 0.25, ex + side * h * 0.1, y + h * 0.25, ex - side * h * 0.25,
               y + h * 0.75, ex + side * h * 0.1, y + h * 1.2, ix, y + h * 1.2});
    p.fillShaded(c.darker(0.25), 0.1, 0.1, 2);
  }
  p.roundRect(x + h * 0.4, y, w - h * 0.8, h, 6);
  p.fillShaded(c, 0.25, 0.15, 2.2);
  p.line(x + h * 0.6, y + 5, x + w - h * 0.6, y + 5, pal::white, 1.5, 0.35);
}

void title(Painter& p, const std::string& s, double x, double y, double size, const Rgb& c) {
  p.text(s, x, y, size, c, true, 0, size * 0.22, pal::cream);
}

void balloon(Painter& p, double x, double y, double w, double h, double tailX, const Rgb& c) {
  cairo_t* cr = p.cr();
  // Two corners take at most 0.8 h, which always leaves some straight side: h 40 gives r 16, not
  // 18.
  const double r = std::min(18.0, h / 2.5);
  cairo_new_path(cr);
  // cairo_arc joins each arc to the current point with a line, so the path must run clockwise. The
  // tail is therefore listed right to left, and tailX must stay clear of both bottom corners.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_line_to(cr, tailX + 9, y + h);
  cairo_line_to(cr, tailX - 2, y + h + 14);
  cairo_line_to(cr, tailX - 7, y + h);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  p.fillShaded(c, 0.35, 0.05, 2.5);
}

void coin(Painter& p, double cx, double cy, double r, double squash) {
  // The absolute value draws a coin turned past its edge like one turned towards us, and the 2.5
  // px floor keeps an edge-on coin visible.
  const double rx = std::max(2.5, r * std::abs(squash));
  p.ellipse(cx + 2, cy, rx, r);
  p.fill(pal::goldDark);
  p.ellipse(cx, cy, rx, r);
  p.fillShaded(pal::gold, 0.35, 0.1, 2);
  if (std::abs(squash) > 0.35) {
    p.ellipse(cx, cy, rx * 0.7, r * 0.7);
    p.stroke(pal::goldDark, 1.6);
    // The square hole of an old mon coin.
    p.roundRect(cx - rx * 0.18, cy - r * 0.18, rx * 0.36, r * 0.36, 1);
    p.fillOutlined(pal::goldDark.darker(0.3), 1.2);
  }
  p.gloss(cx - rx * 0.4, cy - r * 0.45, rx * 0.22, r * 0.15, 0.6);
}

}  // namespace artgen::ui
