/*
 * Draws the upright decorations and equipment directly in texture pixels, without the room's
 * slant. Here y grows downward, and most routines measure sideways from the middle cx and upward
 * from base, the line the piece stands on. Each shape is set as a path and then painted by the
 * call after it, with later shapes covering earlier ones. The lantern and the menu board hang
 * instead, so they are laid out from the top edge or the middle.
 */
#include <cmath>

#include "SceneryParts.h"

// Upright decorations and equipment: small, friendly, drawn straight on.
namespace artgen::scenery {

void drawManekiNeko(Painter& p, double w, double h) {
  // The base line stays 6 above the bottom edge to leave room for the soft shadow.
  const double cx = w / 2, base = h - 6;
  p.softShadow(cx, base, 22, 5);
  p.roundRect(cx - 20, base - 10, 40, 10, 3);
  p.fillShaded(pal::noren, 0.2, 0.1, 1.8);
  p.ellipse(cx, base - 26, 19, 18);
  p.fillShaded(pal::white, 0.0, 0.12, 2);
  p.circle(cx, base - 53, 17);
  p.fillShaded(pal::white, 0.0, 0.1, 2);
  // Sides -1 and 1 mirror the ears. The head's top is at base - 70 and the tips reach base - 74,
  // so only the ends stand clear of it; the smaller pink triangle lies inside the white one.
  for (int side : {-1, 1}) {
    p.polygon({cx + side * 15, base - 60, cx + side * 13, base - 74, cx + side * 4, base - 66});
    p.fillOutlined(pal::white, 1.8);
    p.polygon({cx + side * 13, base - 63, cx + side * 12, base - 70, cx + side * 7, base - 66});
    p.fill(pal::pink);
  }
  // Raised paw beckoning customers in.
  p.ellipse(cx + 18, base - 62, 6, 9);
  p.fillOutlined(pal::white, 1.8);
  p.ellipse(cx - 5, base - 56, 3, 1.6);
  p.fill(pal::ink);
  p.ellipse(cx + 5, base - 56, 3, 1.6);
  p.fill(pal::ink);
  p.ellipse(cx, base - 49, 2, 1.4);
  p.fill(pal::pink);
  p.roundRect(cx - 14, base - 42, 28, 5, 2);
  p.fillOutlined(pal::red, 1.4);
  p.circle(cx, base - 36, 4);
  p.fillOutlined(pal::gold, 1.2);
  p.ellipse(cx - 7, base - 24, 8, 9);
  p.fillOutlined(pal::gold, 1.6);
  p.text("千万両", cx - 7, base - 22, 5, pal::ink, true);
  p.circle(cx + 10, base - 30, 3.5);
  p.fill(pal::goldDark, 0.8);
}

void drawPlant(Painter& p, double w, double h) {
  const double cx = w / 2, base = h - 6;
  p.softShadow(cx, base, 26, 6);
  // The fixed seed keeps the leaves the same on every run. Each leaf takes two numbers, angle and
  // then length, so another call in the loop would reshape the leaves that follow.
  Rng rng("plant");
  for (int k = 0; k < 11; ++k) {
    // Straight up is -M_PI / 2 because y grows downward. Steps of 0.26 on either side of the
    // middle leaf, k = 5, spread the fan to 1.3 radians each way before the small random shift.
    const double a = -M_PI / 2 + (k - 5) * 0.26 + rng.range(-0.08, 0.08);
    const double len = 44 + rng.range(0, 18);
    const double tx = cx + std::cos(a) * len, ty = base - 38 + std::sin(a) * len;
    p.line(cx, base - 36, tx, ty + 8, hex(0x4d7a3c), 2);
    p.ellipse(tx, ty, 8, 13);
    p.fillShaded(k % 2 ? pal::green : pal::green.darker(0.15), 0.2, 0.1, 1.6);
    p.line(tx, ty - 10, tx, ty + 10, hex(0x4d7a3c), 1, 0.6);
  }
  // The pot comes after the leaves and starts at base - 40, so it hides the point at base - 36
  // where the stems meet.
  p.polygon({cx - 20, base - 40, cx + 20, base - 40, cx + 15, base, cx - 15, base});
  p.fillShaded(hex(0x3f6fa8), 0.2, 0.15, 2);
  p.line(cx - 18, base - 30, cx + 18, base - 30, pal::white, 1.5, 0.7);
  p.roundRect(cx - 22, base - 44, 44, 7, 3);
  p.fillOutlined(hex(0x35609a), 1.6);
}

void drawMenuBoard(Painter& p, double w, double h) {
  // A wooden board of the day's recommended dishes, hung from a nail.
  const double cx = w / 2;
  p.line(cx - 24, 16, cx, 4, pal::ink, 1.2);
  p.line(cx + 24, 16, cx, 4, pal::ink, 1.2);
  p.circle(cx, 4, 2.5);
  p.fill(pal::steelDark);
  // The frame begins at 14 and covers the lower ends of the two strings, which stop at 16.
  p.roundRect(6, 14, w - 12, h - 20, 6);
  p.fillShaded(pal::woodDark, 0.1, 0.1, 2);
  p.roundRect(12, 20, w - 24, h - 32, 4);
  p.fillShaded(hex(0x2f4a3a), 0.1, 0.1, 1.4);
  // The wording and rows are fixed; dish names from the inputs go on the strips in drawRoom
  // instead. With h at 110 the green panel ends at 98, just below the last row at 96, so a shorter
  // board would need new rows.
  p.text("本日の", cx, 40, 12, pal::cream, true);
  p.text("おすすめ", cx, 56, 12, pal::cream, true);
  p.line(20, 64, w - 20, 64, pal::cream, 1, 0.6);
  p.text("日替わり定食", cx, 80, 10, pal::gold, true);
  p.text("おかわり自由", cx, 96, 9, pal::cream, false);
}

void drawOldStove(Painter& p, double w, double h) {
  // A single cast-iron gas ring on a tiled stand, with a battered pot.
  const double cx = w / 2, base = h - 4;
  p.roundRect(cx - 34, base - 36, 68, 36, 4);
  p.fillShaded(hex(0xc9d6cf), 0.1, 0.1, 2);
  p.roundRect(cx - 22, base - 46, 44, 12, 3);
  p.fillShaded(hex(0x3e3f44), 0.2, 0.1, 1.8);
  // The pot's lower edge is at base - 46, exactly the top of the ring.
  p.roundRect(cx - 24, base - 82, 48, 36, 8);
  p.fillShaded(hex(0xb0a08a), 0.25, 0.15, 2);
  p.line(cx - 30, base - 74, cx - 24, base - 74, pal::steelDark, 3);
  p.line(cx + 24, base - 74, cx + 30, base - 74, pal::steelDark, 3);
  p.ellipse(cx, base - 82, 24, 5);
  p.fillOutlined(hex(0x8d7f6c), 1.6);
}

void drawNewStove(Painter& p, double w, double h) {
  // A shiny three-ring range with an oven door: it cooks twice as fast.
  const double cx = w / 2, base = h - 4;
  p.roundRect(cx - 40, base - 60, 80, 60, 5);
  p.fillShaded(pal::steel, 0.35, 0.1, 2);
  p.roundRect(cx - 32, base - 44, 64, 30, 4);
  p.fillShaded(hex(0x3e3f44), 0.2, 0.1, 1.6);
  p.gloss(cx - 18, base - 36, 10, 3, 0.35);
  for (int k = 0; k < 3; ++k) {
    p.circle(cx - 22 + k * 22, base - 52, 3);
    p.fillOutlined(pal::red, 1);
  }
  for (int k = 0; k < 2; ++k) {
    p.ellipse(cx - 18 + k * 36, base - 64, 14, 4);
    p.fillOutlined(hex(0x2e3034), 1.6);
    // Five flames 3 apart, centred on their burner: for k = 0 they run from cx - 24 to cx - 12
    // around cx - 18.
    for (int f = 0; f < 5; ++f) {
      p.ellipse(cx - 24 + k * 36 + f * 3, base - 68, 1.5, 3);
      p.fill(hex(0x5aa0f0));
    }
  }
  p.roundRect(cx - 10, base - 100, 38, 30, 6);
  p.fillShaded(hex(0xd9483b), 0.25, 0.15, 2);
  // The lid is centred on the pot, which spans cx - 10 to cx + 28, and its radius of 19 is half
  // that width.
  p.ellipse(cx + 9, base - 100, 19, 4);
  p.fillOutlined(hex(0xb23a30), 1.4);
}

void drawFridge(Painter& p, double w, double h) {
  const double cx = w / 2, base = h - 4;
  p.softShadow(cx, base, 30, 5);
  // The body runs from 8 down to base. The door seam and handles are measured from the top, so a
  // taller texture would lengthen only the lower door.
  p.roundRect(cx - 26, 8, 52, base - 8, 10);
  p.fillShaded(hex(0xbfe0d4), 0.3, 0.1, 2);
  p.line(cx - 26, 50, cx + 26, 50, hex(0x7fa89a), 1.6);
  p.roundRect(cx + 14, 22, 5, 20, 2.5);
  p.fillOutlined(pal::steel, 1.2);
  p.roundRect(cx + 14, 60, 5, 26, 2.5);
  p.fillOutlined(pal::steel, 1.2);
  p.text("Fuji", cx - 6, 68, 9, hex(0x7fa89a), true);
}

void drawTelevision(Painter& p, double w, double h) {
  // The family-room television on four splayed legs.
  const double cx = w / 2, base = h - 4;
  p.softShadow(cx, base, 32, 5);
  // The legs start 2 pixels inside the cabinet, which is painted next and hides the joints.
  for (int side : {-1, 1})
    p.line(cx + side * 22, base - 24, cx + side * 28, base, pal::woodDeep, 3);
  p.roundRect(cx - 36, base - 78, 72, 56, 8);
  p.fillShaded(pal::wood, 0.2, 0.15, 2);
  // The screen sits left of centre and ends at cx + 16, which leaves the right side for the two
  // knobs at cx + 25.
  p.roundRect(cx - 30, base - 72, 46, 40, 10);
  p.fillShaded(hex(0x5f7a80), 0.3, 0.15, 2);
  p.gloss(cx - 16, base - 62, 8, 4, 0.4);
  for (int k = 0; k < 2; ++k) {
    p.circle(cx + 25, base - 64 + k * 14, 4);
    p.fillOutlined(pal::cream, 1.2);
  }
  p.line(cx - 6, base - 78, cx - 20, base - 98, pal::steelDark, 1.5);
  p.line(cx + 6, base - 78, cx + 20, base - 98, pal::steelDark, 1.5);
}

void drawFan(Painter& p, double w, double h) {
  const double cx = w / 2, base = h - 4;
  p.softShadow(cx, base, 20, 4);
  p.ellipse(cx, base - 4, 18, 5);
  p.fillShaded(hex(0x8fc7e6), 0.2, 0.2, 1.6);
  // The post ends at base - 44, inside the head, whose lower edge is at base - 38; the head is
  // drawn over it.
  p.line(cx, base - 6, cx, base - 44, pal::steelDark, 4);
  p.circle(cx, base - 60, 22);
  p.fillShaded(hex(0xdff0f7), 0.2, 0.05, 1.8);
  // Three blades a third of a turn apart, each centred 10 from the hub.
  for (int k = 0; k < 3; ++k) {
    const double a = k * 2 * M_PI / 3;
    p.ellipse(cx + std::cos(a) * 10, base - 60 + std::sin(a) * 10, 9, 6);
    p.fill(pal::sky, 0.85);
  }
  // The guard's eight wires go over the blades and stop at 21, just inside the head's radius of
  // 22. The hub comes last and covers the point where they cross.
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4;
    p.line(cx, base - 60, cx + std::cos(a) * 21, base - 60 + std::sin(a) * 21, pal::steelDark, 0.8,
           0.6);
  }
  p.circle(cx, base - 60, 4);
  p.fillOutlined(pal::sky.darker(0.2), 1.2);
}

void drawLantern(Painter& p, double w, double h) {
  // A red paper lantern that lights the room up a little more.
  const double cx = w / 2;
  p.line(cx, 0, cx, 10, pal::ink, 1.5);
  p.roundRect(cx - 12, 8, 24, 6, 2);
  p.fillOutlined(pal::ink, 1.2);
  p.ellipse(cx, h / 2 + 4, w / 2 - 6, h / 2 - 18);
  p.radialGradient(cx - 5, h / 2, w / 2, hex(0xff8a6a), 1, pal::noren, 1);
  // Filling with preserve keeps the ellipse as the current path, so the stroke after it can
  // outline the same shape. A plain cairo_fill would clear the path.
  cairo_fill_preserve(p.cr());
  p.stroke(pal::outline, 2);
  // Five ribs 9 apart, shorter toward the top and bottom: at w = 50 the half widths are 19 in the
  // middle, then about 17.9 and 14.2. Dividing by 9.0 matters, since whole-number division would
  // give 0 and make the ribs equally long.
  for (int k = -2; k <= 2; ++k) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), cx - (w / 2 - 6) * std::sqrt(1 - k * k / 9.0), h / 2 + 4 + k * 9);
    cairo_line_to(p.cr(), cx + (w / 2 - 6) * std::sqrt(1 - k * k / 9.0), h / 2 + 4 + k * 9);
    p.stroke(pal::norenDark, 1, 0.6);
  }
  p.text("食", cx, h / 2 + 12, 20, pal::cream, true, 0, 2, pal::norenDark);
  p.roundRect(cx - 12, h - 14, 24, 6, 2);
  p.fillOutlined(pal::ink, 1.2);
}

void drawRadio(Painter& p, double w, double h) {
  const double cx = w / 2, base = h - 4;
  p.roundRect(cx - 28, base - 34, 56, 34, 8);
  p.fillShaded(hex(0xc98b4a), 0.2, 0.15, 2);
  p.roundRect(cx - 22, base - 28, 26, 22, 5);
  p.fillShaded(pal::cream, 0.1, 0.1, 1.4);
  // Four speaker slots, at base - 24, - 20, - 16 and - 12; the bound leaves out base - 8.
  for (double y = base - 24; y < base - 8; y += 4) p.line(cx - 19, y, cx + 1, y, pal::woodDark, 1);
  p.circle(cx + 15, base - 22, 5);
  p.fillOutlined(pal::woodDeep, 1.2);
  p.circle(cx + 15, base - 10, 3);
  p.fillOutlined(pal::woodDeep, 1.2);
  // The aerial nearly fills the texture: at 64 by 56 its tip is at (62, 2), so a longer one needs
  // a larger size in pieces().
  p.line(cx + 20, base - 34, cx + 30, base - 50, pal::steelDark, 1.5);
}

}  // namespace artgen::scenery
