/*
 * Draws the doors, counter, tables, seats and display stands, each into its own small texture.
 * Most routines get a RoomPen from penAt, describe the piece in room units around a local origin,
 * and let the pen turn those into texture pixels for the Painter. The counter uses real room
 * coordinates instead, and the stool works in plain pixels. Later shapes cover earlier ones, so
 * each piece is built from back to front and from the floor up.
 */
#include <cmath>

#include "Projection.h"
#include "SceneryParts.h"

// Pieces that stand in the room: they share the room's slant, so each is drawn through a
// RoomPen centred on the sprite's own floor point.
namespace artgen::scenery {

namespace {
// The room point (a, b, lift) lands in the middle of the texture. Callers pass 0, 0 and a lift of
// about half the piece's height, and pieces() has to place the sprite by the same lift or it will
// float or sink in the scene.
RoomPen penAt(Painter& p, double w, double h, double a, double b, double lift) {
  return RoomPen(p, layout::floorToCanvas(a, b, lift), w, h);
}
}  // namespace

void drawDoor(Painter& p, double w, double h, bool left) {
  const double half = layout::kDoorPanel / 2, H = layout::kDoorHeight;
  // The panel is centred at half its height, the lift pieces() gives for both doors; b runs from
  // -half to half along the wall.
  RoomPen pen = penAt(p, w, h, 0, 0, H / 2);
  pen.rightWallRect(0, -half, half, 0, H);
  p.fillShaded(pal::woodDark, 0.1, 0.1, 2.2);
  // Frosted glass in a fine lattice over a wooden kick panel.
  pen.rightWallRect(0, -half + 5, half - 5, 34, H - 6);
  p.fillShaded(hex(0xdceef2), 0.2, 0.0, 1.4);
  for (double b = -half + 5; b < half - 5; b += 10.75) {
    const auto q0 = pen.at(0, b, 34), q1 = pen.at(0, b, H - 6);
    p.line(q0.x, q0.y, q1.x, q1.y, pal::woodDark, 1.4);
  }
  // Crossbars start at the foot of the glass, 34 up, and repeat every 23 as long as they stay
  // within its top edge.
  for (double hh = 34; hh <= H - 6; hh += 23) {
    const auto q0 = pen.at(0, -half + 5, hh), q1 = pen.at(0, half - 5, hh);
    p.line(q0.x, q0.y, q1.x, q1.y, pal::woodDark, 1.4);
  }
  pen.rightWallRect(0, -half + 5, half - 5, 6, 28);
  p.fillShaded(pal::wood, 0.15, 0.1, 1.4);
  // Recessed pull on the edge that meets the other panel.
  const auto pull = pen.at(0, left ? half - 9 : -half + 9, 62);
  p.roundRect(pull.x - 2.5, pull.y - 8, 5, 16, 2.5);
  p.fillOutlined(pal::woodDeep, 1.2);
  if (!left) {
    // The little "open for business" sign hangs on side B.
    const auto sign = pen.at(0, 0, 100);
    p.line(sign.x - 8, sign.y - 14, sign.x, sign.y - 22, pal::ink, 1);
    p.line(sign.x + 8, sign.y - 14, sign.x, sign.y - 22, pal::ink, 1);
    p.roundRect(sign.x - 11, sign.y - 14, 22, 30, 3);
    p.fillOutlined(pal::cream, 1.4);
    p.text("商", sign.x, sign.y - 1, 10, pal::noren, true);
    p.text("い", sign.x, sign.y + 8, 7, pal::ink, true);
    p.text("中", sign.x, sign.y + 15.5, 7, pal::ink, true);
  }
}

void drawCounter(Painter& p, double w, double h) {
  // This centre repeats the BG/BG_03 position in pieces(). With it the pen takes real room
  // coordinates, so the counter follows the layout constants below.
  RoomPen pen(p, {-108, 229}, w, h);
  const double a0 = layout::kCounterStart, a1 = layout::kCounterEnd, b0 = layout::kCounterBack,
               b1 = layout::kCounterFront, H = layout::kCounterHeight;
  // A fixed seed gives the boards the same tints on every run. Each board draws one number, so an
  // extra call before or inside the loop would recolour those after it.
  Rng rng("BG/BG_03");
  // Front face: vertical boards, a darker kick rail at the floor.
  for (double a = a0; a < a1; a += 16) {
    pen.quad(pen.at(a, b1, 0), pen.at(a + 16, b1, 0), pen.at(a + 16, b1, H - 6),
             pen.at(a, b1, H - 6));
    p.fillOutlined(pal::wood.mix(pal::woodLight, rng.range(0, 0.4)), 0.8);
  }
  pen.quad(pen.at(a0, b1, 0), pen.at(a1, b1, 0), pen.at(a1, b1, 8), pen.at(a0, b1, 8));
  p.fillOutlined(pal::woodDeep, 1.2);
  // Side face at the entrance end.
  pen.quad(pen.at(a0, b0, 0), pen.at(a0, b1, 0), pen.at(a0, b1, H), pen.at(a0, b0, H));
  p.fillOutlined(pal::woodDark, 1.6);
  // Thick top board with a lighter edge.
  pen.floorRect(a0 - 4, b0 - 4, a1, b1 + 4, H);
  p.fillShaded(pal::woodPale, 0.15, 0.1, 2);
  // The edge hangs 6 down from the top, just where the front boards end, and stands 4 out from
  // them like the board above.
  pen.quad(pen.at(a0 - 4, b1 + 4, H), pen.at(a1, b1 + 4, H), pen.at(a1, b1 + 4, H - 6),
           pen.at(a0 - 4, b1 + 4, H - 6));
  p.fillOutlined(pal::woodLight, 1.6);
  // Six grain strokes, each 40 long and 70 apart: the first starts 20 from the counter's start,
  // the last runs from 370 to 410.
  for (int k = 0; k < 6; ++k) {
    const double a = a0 + 20 + k * 70;
    const auto q0 = pen.at(a, b0, H), q1 = pen.at(a + 40, b0 + 2, H);
    p.line(q0.x, q0.y + 5, q1.x, q1.y + 5, pal::woodLight, 1, 0.5);
  }
}

void drawTable(Painter& p, double w, double h) {
  const double s = 42, H = layout::kTableHeight;
  RoomPen pen = penAt(p, w, h, 0, 0, H / 2);
  const auto shadow = pen.at(0, 0, 0);
  p.softShadow(shadow.x, shadow.y, 70, 22, 0.3);
  // Three legs, at (-34, 34), (34, -34) and (34, 34). The fourth corner is the one nearest the
  // back walls, behind the others, and gets none. The legs reach 1 into the top, which is drawn
  // over them, so no gap shows.
  for (auto [a, b] : {std::pair{-s + 8, s - 8}, {s - 8, -s + 8}, {s - 8, s - 8}}) {
    pen.box(a - 3, b - 3, a + 3, b + 3, 0, H - 5, pal::woodDark);
  }
  pen.box(-s, -s, s, s, H - 6, H, pal::wood);
  pen.floorRect(-s + 6, -s + 6, s - 6, s - 6, H);
  p.fillShaded(pal::woodLight, 0.25, 0.05, 1.0);
  // A condiment tray in the middle: soy sauce and a toothpick pot.
  const auto c = pen.at(0, 0, H);
  // Both pots have their lower edge at c.y, the middle of the table top, so they appear to stand
  // on it.
  p.roundRect(c.x - 9, c.y - 14, 7, 14, 3);
  p.fillShaded(hex(0x6b3a26), 0.2, 0.1, 1.4);
  p.roundRect(c.x + 2, c.y - 10, 7, 10, 2);
  p.fillShaded(pal::cream, 0.1, 0.1, 1.4);
}

void drawLowTable(Painter& p, double w, double h) {
  const double H = 16;
  RoomPen pen = penAt(p, w, h, 0, 0, H / 2);
  const auto c = pen.at(0, 0, H), f = pen.at(0, 0, 0);
  p.softShadow(f.x, f.y, 60, 20, 0.3);
  for (int side : {-1, 1}) {
    p.roundRect(c.x + side * 38 - 3, c.y, 6, H + 6, 2);
    p.fillOutlined(pal::woodDeep, 1.4);
  }
  // The same ellipse 4 pixels lower and darker goes first; what the top leaves uncovered becomes
  // the table's rim.
  p.ellipse(c.x, c.y + 4, 62, 23);
  p.fillOutlined(pal::woodDark, 2);
  p.ellipse(c.x, c.y, 62, 23);
  p.fillShaded(pal::wood, 0.3, 0.05, 2);
  p.ellipse(c.x, c.y, 50, 17);
  p.stroke(pal::woodLight, 1.2, 0.6);
}

// Seat and floor lie half a stool height above and below the texture's middle, which is why
// pieces() lifts the sprite by kStoolHeight / 2.
void drawStool(Painter& p, double w, double h) {
  const double H = layout::kStoolHeight;
  const double cx = w / 2, top = h / 2 - H / 2, floorY = h / 2 + H / 2;
  p.softShadow(cx, floorY, 17, 5, 0.3);
  for (int side : {-1, 1})
    p.line(cx + side * 9, top + 3, cx + side * 13, floorY, pal::steelDark, 3);
  p.line(cx, top + 3, cx, floorY, pal::steelDark, 3);
  p.ellipse(cx, top + 3, 15, 6);
  p.fillOutlined(hex(0xa8322c), 1.6);
  p.ellipse(cx, top, 15, 6);
  p.fillShaded(pal::red, 0.3, 0.05, 1.6);
}

void drawCushion(Painter& p, double w, double h) {
  // The lift of 4 is the one pieces() adds to the height of a tatami seat.
  RoomPen pen = penAt(p, w, h, 0, 0, 4);
  pen.box(-20, -20, 20, 20, 0, 7, hex(0x8a4a8c));
  const auto c = pen.at(0, 0, 7);
  p.circle(c.x, c.y, 2.5);
  p.fill(pal::gold);
}

void drawStand(Painter& p, double w, double h, int number) {
  // A two-step wooden stand with a cloth runner: the cooked dishes sit on it.
  RoomPen pen = penAt(p, w, h, 0, 0, 7);
  const double half = 52;
  // The number chooses only the colours of wood and cloth; both stands have the same shape.
  const Rgb wood = number == 1 ? pal::woodDark : hex(0x8a5a38);
  // The offsets differ because a is the left side of a foot 4 wide: the feet span -46 to -42 and
  // 42 to 46, which is symmetric. They end at 10, where the board begins.
  for (double a : {-half + 6, half - 10}) pen.box(a, -11, a + 4, 11, 0, 10, wood.darker(0.2));
  pen.box(-half, -13, half, 13, 10, 14, wood);
  pen.floorRect(-half + 6, -7, half - 6, 7, 14);
  p.fillShaded(number == 1 ? pal::indigo : pal::noren, 0.25, 0.1, 1.2);
  const auto a0 = pen.at(-half + 6, 0, 14), a1 = pen.at(half - 6, 0, 14);
  p.line(a0.x, a0.y, a1.x, a1.y, pal::cream, 1.2, 0.8);
}

}  // namespace artgen::scenery
