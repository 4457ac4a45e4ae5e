/*
 * Paints the equipment of the diner and the old fixtures it replaces, and registers them in the
 * catalogue. The table in pieces() drives most of it: a row with a purpose gets a picture of its
 * own, and every row gets a round icon made by running the same drawing routine under a scaled
 * transform. A row's position is its equipment number, so order matters. The drawing routines
 * share one pattern: they measure up from a base line near the bottom edge and paint from back to
 * front.
 */
#include "EquipmentArt.h"

#include <cmath>

#include "SceneryParts.h"

namespace artgen {
namespace {

using DrawFn = void (*)(Painter&, double, double);

// A single flower in a slim vase, on the window table.
void drawVase(Painter& p, double w, double h) {
  // The base line stays 4 units above the bottom edge, which leaves room for the lower half of the
  // shadow.
  const double cx = w / 2, base = h - 4;
  p.softShadow(cx, base, 9, 3);
  // The stem starts at base - 22, inside the vase whose mouth is at base - 24. As the vase is
  // drawn later, it hides the cut end.
  p.line(cx, base - 22, cx - 3, base - 42, hex(0x4d7a3c), 2);
  p.ellipse(cx - 7, base - 34, 5, 2.5);
  p.fill(pal::green);
  for (int k = 0; k < 5; ++k) {
    // Five petals stand at steps of 72 degrees, 5 units from the flower's centre. The gold dot
    // must come after them to cover the place where they meet.
    const double a = k * 2 * M_PI / 5;
    p.circle(cx - 3 + std::cos(a) * 5, base - 46 + std::sin(a) * 5, 4);
    p.fillOutlined(pal::pink, 1.2);
  }
  p.circle(cx - 3, base - 46, 2.5);
  p.fill(pal::gold);
  p.polygon({cx - 4, base - 24, cx + 4, base - 24, cx + 7, base - 8, cx + 5, base, cx - 5, base,
             cx - 7, base - 8});
  p.fillShaded(hex(0x4f86b8), 0.25, 0.15, 1.6);
  p.gloss(cx - 2, base - 12, 1.5, 5, 0.5);
}

// A folded paper menu in a wooden holder, on the wall table.
void drawMenuStand(Painter& p, double w, double h) {
  const double cx = w / 2, base = h - 4;
  p.softShadow(cx, base, 14, 3);
  p.polygon({cx - 13, base - 36, cx + 13, base - 36, cx + 15, base - 6, cx - 15, base - 6});
  p.fillShaded(pal::paper, 0.05, 0.1, 1.6);
  p.text("お品書き", cx, base - 25, 6.5, pal::ink, true);
  p.line(cx - 9, base - 18, cx + 9, base - 18, pal::red, 1.2);
  p.line(cx - 9, base - 13, cx + 6, base - 13, pal::ink, 0.8, 0.6);
  // The holder begins at base - 8 and the card ends at base - 6, so the wood, drawn last, covers
  // the card's foot and it appears to stand in a slot.
  p.roundRect(cx - 17, base - 8, 34, 8, 2);
  p.fillShaded(pal::woodDark, 0.2, 0.1, 1.6);
}

// A clay teapot with two cups, on the low table of the small tatami.
void drawTeaSet(Painter& p, double w, double h) {
  const double cx = w / 2, base = h - 5;
  p.softShadow(cx, base, 26, 5);
  p.ellipse(cx - 8, base - 14, 14, 11);
  p.fillShaded(hex(0x9b5a3a), 0.25, 0.15, 1.8);
  p.polygon({cx + 4, base - 18, cx + 16, base - 24, cx + 17, base - 21, cx + 6, base - 12});
  p.fillOutlined(hex(0x9b5a3a), 1.4);
  p.ellipse(cx - 8, base - 25, 7, 2.5);
  p.fillOutlined(hex(0x7f4630), 1.2);
  p.circle(cx - 8, base - 28, 2.2);
  p.fillOutlined(hex(0x7f4630), 1);
  // The cups are 10 wide and 10 apart, so their rims just touch. The nearer one lies below the
  // spout, whose tip is at cx + 17.
  for (double x : {cx + 14.0, cx + 24.0}) {
    p.polygon({x - 5, base - 12, x + 5, base - 12, x + 4, base, x - 4, base});
    p.fillShaded(pal::cream, 0.05, 0.15, 1.4);
    p.line(x - 4, base - 8, x + 4, base - 8, pal::green, 1.2);
  }
}

// A sake flask and two cups, on the low table of the back tatami.
void drawSakeSet(Painter& p, double w, double h) {
  const double cx = w / 2, base = h - 5;
  p.softShadow(cx, base, 22, 5);
  p.polygon({cx - 14, base - 34, cx - 8, base - 34, cx - 6, base - 26, cx - 2, base - 12, cx - 4,
             base, cx - 18, base, cx - 20, base - 12, cx - 16, base - 26});
  p.fillShaded(pal::white, 0.05, 0.15, 1.6);
  p.line(cx - 19, base - 14, cx - 3, base - 14, pal::indigo, 2);
  for (double x : {cx + 8.0, cx + 20.0}) {
    p.polygon({x - 5, base - 8, x + 5, base - 8, x + 3, base, x - 3, base});
    p.fillShaded(pal::white, 0.05, 0.15, 1.2);
    p.ellipse(x, base - 8, 5, 1.5);
    p.fill(pal::indigo, 0.8);
  }
}

// The ticket machine by the entrance: a row of dish buttons over the coin slot.
void drawTicketMachine(Painter& p, double w, double h) {
  // All parts hang from the cabinet's corner and size. At 72 by 116 the cabinet is 60 wide and 102
  // high, but the rows of buttons and the slots keep fixed heights, so a much shorter canvas would
  // push them into the tray at the bottom.
  const double x = 6, top = 8, bw = w - 12, bh = h - 14;
  p.softShadow(w / 2, h - 4, bw / 2, 4);
  p.roundRect(x, top, bw, bh, 6);
  p.fillShaded(hex(0xd9d2c0), 0.2, 0.15, 2.2);
  p.roundRect(x + 6, top + 6, bw - 12, 16, 3);
  p.fillShaded(pal::red, 0.2, 0.1, 1.4);
  p.text("食券", w / 2, top + 18, 11, pal::white, true);
  Rng rng("ticket");
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // Three columns share the width left after a margin of 8 on each side: with bw = 60 the step
      // is about 14.7 and a button is 3 less, about 11.7. Rows are 14 apart and 11 high, which
      // gives the same gap of 3 downwards.
      const double bx = x + 8 + col * (bw - 16) / 3, by = top + 28 + row * 14;
      p.roundRect(bx, by, (bw - 16) / 3 - 3, 11, 2);
      p.fillOutlined(row == 0 ? pal::gold : hex(0xf4ead2), 1);
      p.line(bx + 3, by + 5.5, bx + (bw - 16) / 3 - 6, by + 5.5, pal::ink, 1, 0.4);
    }
  p.roundRect(x + 10, top + 76, 14, 6, 2);
  p.fill(pal::ink);
  p.roundRect(x + bw - 30, top + 72, 20, 12, 3);
  p.fillOutlined(pal::steelDark, 1.2);
  p.roundRect(x + 8, top + bh - 18, bw - 16, 10, 2);
  p.fillShaded(hex(0x3e3f44), 0.2, 0.1, 1.2);
}

// Before the ticket machine: a bundle of handwritten order slips on a nail.
void drawOrderSlips(Painter& p, double w, double h) {
  const double cx = w / 2;
  p.circle(cx, 5, 2.5);
  p.fill(pal::steelDark);
  // Counting down draws the rearmost slip first, so the front one lands on top. Each slip behind
  // is shifted by 2 both ways and is slightly darker, which keeps its edge visible.
  for (int k = 2; k >= 0; --k) {
    p.roundRect(cx - 14 + k * 2, 10 + k * 2, 28, h - 18, 2);
    p.fillOutlined(k == 0 ? pal::paper : pal::paper.darker(0.08), 1.4);
  }
  p.text("伝票", cx, 26, 8, pal::red, true);
  for (int line = 0; line < 4; ++line)
    p.line(cx - 9, 34 + line * 6, cx + 8, 34 + line * 6, pal::ink, 0.9, 0.5);
}

// Before the new range: the kettle on the old ring, the charcoal brazier and the rice pot.
void drawKettle(Painter& p, double w, double h) {
  const double cx = w / 2, base = h - 4;
  p.ellipse(cx, base - 14, 17, 13);
  p.fillShaded(pal::steel, 0.3, 0.15, 1.8);
  p.gloss(cx - 7, base - 19, 4, 3, 0.5);
  p.polygon({cx + 12, base - 16, cx + 24, base - 26, cx + 25, base - 23, cx + 14, base - 9});
  p.fillOutlined(pal::steel, 1.4);
  p.ellipse(cx, base - 26, 6, 2);
  p.fillOutlined(pal::steelDark, 1.2);
  // The handle is stroked without a fill, so whatever is behind the kettle shows through the loop.
  p.ellipse(cx, base - 30, 13, 10);
  p.stroke(pal::ink, 2.2);
}

void drawBrazier(Painter& p, double w, double h) {
  const double cx = w / 2, base = h - 4;
  p.softShadow(cx, base, 18, 4);
  p.polygon({cx - 16, base - 26, cx + 16, base - 26, cx + 13, base, cx - 13, base});
  p.fillShaded(hex(0xc98c52), 0.2, 0.2, 1.8);
  p.roundRect(cx - 6, base - 14, 12, 8, 2);
  p.fill(hex(0x3a2a20));
  // The mouth's half width of 16 equals that of the body's top edge, so the ellipse closes the
  // body neatly. The coals come afterwards in order to lie in it.
  p.ellipse(cx, base - 26, 16, 4);
  p.fillOutlined(hex(0x5a3a26), 1.4);
  for (int k = -1; k <= 1; ++k) {
    p.circle(cx + k * 6, base - 27, 3);
    p.fill(k == 0 ? pal::red : hex(0xe0662c));
  }
}

void drawRicePot(Painter& p, double w, double h) {
  const double cx = w / 2, base = h - 4;
  p.ellipse(cx, base - 12, 18, 12);
  p.fillShaded(hex(0x4a4440), 0.25, 0.1, 1.8);
  // Stacked from the bottom up: the rim is wider than the body, 24 against 18, and the lid and
  // knob each overlap the part below by a few units so no gap shows.
  p.ellipse(cx, base - 16, 24, 5);
  p.fillOutlined(hex(0x5c5550), 1.6);
  p.ellipse(cx, base - 24, 16, 5);
  p.fillShaded(pal::wood, 0.2, 0.1, 1.6);
  p.roundRect(cx - 5, base - 33, 10, 6, 2);
  p.fillOutlined(pal::woodDark, 1.2);
}

// One drawable piece. Width and height are the natural size the routine is written for; an empty
// purpose means that addEquipment makes no separate picture of it, only an icon.
struct Picture {
  std::string name;
  int width, height;
  std::string purpose;
  DrawFn draw;
};

// The picture of each piece in the diner, by equipment number (scenery draws the big ones).
const std::vector<Picture>& pieces() {
  static const std::vector<Picture> list = {
      {"BG/equip_vase", 36, 60, "equipment 0: flower vase on the window table", drawVase},
      {"BG/equip_menustand", 40, 44, "equipment 1: menu holder on the wall table", drawMenuStand},
      {"BG/equip_stove", 96, 110, "", scenery::drawNewStove},
      {"BG/counter_table_1", 136, 70, "",
       [](Painter& p, double w, double h) { scenery::drawStand(p, w, h, 1); }},
      {"BG/equip_teaset", 64, 40, "equipment 4: tea set on the small tatami's table", drawTeaSet},
      {"BG/counter_table_2", 136, 70, "",
       [](Painter& p, double w, double h) { scenery::drawStand(p, w, h, 2); }},
      {"BG/equip_sakeset", 56, 44, "equipment 6: sake set on the back tatami's table", drawSakeSet},
      {"BG/equip_ticket", 72, 116, "equipment 7: ticket machine by the entrance",
       drawTicketMachine},
      {"BG/equip_fan", 56, 90, "", scenery::drawFan},
      {"BG/equip_fridge", 64, 120, "", scenery::drawFridge},
      {"BG/equip_lantern", 50, 72, "", scenery::drawLantern},
      {"BG/equip_tv", 84, 110, "", scenery::drawTelevision},
      {"BG/equip_radio", 64, 56, "", scenery::drawRadio},
  };
  return list;
}

// A row's picture: the piece on a round paper backdrop, scaled to fit.
void drawIcon(Painter& p, const Picture& piece, double size) {
  p.circle(size / 2, size / 2, size / 2 - 4);
  p.radialGradient(size / 2, size / 2 - 8, size / 2, pal::cream, 1, pal::paper.darker(0.08), 1);
  // Filling with the path preserved lets the same circle carry the wooden rim drawn next.
  cairo_fill_preserve(p.cr());
  p.stroke(pal::woodDark, 2.5);
  // The longer side decides the scale, so proportions are kept and 11 units stay free at each end.
  // The ticket machine, 72 by 116 on an icon of 104, gets 82 / 116, about 0.71, and becomes
  // roughly 51 by 82. Small pieces are enlarged: the vase gets about 1.37.
  const double fit = (size - 22) / std::max(piece.width, piece.height);
  Painter::Scope scope(p);
  cairo_translate(p.cr(), (size - piece.width * fit) / 2, (size - piece.height * fit) / 2);
  cairo_scale(p.cr(), fit, fit);
  // The routine still receives its natural size, because the transform does the scaling. Line
  // widths and fixed offsets shrink or grow along with the shapes.
  piece.draw(p, piece.width, piece.height);
}

// The built mark: the red rim of a seal stamped over a row; the row writes the word in it.
void drawDoneStamp(Painter& p, double w, double h) {
  Painter::Scope scope(p);
  // With the origin moved to the centre, the stamp tilts about its middle, by 0.2 radians or
  // roughly 11 degrees. The two frames are inset by 6 and 12, giving a thick rim with a thin one
  // inside it.
  cairo_translate(p.cr(), w / 2, h / 2);
  cairo_rotate(p.cr(), -0.2);
  p.roundRect(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 10);
  p.stroke(pal::red, 4, 0.9);
  p.roundRect(-w / 2 + 12, -h / 2 + 12, w - 24, h - 24, 6);
  p.stroke(pal::red, 1.5, 0.9);
}

}  // namespace

void addEquipment(Catalog& out) {
  // Being a compile-time constant passed by value, this can be used inside the icon closure
  // without being captured.
  constexpr int kIcon = 104;
  const std::vector<Picture>& list = pieces();
  for (const Picture& piece : list) {
    if (piece.purpose.empty()) continue;  // drawn with the rest of the diner
    DrawFn draw = piece.draw;
    const int w = piece.width, h = piece.height;
    out.push_back({piece.name, w, h, piece.purpose, [draw, w, h](Painter& p) { draw(p, w, h); }});
  }
  // This list is gone when the function returns, while the catalogue's closures live on. They
  // therefore capture the function pointer and sizes by value and hold no reference to a row.
  const std::vector<Picture> fixtures = {
      {"BG/fixture_kettle", 56, 44, "fixture the new range replaces: kettle on the old ring",
       drawKettle},
      {"BG/fixture_brazier", 40, 36, "fixture the new range replaces: charcoal brazier",
       drawBrazier},
      {"BG/fixture_ricepot", 52, 40, "fixture the new range replaces: iron rice pot", drawRicePot},
      {"BG/fixture_slips", 40, 64, "fixture the ticket machine replaces: order slips on a nail",
       drawOrderSlips},
  };
  for (const Picture& f : fixtures) {
    DrawFn draw = f.draw;
    const int w = f.width, h = f.height;
    out.push_back({f.name, w, h, f.purpose, [draw, w, h](Painter& p) { draw(p, w, h); }});
  }
  // Runs over the complete list, including the pieces skipped above, so that each equipment number
  // has an icon.
  for (size_t id = 0; id < list.size(); ++id) {
    // A full copy goes into the closure, since drawIcon needs the size as well as the routine.
    const Picture piece = list[id];
    out.push_back({"BUILD/icon" + twoDigits(static_cast<int>(id)), kIcon, kIcon,
                   "equipment window: picture of piece " + std::to_string(id),
                   [piece](Painter& p) { drawIcon(p, piece, kIcon); }});
  }
  out.push_back({"UI/build_done", 140, 64, "equipment window: the rim of the built stamp",
                 [](Painter& p) { drawDoneStamp(p, 140, 64); }});
}

}  // namespace artgen
