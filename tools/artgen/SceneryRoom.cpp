#include <cmath>

#include "Projection.h"
#include "SceneryParts.h"

// The room behind everything: backdrop, the two back walls with the kitchen, the entrance
// opening and the window, the tiled floor and the tatami platform.
namespace artgen::scenery {

using layout::kWallHeight;

namespace {

constexpr double kWainscot = 70;
constexpr double kFloorA = 900, kFloorB = 880;

void backdrop(Painter& p) {
  p.verticalGradient(0, 1136, hex(0x6b4128), hex(0x3e2518));
  cairo_paint(p.cr());
  // A quiet seigaiha wave pattern, the kind printed on old shop wrapping paper.
  for (int row = 0; row < 40; ++row) {
    for (int col = -1; col < 18; ++col) {
      const double cx = col * 40 + (row % 2) * 20, cy = row * 30.0;
      for (double r : {18.0, 12.0, 6.0}) {
        cairo_new_path(p.cr());
        cairo_arc(p.cr(), cx, cy, r, M_PI, 2 * M_PI);
        p.stroke(hex(0x8a5a38), 1.2, 0.35);
      }
    }
  }
}

void floor(RoomPen& pen, Rng& rng) {
  Painter& p = pen.painter();
  // The floor's front rim, then the tiles: cream and caramel squares of an old diner.
  pen.quad(pen.at(kFloorA, 0), pen.at(kFloorA, kFloorB), pen.at(kFloorA, kFloorB, -26),
           pen.at(kFloorA, 0, -26));
  p.fillOutlined(pal::woodDeep, 2);
  pen.quad(pen.at(0, kFloorB), pen.at(kFloorA, kFloorB), pen.at(kFloorA, kFloorB, -26),
           pen.at(0, kFloorB, -26));
  p.fillOutlined(pal::woodDark, 2);
  const double tile = 60;
  for (double a = 0; a < kFloorA; a += tile) {
    for (double b = 0; b < kFloorB; b += tile) {
      const bool dark = (static_cast<int>(a / tile) + static_cast<int>(b / tile)) % 2;
      pen.floorRect(a, b, std::min(a + tile, kFloorA), std::min(b + tile, kFloorB));
      const Rgb c = dark ? hex(0xd8b07c) : hex(0xf0dcb4);
      p.fill(c.mix(pal::woodLight, rng.range(0, 0.08)));
    }
  }
  for (double a = 0; a <= kFloorA; a += tile) {
    const auto q0 = pen.at(a, 0), q1 = pen.at(a, kFloorB);
    p.line(q0.x, q0.y, q1.x, q1.y, hex(0xb98f5e), 1.0, 0.6);
  }
  for (double b = 0; b <= kFloorB; b += tile) {
    const auto q0 = pen.at(0, b), q1 = pen.at(kFloorA, b);
    p.line(q0.x, q0.y, q1.x, q1.y, hex(0xb98f5e), 1.0, 0.6);
  }
  // Kitchen floor boards behind the counter.
  for (double b = 0; b < layout::kCounterFront; b += 16) {
    pen.floorRect(0, b, kFloorA, b + 16);
    p.fillOutlined(pal::woodLight.mix(pal::wood, rng.range(0.1, 0.5)), 0.8);
  }
}

// Plaster above a wooden wainscot, beams on top; one wall at a time.
template <typename WallRect>
void wall(Painter& p, WallRect rect, double from, double to, Rng& rng) {
  rect(from, to, kWainscot, kWallHeight);
  p.fillShaded(pal::plaster, 0.25, 0.05, 1.5);
  for (double s = from; s < to; s += 14) {
    rect(s, std::min(s + 14, to), 0, kWainscot);
    p.fillOutlined(pal::wood.mix(pal::woodDark, rng.range(0, 0.3)), 0.8);
  }
  rect(from, to, kWainscot - 4, kWainscot + 4);
  p.fillOutlined(pal::woodDark, 1.5);
  rect(from, to, kWallHeight - 26, kWallHeight);
  p.fillOutlined(pal::woodDeep, 1.5);
}

void kitchenWall(RoomPen& pen, const std::vector<std::string>& menu) {
  Painter& p = pen.painter();
  // Stove alcove: tiles behind the burners.
  pen.leftWallRect(0, 40, 125, kWainscot - 10, 150);
  p.fillOutlined(hex(0xdfe9e4), 1.5);
  for (double a = 40; a < 125; a += 14) {
    const auto q0 = pen.at(a, 0, kWainscot - 10), q1 = pen.at(a, 0, 150);
    p.line(q0.x, q0.y, q1.x, q1.y, hex(0xaec1b8), 1);
  }
  for (double h = kWainscot; h < 150; h += 14) {
    const auto q0 = pen.at(40, 0, h), q1 = pen.at(125, 0, h);
    p.line(q0.x, q0.y, q1.x, q1.y, hex(0xaec1b8), 1);
  }
  // Hood over the stove.
  pen.quad(pen.at(35, 0, 150), pen.at(130, 0, 150), pen.at(130, 18, 135), pen.at(35, 18, 135));
  p.fillShaded(pal::steel, 0.3, 0.15, 1.8);
  // The doorway to the back room with the red noren.
  pen.leftWallRect(0, 168, 252, 0, 150);
  p.fillOutlined(hex(0x3a2418), 2);
  pen.leftWallRect(0, 162, 258, 150, 162);
  p.fillOutlined(pal::woodDeep, 1.5);
  for (int k = 0; k < 3; ++k) {
    const double a0 = 170 + k * 27.3, a1 = a0 + 26;
    pen.quad(pen.at(a0, 1, 150), pen.at(a1, 1, 150), pen.at(a1, 1, 92), pen.at(a0, 1, 92));
    p.fillShaded(pal::noren, 0.1, 0.15, 1.5);
  }
  // Panels run right to left along the wall, so the first one carries the last character.
  static const char* kNoren[] = {"処", "し", "め"};
  for (int k = 0; k < 3; ++k) {
    const auto c = pen.at(183 + k * 27.3, 1, 118);
    p.text(kNoren[k], c.x, c.y + 8, 20, pal::cream, true);
  }
  // Sink corner: a small window with a lattice over the sink.
  pen.leftWallRect(0, 285, 355, 96, 150);
  p.fillOutlined(hex(0xbfe0ef), 2);
  for (double a = 297; a < 355; a += 12) {
    const auto q0 = pen.at(a, 0, 96), q1 = pen.at(a, 0, 150);
    p.line(q0.x, q0.y, q1.x, q1.y, pal::woodDark, 1.5);
  }
  const auto m0 = pen.at(285, 0, 123), m1 = pen.at(355, 0, 123);
  p.line(m0.x, m0.y, m1.x, m1.y, pal::woodDark, 1.5);
  // Menu strips hung on the upper wall, written top to bottom the handwritten way.
  for (size_t k = 0; k < menu.size(); ++k) {
    const auto top = pen.at(270 + k * 26.0, 0, 205);
    const std::vector<std::string> chars = utf8Characters(menu[k]);
    const double len = 8 + 11.0 * chars.size();
    p.roundRect(top.x - 8, top.y, 16, len, 2);
    p.fillOutlined(pal::paper, 1.2);
    for (size_t c = 0; c < chars.size(); ++c) {
      p.text(chars[c], top.x, top.y + 14 + c * 11.0, 10, pal::ink, true);
    }
  }
}

void entranceWall(RoomPen& pen) {
  Painter& p = pen.painter();
  const double b0 = layout::kDoorwayStart, b1 = b0 + 2 * layout::kDoorPanel;
  // The street outside at dusk, seen through the open doorway.
  pen.rightWallRect(0, b0, b1, 0, layout::kDoorHeight);
  cairo_path_t* opening = cairo_copy_path(p.cr());
  {
    const auto top = pen.at(0, b0, layout::kDoorHeight), bottom = pen.at(0, b0, 0);
    p.verticalGradient(top.y, bottom.y, hex(0xf0a36a), hex(0xf7dcae));
  }
  cairo_fill(p.cr());
  {
    Painter::Scope s(p);
    cairo_append_path(p.cr(), opening);
    cairo_clip(p.cr());
    const auto g = pen.at(0, b0, 30);
    p.roundRect(g.x - 10, g.y - 10, 140, 80, 6);
    p.fill(hex(0x9d7a6a), 0.6);
    const auto pole = pen.at(0, b0 + 70, 0);
    p.roundRect(pole.x - 3, pole.y - 140, 6, 140, 2);
    p.fill(hex(0x6b5048));
  }
  cairo_new_path(p.cr());
  cairo_append_path(p.cr(), opening);
  p.stroke(pal::woodDeep, 3);
  cairo_path_destroy(opening);
  // Frame, lintel and threshold rail.
  pen.rightWallRect(0, b0 - 6, b1 + 6, layout::kDoorHeight, layout::kDoorHeight + 12);
  p.fillOutlined(pal::woodDeep, 1.5);
  pen.rightWallRect(0, b0 - 60, b1 + 60, -2, 4);
  p.fillOutlined(pal::woodDeep, 1.2);
  // Window with a paper lattice beside the door.
  pen.rightWallRect(0, 235, 320, 80, 150);
  p.fillOutlined(pal::paper, 2);
  for (double b = 235; b < 320; b += 14) {
    const auto q0 = pen.at(0, b, 80), q1 = pen.at(0, b, 150);
    p.line(q0.x, q0.y, q1.x, q1.y, pal::woodDark, 1.3);
  }
  for (double h = 80; h <= 150; h += 17.5) {
    const auto q0 = pen.at(0, 235, h), q1 = pen.at(0, 320, h);
    p.line(q0.x, q0.y, q1.x, q1.y, pal::woodDark, 1.3);
  }
  // A round wall clock over the door frame's left.
  const auto clock = pen.at(0, 40, 175);
  p.circle(clock.x, clock.y, 15);
  p.fillOutlined(pal::woodDark, 2);
  p.circle(clock.x, clock.y, 11);
  p.fillOutlined(pal::cream, 1.2);
  p.line(clock.x, clock.y, clock.x, clock.y - 8, pal::ink, 1.5);
  p.line(clock.x, clock.y, clock.x + 6, clock.y + 2, pal::ink, 1.5);
}

void tatamiPlatform(RoomPen& pen) {
  Painter& p = pen.painter();
  const double a0 = 370, a1 = 760, b0 = 520, b1 = 760, h = layout::kTatamiHeight;
  pen.box(a0, b0, a1, b1, 0, h - 4, pal::woodDark);
  // Two rows of mats with dark cloth edges.
  for (int k = 0; k < 4; ++k) {
    const double m0 = a0 + k * (a1 - a0) / 4, m1 = m0 + (a1 - a0) / 4;
    pen.floorRect(m0, b0, m1, b1, h);
    p.fillShaded(pal::tatami, 0.1, 0.1, 1.2);
    for (double b = b0 + 8; b < b1; b += 8) {
      const auto q0 = pen.at(m0 + 4, b, h), q1 = pen.at(m1 - 4, b, h);
      p.line(q0.x, q0.y, q1.x, q1.y, pal::tatamiDark, 0.8, 0.5);
    }
    for (double edge : {m0, m1}) {
      const auto q0 = pen.at(edge, b0, h), q1 = pen.at(edge, b1, h);
      p.line(q0.x, q0.y, q1.x, q1.y, pal::tatamiEdge, 4);
    }
  }
  pen.floorRect(a0, b0 - 6, a1, b0, h);
  p.fillOutlined(pal::woodLight, 1.2);
}

}  // namespace

void drawRoom(Painter& p, const std::vector<std::string>& menu) {
  backdrop(p);
  RoomPen pen(p, {0, 0}, 640, 1136);
  Rng rng("BG/BG_01");
  floor(pen, rng);
  wall(
      p, [&](double s, double e, double h0, double h1) { pen.leftWallRect(0, s, e, h0, h1); }, 0,
      900, rng);
  wall(
      p, [&](double s, double e, double h0, double h1) { pen.rightWallRect(0, s, e, h0, h1); }, 0,
      700, rng);
  // The corner post.
  pen.rightWallRect(0, -4, 4, 0, kWallHeight);
  p.fillOutlined(pal::woodDeep, 1.5);
  kitchenWall(pen, menu);
  entranceWall(pen);
  tatamiPlatform(pen);
  // Soft light pooling from the lamps over the tables.
  for (double cx : {-120.0, 80.0}) {
    const auto c = pen.canvas(cx, 110);
    p.radialGradient(c.x, c.y, 220, hex(0xfff1c8), 0.28, hex(0xfff1c8), 0);
    cairo_paint(p.cr());
  }
}

}  // namespace artgen::scenery
