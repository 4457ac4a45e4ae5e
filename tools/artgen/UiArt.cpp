/*
 * Registers the main screen's widgets and holds the code that paints them. addInterface only
 * stores a name, a size, a purpose and a callable for each; painting happens later, when a
 * callable is handed a Painter. Shapes are laid from back to front, so the order of calls inside a
 * drawing function decides what stays visible. Widgets with two states share one function, and
 * small lambdas fix the flag or colour. Coordinates are plain numbers that fit the size registered
 * for the texture, so the two must change together.
 */
#include <cmath>

#include "Sections.h"
#include "UiKit.h"

// The main screen's interface: top bar, menu bar and icons, windows, buttons, tabs, rows,
// gauges, toggles and the cooking clock. Frames are drawn so that the game can 9-slice them:
// corners stay inside the border given in each purpose text.
namespace artgen {

namespace {

using ui::pill;

// The strings and the callable come in by value and are moved into the entry, so a temporary such
// as base + "_normal" is not copied again.
void add(Catalog& out, std::string name, int w, int h, std::string purpose,
         std::function<void(Painter&)> draw) {
  out.push_back({std::move(name), w, h, std::move(purpose), std::move(draw)});
}

void topBar(Painter& p) {
  Rng rng("UI/topbar");
  p.woodPlanks(0, 0, 640, 112, 28, pal::woodDark, rng, false);
  // Starting at -10 with a width of 660 pushes the rounded ends outside the 640 px texture, so the
  // strip runs straight from edge to edge.
  p.roundRect(-10, 104, 660, 12, 4);
  p.fillShaded(pal::woodDeep, 0.1, 0.1, 2);
  // Inset fields: money, shop level, cook points with gauge and time, day with countdown.
  ui::paperPlate(p, 12, 12, 232, 42, 20);
  ui::paperPlate(p, 256, 12, 120, 42, 20);
  ui::paperPlate(p, 388, 12, 240, 42, 20);
  ui::paperPlate(p, 12, 62, 300, 38, 18);
  ui::paperPlate(p, 324, 62, 304, 38, 18);
  // The slot for the cook point gauge. Its span, 70..240 by 71..91, is quoted in the purpose text
  // in addInterface, so change both together.
  p.roundRect(70, 71, 170, 20, 10);
  p.fill(pal::woodDeep, 0.25);
}

void menuBar(Painter& p) {
  Rng rng("UI/menubar");
  p.roundRect(-10, 0, 660, 16, 4);
  p.fillShaded(pal::woodDeep, 0.1, 0.1, 2);
  p.woodPlanks(0, 12, 640, 128, 32, pal::woodDark, rng, false);
  // The noren's hem runs along the top of the bar.
  for (int k = 0; k < 8; ++k) {
    // Cloths of 76 px at a pitch of 80 leave 4 px gaps: the second spans 82..158 and the eighth
    // ends at 638.
    p.roundRect(k * 80 + 2, 12, 76, 18, 4);
    p.fillShaded(pal::noren, 0.15, 0.1, 1.5);
  }
}

// A square tile with a picture: the four menu icons share it.
void iconTile(Painter& p, const Rgb& c) {
  // The shadow goes first, shifted 2 px right and 6 px down. The tile itself spans 6..110 by
  // 6..106, so its middle is (58, 56) rather than (60, 60); pictures on it are placed around x 58.
  p.roundRect(8, 12, 104, 100, 24);
  p.fill(pal::shadow, 0.35);
  p.roundRect(6, 6, 104, 100, 24);
  p.fillShaded(c, 0.35, 0.1, 3);
  p.roundRect(14, 12, 88, 30, 14);
  p.fill(pal::white, 0.25);
}

void foodIcon(Painter& p) {
  iconTile(p, hex(0xf2a65a));
  // The white oval has the same width as the bowl, 28..88. The bowl is painted afterwards with its
  // flat top at y 62, which hides the oval's lower half and leaves a low mound above the rim.
  p.ellipse(58, 62, 30, 9);
  p.fillOutlined(pal::white, 2);
  cairo_new_path(p.cr());
  cairo_move_to(p.cr(), 28, 62);
  cairo_curve_to(p.cr(), 30, 92, 86, 92, 88, 62);
  cairo_close_path(p.cr());
  p.fillShaded(hex(0x3f6fa8), 0.3, 0.1, 2.2);
  for (int k = 0; k < 3; ++k) {
    cairo_new_path(p.cr());
    cairo_move_to(p.cr(), 46 + k * 12, 48);
    cairo_curve_to(p.cr(), 42 + k * 12, 40, 50 + k * 12, 36, 46 + k * 12, 28);
    p.stroke(pal::white, 3, 0.85);
  }
  // Each stick is drawn twice, 5 px dark and then 3 px brown, which leaves a 1 px outline on both
  // sides.
  p.line(76, 34, 96, 74, pal::outline, 5);
  p.line(76, 34, 96, 74, hex(0xc7773e), 3);
  p.line(84, 30, 100, 72, pal::outline, 5);
  p.line(84, 30, 100, 72, hex(0xc7773e), 3);
}

void buildIcon(Painter& p) {
  iconTile(p, hex(0x7fb37a));
  // Hammer over a saw, the carpenter's pair.
  p.polygon({26, 82, 80, 50, 88, 62, 34, 94});
  p.fillShaded(pal::steel, 0.3, 0.1, 2);
  // The teeth follow the blade's lower edge, which runs from (34, 94) to (88, 62): it rises 32
  // over 54, about 0.59, and each tooth steps 4.5 up for 7.5 across, or 0.6.
  for (int k = 0; k < 7; ++k)
    p.line(32 + k * 7.5, 90 - k * 4.5, 35 + k * 7.5, 95 - k * 4.5, pal::steelDark, 1.4);
  p.roundRect(78, 46, 18, 20, 4);
  p.fillShaded(pal::woodDark, 0.2, 0.1, 2);
  Painter::Scope s(p);
  // The hammer is drawn upright around (0, 0). Moving before turning makes (62, 58) the pivot; in
  // the other order the offset would be rotated too. An angle of -0.7 is about 40 degrees
  // anticlockwise, as y grows downwards.
  cairo_translate(p.cr(), 62, 58);
  cairo_rotate(p.cr(), -0.7);
  p.roundRect(-4, -30, 8, 50, 3);
  p.fillShaded(pal::woodLight, 0.2, 0.1, 2);
  p.roundRect(-16, -36, 32, 14, 4);
  p.fillShaded(hex(0x5a5d62), 0.3, 0.1, 2);
}

void bookIcon(Painter& p) {
  iconTile(p, hex(0x8fb0d8));
  p.roundRect(26, 26, 66, 72, 6);
  p.fillShaded(hex(0xc8463d), 0.25, 0.15, 2.5);
  p.roundRect(32, 30, 56, 64, 4);
  p.fillShaded(pal::paper, 0.2, 0.05, 1.6);
  // The spine comes last so that it covers the left edge of the page, which starts at x 32 while
  // the spine reaches 36.
  p.roundRect(26, 26, 10, 72, 4);
  p.fillShaded(hex(0x9c3029), 0.2, 0.1, 2);
  p.heartPath(60, 56, 12);
  p.fillOutlined(pal::pink, 2);
  p.line(44, 80, 80, 80, pal::woodDark, 2, 0.6);
}

void optionIcon(Painter& p) {
  iconTile(p, hex(0xb9a08a));
  p.starPath(58, 58, 32, 8, 0.78);
  p.fillShaded(pal::steel, 0.35, 0.1, 2.5);
  p.circle(58, 58, 14);
  p.fillShaded(pal::woodDeep, 0.2, 0.1, 2);
  p.circle(58, 58, 6);
  p.fill(pal::cream);
}

void windowFrame(Painter& p) { ui::woodPanel(p, 0, 0, 96, 96, 22, 12); }

// Both states are 60 px tall, but the unselected one starts 8 px lower, so its bottom 8 px fall
// outside the 60 px texture and it looks shorter beside the selected tab.
void tab(Painter& p, bool on) {
  const Rgb c = on ? pal::noren : hex(0xc9b08a);
  p.roundRect(2, on ? 0 : 8, 116, 60, 14);
  p.fillShaded(c, 0.3, 0.1, 2.2);
  p.roundRect(10, on ? 6 : 14, 100, 12, 6);
  p.fill(pal::white, on ? 0.35 : 0.2);
}

// The 556 x 112 frame leaves room in the 560 x 120 texture for the shadow, which ends at x 558 and
// y 116.
void row(Painter& p, bool locked) {
  const Rgb c = locked ? hex(0xd6cdc2) : pal::paper;
  p.roundRect(2, 4, 556, 112, 18);
  p.fill(pal::shadow, 0.25);
  p.roundRect(0, 0, 556, 112, 18);
  p.fillShaded(c, 0.3, 0.05, 2.2);
  p.roundRect(10, 10, 104, 92, 12);
  p.fillShaded(locked ? hex(0xbfb5aa) : hex(0xf3e2c4), 0.1, 0.05, 1.2);
}

// The corner radius is half the body height, so the ends are half circles. At height 24 the body
// is 22 and the radius 11, which with the 1 px margin just fits the 12 px ends. The colour c has
// an effect only when fill is true.
void gauge(Painter& p, double w, double h, const Rgb& c, bool fill) {
  p.roundRect(1, 1, w - 2, h - 2, (h - 2) / 2);
  if (fill) {
    p.fillShaded(c, 0.4, 0.15, 1.6);
    p.roundRect(5, 3, w - 10, (h - 2) * 0.3, (h - 2) * 0.15);
    p.fill(pal::white, 0.4);
  } else {
    p.fillShaded(pal::woodDeep, 0.1, 0.1, 2);
  }
}

// Knob and word swap sides about the middle, x 60: the knob sits at 92 or 28 and the word at 40 or
// 80, so they stay on opposite halves.
void toggle(Painter& p, bool on) {
  p.roundRect(2, 6, 116, 48, 24);
  p.fillShaded(on ? pal::green : hex(0xb8aca0), 0.3, 0.1, 2.2);
  p.text(on ? "ON" : "OFF", on ? 40 : 80, 38, 18, pal::white, true, 0, 3,
         on ? pal::green.darker(0.3) : hex(0x8a7e72));
  p.circle(on ? 92 : 28, 30, 20);
  p.fillShaded(pal::cream, 0.4, 0.1, 2.2);
}

void closeButton(Painter& p) {
  p.circle(32, 34, 27);
  p.fill(pal::shadow, 0.35);
  p.circle(32, 31, 27);
  p.fillShaded(pal::noren, 0.3, 0.15, 2.5);
  p.line(22, 21, 42, 41, pal::white, 6);
  p.line(42, 21, 22, 41, pal::white, 6);
}

void cookClock(Painter& p) {
  p.circle(50, 50, 46);
  p.fillShaded(pal::woodDark, 0.2, 0.1, 2.5);
  p.circle(50, 50, 38);
  p.fillShaded(pal::cream, 0.3, 0.05, 2);
  // Every third tick is a quarter mark, 7 px long instead of 3 and twice as thick. Angle 0 points
  // right, so k = 0 is at three o'clock and k = 3 at six.
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    const double r0 = k % 3 ? 32 : 28;
    p.line(50 + std::cos(a) * r0, 50 + std::sin(a) * r0, 50 + std::cos(a) * 35,
           50 + std::sin(a) * 35, pal::woodDark, k % 3 ? 1.5 : 3);
  }
  // A small pot on the dial says what is being timed.
  p.ellipse(50, 66, 12, 4);
  p.fillOutlined(pal::steelDark, 1.4);
  p.roundRect(40, 66, 20, 10, 4);
  p.fillShaded(pal::steel, 0.3, 0.1, 1.4);
}

void cookNeedle(Painter& p) {
  // Points up at rest; the game turns it about the texture centre.
  p.polygon({50, 14, 55, 50, 50, 56, 45, 50});
  // The tip at y 14 is 36 px from the pivot (50, 50), inside the dial's radius of 38, so the
  // needle stays on the face at any angle.
  p.fillShaded(pal::red, 0.2, 0.1, 1.8);
  p.circle(50, 50, 6);
  p.fillOutlined(pal::gold, 1.6);
}

// Both states use the same circle, so the fill lies exactly over the background. The 17 px stroke
// under the 13 px one leaves a 2 px outline on each side, and the outer edge at radius 60.5 still
// fits the 64 px half width.
void ring(Painter& p, bool fill) {
  cairo_new_path(p.cr());
  cairo_arc(p.cr(), 64, 64, 52, 0, 2 * M_PI);
  if (fill) {
    p.stroke(pal::outline, 17);
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), 64, 64, 52, 0, 2 * M_PI);
    p.stroke(hex(0xf06a7a), 13);
  } else {
    p.stroke(pal::outline, 17);
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), 64, 64, 52, 0, 2 * M_PI);
    p.stroke(hex(0xe8dccb), 13);
  }
}

void arrow(Painter& p, bool right) {
  Painter::Scope s(p);
  // Mirrors x to 64 - x, so the tip at 54 lands at 10. Without the shift the flipped arrow would
  // lie at negative x, outside the texture; 64 has to match the registered width.
  if (!right) {
    cairo_translate(p.cr(), 64, 0);
    cairo_scale(p.cr(), -1, 1);
  }
  p.polygon({14, 10, 54, 32, 14, 54, 22, 32});
  p.fillShaded(pal::noren, 0.3, 0.1, 2.5);
}

}  // namespace

void addInterface(Catalog& out) {
  add(out, "UI/topbar", 640, 120,
      "top bar: money, shop level, cook points (gauge at 70..240, 71..91), day and countdown",
      topBar);
  add(out, "UI/menubar", 640, 140, "bottom menu bar behind the four menu icons", menuBar);
  add(out, "UI/menu_food", 120, 120, "menu icon: dish list and cooking", foodIcon);
  add(out, "UI/menu_build", 120, 120, "menu icon: equipment", buildIcon);
  add(out, "UI/menu_book", 120, 120, "menu icon: collection book", bookIcon);
  add(out, "UI/menu_option", 120, 120, "menu icon: options", optionIcon);
  add(out, "UI/icon_money", 48, 48, "money mark of the top bar",
      [](Painter& p) { ui::coin(p, 24, 24, 19, 1); });
  add(out, "UI/icon_level", 48, 48, "shop level mark of the top bar", [](Painter& p) {
    p.starPath(24, 25, 21);
    p.fillShaded(pal::gold, 0.35, 0.1, 2.2);
    p.text("Lv", 24, 31, 13, pal::ink, true);
  });
  add(out, "UI/icon_cookpoint", 48, 48, "cook point mark of the top bar", [](Painter& p) {
    p.ellipse(24, 28, 16, 17);
    p.fillShaded(hex(0xf2803a), 0.3, 0.1, 2.2);
    // The flame's point is a triangle whose base at y 22 lies inside the oval, which begins at y
    // 11, so the two join without a gap.
    p.polygon({24, 4, 34, 22, 14, 22});
    p.fillOutlined(hex(0xf2a03a), 2);
    p.ellipse(24, 32, 7, 8);
    p.fill(hex(0xfad66a));
  });
  add(out, "UI/icon_day", 48, 48, "day-of-week mark of the top bar", [](Painter& p) {
    ui::paperPlate(p, 6, 8, 36, 36, 6);
    p.roundRect(6, 8, 36, 11, 4);
    p.fill(pal::noren);
    p.text("日", 24, 38, 16, pal::ink, true);
  });
  add(out, "UI/window", 96, 96, "window frame, 9-slice with 24 px borders", windowFrame);
  add(out, "UI/window_title", 320, 72, "title ribbon on top of windows",
      [](Painter& p) { ui::ribbon(p, 4, 8, 312, 52, pal::noren); });
  struct ButtonStyle {
    const char* name;
    Rgb c;
  };
  // Each style gives three entries, for example "UI/button_green_pressed". The lambdas capture the
  // colour by value because they run after this loop, when b no longer exists.
  for (const ButtonStyle& b :
       {ButtonStyle{"button", hex(0xe3704a)}, ButtonStyle{"button_green", hex(0x6fa657)}}) {
    const Rgb c = b.c;
    const std::string base = std::string("UI/") + b.name;
    add(out, base + "_normal", 160, 72, "button, normal (9-slice, 30 px ends)",
        [c](Painter& p) { pill(p, 2, 2, 156, 68, c, false, false); });
    add(out, base + "_pressed", 160, 72, "button, pressed",
        [c](Painter& p) { pill(p, 2, 2, 156, 68, c, true, false); });
    add(out, base + "_disabled", 160, 72, "button, disabled",
        [c](Painter& p) { pill(p, 2, 2, 156, 68, c, false, true); });
  }
  add(out, "UI/tab_on", 120, 60, "type tab of the dish list, selected",
      [](Painter& p) { tab(p, true); });
  add(out, "UI/tab_off", 120, 60, "type tab of the dish list, not selected",
      [](Painter& p) { tab(p, false); });
  add(out, "UI/row", 560, 120, "list row (dishes, equipment), 9-slice with 24 px borders",
      [](Painter& p) { row(p, false); });
  add(out, "UI/row_locked", 560, 120, "list row of a locked dish",
      [](Painter& p) { row(p, true); });
  add(out, "UI/gauge_bg", 200, 24, "gauge background, 9-slice with 12 px ends",
      [](Painter& p) { gauge(p, 200, 24, pal::green, false); });
  add(out, "UI/gauge_fill", 200, 24, "gauge fill (cook points), 9-slice with 12 px ends",
      [](Painter& p) { gauge(p, 200, 24, hex(0xf2803a), true); });
  add(out, "UI/gauge_small_bg", 48, 12, "eating and cooking gauge background",
      [](Painter& p) { gauge(p, 48, 12, pal::green, false); });
  // Square ends keep their shape when the bar is stretched sideways, where the half circles of
  // gauge() would be distorted. Centred on the 48 x 12 background, it leaves 3.5 px at the sides
  // and 2.5 px above and below.
  add(out, "UI/gauge_small_fill", 41, 7, "eating and cooking gauge bar (stretched to its width)",
      [](Painter& p) {
        p.rectangle(0, 0, 41, 7);
        p.fill(pal::green.lighter(0.1));
        p.rectangle(0, 0, 41, 2.5);
        p.fill(pal::white, 0.4);
      });
  add(out, "UI/toggle_on", 120, 60, "switch of the options, on",
      [](Painter& p) { toggle(p, true); });
  add(out, "UI/toggle_off", 120, 60, "switch of the options, off",
      [](Painter& p) { toggle(p, false); });
  add(out, "UI/button_close", 64, 64, "close button of windows", closeButton);
  add(out, "UI/new_mark", 56, 32, "new mark on icons, rows and entries", [](Painter& p) {
    p.roundRect(2, 2, 52, 26, 13);
    p.fillShaded(pal::red, 0.3, 0.1, 2);
    p.text("NEW", 28, 21, 15, pal::white, true);
  });
  add(out, "UI/cook_clock", 100, 100, "round gauge of the cooking queue", cookClock);
  add(out, "UI/cook_needle", 100, 100, "needle of the cooking clock, turns about its centre",
      cookNeedle);
  add(out, "UI/stock_plate", 56, 36, "portion count backing of stock slots and mirror items",
      [](Painter& p) { ui::paperPlate(p, 2, 2, 52, 32, 14, pal::ink.lighter(0.15)); });
  add(out, "UI/ring_bg", 128, 128, "satisfaction ring, background",
      [](Painter& p) { ring(p, false); });
  add(out, "UI/ring_fill", 128, 128, "satisfaction ring, radial fill",
      [](Painter& p) { ring(p, true); });
  add(out, "UI/arrow_right", 64, 64, "page arrow, next", [](Painter& p) { arrow(p, true); });
  add(out, "UI/arrow_left", 64, 64, "page arrow, previous", [](Painter& p) { arrow(p, false); });
  add(out, "UI/page_on", 40, 40, "page number button, current", [](Painter& p) {
    p.circle(20, 20, 15);
    p.fillShaded(pal::noren, 0.3, 0.1, 2);
  });
  add(out, "UI/page_off", 40, 40, "page number button, other pages", [](Painter& p) {
    p.circle(20, 20, 15);
    p.fillShaded(hex(0xd8c8b0), 0.3, 0.1, 2);
  });
  add(out, "UI/lock", 48, 48, "lock over equipment that needs another piece first", [](Painter& p) {
    // With y growing downwards, the arc from pi to 2 pi is the upper half of the circle. Its ends
    // stop at y 20, where the body painted later begins and covers them.
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), 24, 20, 10, M_PI, 2 * M_PI);
    p.stroke(pal::outline, 7);
    cairo_new_path(p.cr());
    cairo_arc(p.cr(), 24, 20, 10, M_PI, 2 * M_PI);
    p.stroke(pal::steel, 4);
    p.roundRect(10, 20, 28, 22, 5);
    p.fillShaded(pal::gold, 0.3, 0.1, 2);
    p.circle(24, 30, 3);
    p.fill(pal::outline);
  });
}

}  // namespace artgen
