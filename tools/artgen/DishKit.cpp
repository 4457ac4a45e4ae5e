/*
 * Paints tableware, drinks and food in fixed coordinates around the centre line x = 64. Most
 * vessel methods return an Opening, an ellipse given by centre and radii, and the filling methods
 * size and place themselves from it, so one topping fits many vessels. A vessel has to be drawn
 * before its filling, since later paint covers earlier paint. Scattered details draw from the
 * shared rng, so adding or reordering such calls shifts the random values that later ones get.
 */
#include "DishKit.h"

#include <cmath>

namespace artgen::dish {

namespace {
constexpr double kX = 64;

// A bowl: body curving down from the rim ellipse, a foot ring and a glaze highlight.
Opening bowl(Painter& p, const Rgb& glaze, double rx, double ry, double rimY, double depth,
             double foot) {
  // The foot is drawn before the body, which then hides its upper part. With rimY 64 and depth 32
  // the body ends at 96 and the foot spans 90 to 98.
  p.softShadow(kX, rimY + depth + 2, rx * 0.85, 7, 0.35);
  p.roundRect(kX - foot, rimY + depth - 6, foot * 2, 8, 3);
  p.fillShaded(glaze.darker(0.2), 0.1, 0.1, 2);
  cairo_new_path(p.cr());
  cairo_move_to(p.cr(), kX - rx, rimY);
  cairo_curve_to(p.cr(), kX - rx, rimY + depth * 0.9, kX - rx * 0.4, rimY + depth, kX,
                 rimY + depth);
  cairo_curve_to(p.cr(), kX + rx * 0.4, rimY + depth, kX + rx, rimY + depth * 0.9, kX + rx, rimY);
  cairo_close_path(p.cr());
  p.fillShaded(glaze, 0.3, 0.15, 2.2);
  p.ellipse(kX, rimY, rx, ry);
  p.fillOutlined(glaze.lighter(0.35), 2.2);
  p.ellipse(kX, rimY + 1.5, rx - 3.5, ry - 2.5);
  p.fill(glaze.darker(0.35));
  p.gloss(kX - rx * 0.55, rimY + depth * 0.45, 3, depth * 0.22, 0.45);
  // The opening is smaller than the rim so that fillings stay inside the wall: radii 36 and 14
  // give 32 and 11. Hence rx must exceed 4 and ry 3.
  return {kX, rimY + 1, rx - 4, ry - 3};
}
}  // namespace

Opening Kit::chawan(const Rgb& glaze) { return bowl(p, glaze, 36, 14, 64, 32, 14); }

Opening Kit::donburi(const Rgb& glaze) {
  Opening o = bowl(p, glaze, 46, 18, 58, 40, 17);
  // Rim band of a thunder-scroll pattern.
  for (int k = -3; k <= 3; ++k) {
    const double x = kX + k * 11;
    p.roundRect(x - 4, 78 + std::abs(k) * 0.8, 8, 5, 1);
    p.stroke(pal::red, 1.2, 0.8);
  }
  return o;
}

Opening Kit::jubako() {
  p.softShadow(kX, 104, 50, 8, 0.35);
  p.polygon({14, 58, 114, 58, 114, 96, 14, 96});
  p.fillShaded(hex(0x2a1a14), 0.15, 0.1, 2.2);
  p.polygon({14, 58, 114, 58, 110, 50, 18, 50});
  p.fillOutlined(hex(0xb2322a), 2);
  p.polygon({22, 56, 106, 56, 103, 51, 25, 51});
  p.fill(hex(0x7a1f1a));
  p.line(18, 92, 110, 92, hex(0xc9a030), 1.5);
  // The rectangular inside is reported as a flat ellipse from x 24 to 104, so the same filling
  // methods work for a box.
  return {kX, 54, 40, 4};
}

Opening Kit::plate(const Rgb& c, double rx, double ry, double cy) {
  p.softShadow(kX, cy + 6, rx, ry * 0.6, 0.3);
  // The same ellipse 3 units lower and darker shows below the plate as its thickness.
  p.ellipse(kX, cy + 3, rx, ry);
  p.fillOutlined(c.darker(0.15), 2);
  p.ellipse(kX, cy, rx, ry);
  p.fillShaded(c, 0.2, 0.05, 2);
  p.ellipse(kX, cy, rx * 0.72, ry * 0.68);
  p.stroke(c.darker(0.12), 1.2, 0.8);
  // These factors repeat those of the inner ring above, so food fills exactly the area within it;
  // change both together.
  return {kX, cy, rx * 0.72, ry * 0.68};
}

Opening Kit::longPlate(const Rgb& c) {
  p.softShadow(kX, 92, 54, 8, 0.3);
  p.roundRect(8, 70, 112, 24, 8);
  p.fillShaded(c.darker(0.15), 0.1, 0.1, 2);
  p.roundRect(8, 66, 112, 24, 8);
  p.fillShaded(c, 0.2, 0.05, 2);
  return {kX, 76, 46, 8};
}

Opening Kit::kobachi(const Rgb& glaze) { return bowl(p, glaze, 32, 13, 72, 24, 12); }

Opening Kit::owan() {
  Opening o = bowl(p, hex(0x8e2a22), 36, 14, 64, 32, 13);
  // Traces the rim again in a dark colour, so these numbers must match the rim passed to bowl.
  p.ellipse(kX, 64, 36, 14);
  p.stroke(hex(0x2a1a14), 2.4);
  return o;
}

Opening Kit::ironPot() {
  p.softShadow(kX, 100, 54, 9, 0.35);
  // The handles come before the pot, which covers their inner ends: the left one spans x 6 to 18
  // and the pot starts at 14.
  for (int side : {-1, 1}) {
    p.roundRect(kX + side * 52 - 6, 66, 12, 7, 3);
    p.fillOutlined(hex(0x3a3a3e), 1.6);
  }
  p.ellipse(kX, 80, 50, 18);
  p.fillShaded(hex(0x4a4a50), 0.2, 0.1, 2.2);
  p.ellipse(kX, 72, 50, 17);
  p.fillOutlined(hex(0x5a5a62), 2.2);
  return {kX, 74, 44, 13};
}

Opening Kit::glass(double height, double width, const Rgb& liquid, double fill, bool ice) {
  const double bottom = 108, top = bottom - height, w = width / 2;
  p.softShadow(kX, bottom + 2, w + 6, 5, 0.3);
  // The 6 units taken off the height keep a full glass below its rim. A height of 44 with fill 0.8
  // puts the surface at 108 - 38 * 0.8 = 77.6.
  const double level = bottom - (height - 6) * fill;
  p.polygon({kX - w, top, kX + w, top, kX + w - 4, bottom, kX - w + 4, bottom});
  p.fill(pal::sky.lighter(0.6), 0.5);
  p.polygon(
      {kX - w + 1.5, level, kX + w - 1.5, level, kX + w - 5, bottom - 3, kX - w + 5, bottom - 3});
  p.fill(liquid, 0.92);
  if (ice) {
    for (int k = 0; k < 3; ++k) {
      p.roundRect(kX - w + 5 + k * (w * 0.6), level + 2 + (k % 2) * 6, 11, 11, 2);
      p.color(pal::white, 0.55);
      cairo_fill_preserve(p.cr());
      p.stroke(pal::white, 1, 0.9);
    }
  }
  // The glass outline is repeated after the liquid and ice so that its edges stay on top of them.
  p.polygon({kX - w, top, kX + w, top, kX + w - 4, bottom, kX - w + 4, bottom});
  p.stroke(pal::outline, 2);
  p.ellipse(kX, top, w, 3.5);
  p.stroke(pal::outline, 1.6);
  p.line(kX - w + 6, top + 6, kX - w + 8, bottom - 8, pal::white, 3, 0.6);
  return {kX, level, w - 3, 3};
}

Opening Kit::yunomi(const Rgb& glaze, const Rgb& tea) {
  p.softShadow(kX, 106, 26, 6, 0.3);
  p.roundRect(kX - 22, 54, 44, 52, 9);
  p.fillShaded(glaze, 0.25, 0.15, 2.2);
  p.ellipse(kX, 56, 22, 7);
  p.fillOutlined(glaze.lighter(0.3), 2);
  p.ellipse(kX, 57, 18, 5);
  p.fill(tea);
  p.line(kX - 22, 80, kX + 22, 80, glaze.lighter(0.4), 2, 0.7);
  // Steam is already included here, so a caller that adds its own would get it twice.
  steam(kX, 46);
  return {kX, 57, 18, 5};
}

Opening Kit::chawanMatcha() {
  Opening o = bowl(p, hex(0x5a4a3e), 38, 12, 64, 32, 15);
  p.ellipse(o.cx, o.cy, o.rx, o.ry);
  p.fill(hex(0x7fae4a));
  for (int k = 0; k < 14; ++k) {
    // The ranges keep each foam dot's centre within the tea: even at both extremes 0.7² + 0.5² =
    // 0.74, which is below 1.
    p.circle(o.cx + rng.range(-o.rx * 0.7, o.rx * 0.7), o.cy + rng.range(-o.ry * 0.5, o.ry * 0.5),
             1.4);
    p.fill(hex(0xb9d98a));
  }
  return o;
}

void Kit::sakeSet(const Rgb& flask, bool steaming) {
  p.softShadow(50, 108, 24, 5, 0.3);
  p.softShadow(94, 108, 14, 4, 0.3);
  cairo_new_path(p.cr());
  cairo_move_to(p.cr(), 44, 22);
  cairo_curve_to(p.cr(), 42, 50, 24, 60, 26, 90);
  cairo_curve_to(p.cr(), 28, 108, 72, 108, 74, 90);
  cairo_curve_to(p.cr(), 76, 60, 58, 50, 56, 22);
  cairo_close_path(p.cr());
  p.fillShaded(flask, 0.3, 0.15, 2.2);
  p.ellipse(50, 22, 7, 3);
  p.fillOutlined(flask.darker(0.2), 1.6);
  p.line(30, 76, 70, 76, pal::indigo, 2.5, 0.7);
  p.roundRect(82, 88, 24, 18, 5);
  p.fillShaded(flask, 0.2, 0.15, 2);
  p.ellipse(94, 88, 12, 4);
  p.fillOutlined(hex(0xfff4d0), 1.6);
  if (steaming) steam(50, 12);
}

void Kit::beerSet() {
  p.softShadow(50, 110, 18, 5, 0.3);
  p.roundRect(38, 44, 24, 64, 6);
  p.fillShaded(hex(0x7a4a1a), 0.3, 0.2, 2.2);
  p.roundRect(44, 14, 12, 34, 4);
  p.fillShaded(hex(0x7a4a1a), 0.3, 0.2, 2);
  p.roundRect(40, 62, 20, 22, 3);
  p.fillOutlined(pal::cream, 1.4);
  p.star(50, 73, 6, pal::red);
  // The returned opening gives the beer surface, and the foam is laid across it from 6 above to 2
  // below.
  const Opening g = glass(44, 26, hex(0xf2b43a), 0.8, false);
  p.roundRect(g.cx - g.rx, g.cy - 6, g.rx * 2, 8, 4);
  p.fillOutlined(pal::white, 1.2);
}

void Kit::ramune() {
  p.softShadow(kX, 110, 18, 5, 0.3);
  cairo_new_path(p.cr());
  cairo_move_to(p.cr(), kX - 16, 108);
  cairo_line_to(p.cr(), kX - 16, 62);
  cairo_curve_to(p.cr(), kX - 16, 52, kX - 7, 50, kX - 8, 40);
  cairo_line_to(p.cr(), kX - 8, 18);
  cairo_line_to(p.cr(), kX + 8, 18);
  cairo_line_to(p.cr(), kX + 8, 40);
  cairo_curve_to(p.cr(), kX + 7, 50, kX + 16, 52, kX + 16, 62);
  cairo_line_to(p.cr(), kX + 16, 108);
  cairo_close_path(p.cr());
  p.color(hex(0x8fd6e0), 0.8);
  // Keeps the path after filling so that the same bottle shape can be stroked.
  cairo_fill_preserve(p.cr());
  p.stroke(pal::outline, 2);
  // The marble goes on after the translucent body, otherwise the glass colour would tint it.
  p.circle(kX, 44, 6);
  p.fillShaded(hex(0xd8f4f8), 0.4, 0.1, 1.4);
  p.roundRect(kX - 10, 12, 20, 8, 3);
  p.fillOutlined(pal::sky.darker(0.2), 1.6);
  p.roundRect(kX - 15, 72, 30, 18, 3);
  p.fillOutlined(pal::white, 1.2);
  p.text("ラムネ", kX, 85, 8, pal::indigo, true);
  p.line(kX - 11, 62, kX - 11, 104, pal::white, 3, 0.6);
}

void Kit::rice(const Opening& o, double height) {
  cairo_new_path(p.cr());
  cairo_move_to(p.cr(), o.cx - o.rx, o.cy);
  // A curve with both control points at 1.2 times the height peaks at three quarters of that, so a
  // height of 20 gives a mound 18 high. The lower edge likewise dips to 0.75 of ry and stays
  // inside the opening.
  cairo_curve_to(p.cr(), o.cx - o.rx * 0.8, o.cy - height * 1.2, o.cx + o.rx * 0.8,
                 o.cy - height * 1.2, o.cx + o.rx, o.cy);
  cairo_curve_to(p.cr(), o.cx + o.rx * 0.5, o.cy + o.ry, o.cx - o.rx * 0.5, o.cy + o.ry,
                 o.cx - o.rx, o.cy);
  p.fillShaded(pal::white, 0.0, 0.08, 1.6);
  for (int k = 0; k < 18; ++k) {
    const double x = o.cx + rng.range(-o.rx * 0.75, o.rx * 0.75);
    const double y = o.cy - rng.range(0, height * 0.8);
    p.ellipse(x, y, 2.2, 1.3);
    p.stroke(hex(0xe2ddd0), 0.8);
  }
}

// Scatters n pieces over the opening, later ones overlapping earlier ones. Colours alternate
// starting with b, and raise lifts the whole group, for instance onto a mound of rice. A size of 8
// varies from 6 to 9.2.
void Kit::pieces(const Opening& o, int n, const Rgb& a, const Rgb& b, double size, double raise) {
  for (int k = 0; k < n; ++k) {
    const double x = o.cx + rng.range(-o.rx * 0.7, o.rx * 0.7);
    const double y = o.cy - raise + rng.range(-o.ry * 0.6, o.ry * 0.5);
    const double s = size * rng.range(0.75, 1.15);
    p.ellipse(x, y, s, s * 0.75);
    p.fillShaded(k % 2 ? a : b, 0.25, 0.15, 1.4);
  }
}

void Kit::cutlet(const Opening& o, const Rgb& crumb, int slices) {
  // The slices share the middle three quarters of the opening. For rx 32 and four slices w is 12,
  // so they start at x 40, 52, 64 and 76 around centre 64, each 10.5 wide.
  const double w = o.rx * 1.5 / slices;
  for (int k = 0; k < slices; ++k) {
    const double x = o.cx - o.rx * 0.75 + k * w;
    p.roundRect(x, o.cy - 12 + (k % 2), w - 1.5, 15, 3);
    p.fillShaded(crumb, 0.25, 0.2, 1.6);
    p.line(x + 2, o.cy - 1, x + w - 4, o.cy - 1, pal::cream, 2, 0.8);
    for (int d = 0; d < 3; ++d) {
      // This range needs w above 5 to stay in order, which limits how many slices an opening can
      // take.
      p.circle(x + rng.range(2, w - 3), o.cy - rng.range(5, 11), 1);
      p.fill(crumb.darker(0.3));
    }
  }
}

// The factor k scales only the outer ellipse; the yolk keeps its size relative to the opening.
void Kit::egg(const Opening& o, double k) {
  p.ellipse(o.cx, o.cy - 2, o.rx * k, o.ry * k);
  p.fillShaded(hex(0xfad66a), 0.3, 0.1, 1.4);
  p.ellipse(o.cx - o.rx * 0.2, o.cy - 4, o.rx * 0.22, o.ry * 0.35);
  p.fill(hex(0xf5a623));
}

void Kit::sauce(const Opening& o, const Rgb& c, double k) {
  p.ellipse(o.cx, o.cy, o.rx * k, o.ry * k);
  p.fillShaded(c, 0.2, 0.1, 1.4);
}

void Kit::liquid(const Opening& o, const Rgb& c, double k) {
  p.ellipse(o.cx, o.cy, o.rx * k, o.ry * k);
  p.fill(c);
  // The highlight doesn't scale with k and reaches 0.55 of rx to the left, so a smaller k leaves
  // part of it outside the liquid.
  p.ellipse(o.cx - o.rx * 0.3, o.cy - o.ry * 0.2, o.rx * 0.25, o.ry * 0.18);
  p.fill(pal::white, 0.35);
}

void Kit::leaf(double x, double y, double size, const Rgb& c) {
  p.ellipse(x, y, size, size * 0.5);
  p.fillShaded(c, 0.2, 0.1, 1.2);
  p.line(x - size * 0.8, y, x + size * 0.8, y, c.darker(0.3), 0.8);
}

void Kit::shreds(double x, double y, double w, const Rgb& c) {
  for (int k = 0; k < 9; ++k) {
    const double dx = rng.range(-w / 2, w / 2);
    // The end point is drawn from a higher range than the start, so the strands tend to lean
    // upwards.
    p.line(x + dx, y + rng.range(-4, 4), x + dx + rng.range(-6, 6), y + rng.range(-8, 2), c, 1.6);
  }
}

void Kit::shrimp(double x, double y, double len, double angle) {
  Painter::Scope s(p);
  cairo_translate(p.cr(), x, y);
  cairo_rotate(p.cr(), angle * M_PI / 180);
  p.roundRect(-len / 2, -6, len, 12, 6);
  p.fillShaded(hex(0xd9953a), 0.3, 0.15, 1.6);
  // The tail overlaps the body by 2 and sticks out at the right end before rotation. A len of 40
  // has its body from -20 to 20 and its tail from 18 to 28.
  p.polygon({len / 2 - 2, 0, len / 2 + 8, -7, len / 2 + 8, 7});
  p.fillOutlined(hex(0xe8553b), 1.4);
}

void Kit::steam(double x, double y) {
  for (int k = -1; k <= 1; ++k) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), x + k * 10, y);
    cairo_curve_to(p.cr(), x + k * 10 - 5, y - 6, x + k * 10 + 5, y - 10, x + k * 10, y - 16);
    p.stroke(pal::white, 2.6, 0.8);
  }
}

void Kit::skewerBalls(double x, double y, int n, const Rgb& ball, const Rgb& glaze) {
  p.line(x - 30, y + 8, x + 34, y - 6, pal::woodLight, 2.4);
  for (int k = 0; k < n; ++k) {
    // The balls climb 3 for every 14 across, close to the slope of the stick drawn beneath them.
    // Four balls still fit, the last reaching x + 32 of the stick's x + 34; a fifth would run past
    // its end.
    const double bx = x - 18 + k * 14, by = y + 4 - k * 3;
    p.circle(bx, by, 8);
    p.fillShaded(ball, 0.3, 0.1, 1.6);
    p.ellipse(bx, by - 2, 7, 4.5);
    p.fill(glaze, 0.85);
  }
}

void Kit::scoop(double x, double y, double r, const Rgb& c) {
  p.ellipse(x, y, r, r * 0.85);
  p.fillShaded(c, 0.3, 0.1, 1.6);
  p.gloss(x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.18, 0.5);
}

}  // namespace artgen::dish
