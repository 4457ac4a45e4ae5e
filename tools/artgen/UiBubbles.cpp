#include <cmath>

#include "Sections.h"
#include "UiKit.h"

// Things that pop up over the diner: order, payment and story bubbles, coins, announcement
// banners and floating messages.
namespace artgen {

namespace {

void add(Catalog& out, std::string name, int w, int h, std::string purpose,
         std::function<void(Painter&)> draw) {
  out.push_back({std::move(name), w, h, std::move(purpose), std::move(draw)});
}

void orderBubble(Painter& p) {
  ui::balloon(p, 6, 4, 84, 72, 40, pal::white);
  p.circle(48, 40, 30);
  p.fill(hex(0xfdf0dc));
}

// A little heap of coins says "the bill" in every language.
void payBubble(Painter& p) {
  ui::balloon(p, 6, 4, 84, 72, 40, hex(0xfff3c4));
  ui::coin(p, 34, 30, 14, 1);
  ui::coin(p, 60, 34, 13, 0.8);
  ui::coin(p, 46, 52, 15, 0.9);
}

// The story bubble waves gently; its dots light up one after another.
void storyBubble(Painter& p, int frame) {
  const double lift = std::sin(frame * M_PI / 2) * 3;
  Painter::Scope s(p);
  cairo_translate(p.cr(), 0, -lift);
  ui::balloon(p, 6, 10, 68, 54, 34, hex(0xffe0e6));
  p.heartPath(22, 22, 7);
  p.fillOutlined(pal::red, 1.4);
  for (int k = 0; k < 3; ++k) {
    p.circle(26 + k * 14, 40, 5);
    p.fill(k <= frame % 4 - 1 || frame == 3 ? pal::noren : hex(0xe8b8c0));
  }
}

void coinFrame(Painter& p, int frame) {
  const double squash = std::cos(frame * M_PI / 6);
  ui::coin(p, 24, 24, 20, squash);
}

// An announcement banner: a plate with a coloured ribbon edge and room for a picture at the
// left (dish or face, 88 x 88 at x 14..102) and one line of text.
// The heading on the ribbon is a translated label of the game.
void banner(Painter& p, const Rgb& c) {
  p.roundRect(4, 14, 352, 92, 20);
  p.fill(pal::shadow, 0.3);
  p.roundRect(2, 10, 352, 90, 20);
  p.fillShaded(pal::paper, 0.3, 0.05, 2.5);
  p.roundRect(2, 10, 112, 90, 20);
  p.fillShaded(c, 0.3, 0.1, 2.5);
  p.circle(58, 55, 40);
  p.fill(pal::white, 0.85);
  ui::ribbon(p, 130, 0, 200, 30, c);
}

void messagePlate(Painter& p, double w, const std::string& text) {
  p.roundRect(2, 4, w - 4, 58, 29);
  p.fill(pal::shadow, 0.35);
  p.roundRect(2, 2, w - 4, 56, 28);
  p.fillShaded(hex(0x4a3528), 0.2, 0.1, 2);
  if (!text.empty()) p.text(text, w / 2, 38, 22, pal::white, true, 0, 3, pal::outline);
}

}  // namespace

void addBubbles(Catalog& out) {
  add(out, "UI/bubble_order", 96, 96, "order bubble; the dish icon goes in the circle (scale 0.4)",
      orderBubble);
  add(out, "UI/bubble_pay", 96, 96, "payment bubble", payBubble);
  for (int f = 0; f < 4; ++f) {
    add(out, "UI/bubble_story" + twoDigits(f + 1), 80, 80,
        "story bubble animation, frame " + std::to_string(f + 1),
        [f](Painter& p) { storyBubble(p, f); });
  }
  for (int f = 0; f < 6; ++f) {
    add(out, "UI/coin" + twoDigits(f + 1), 48, 48,
        "bouncing coin, spin frame " + std::to_string(f + 1), [f](Painter& p) { coinFrame(p, f); });
  }
  struct Banner {
    const char* name;
    Rgb c;
    const char* use;
  };
  for (const Banner& b : {Banner{"levelup", hex(0xf2a03a), "a dish levelled up"},
                          Banner{"food", hex(0x6fa657), "a new dish"},
                          Banner{"event", hex(0xe06a8a), "a story event opened"},
                          Banner{"customer", hex(0x5a8fc8), "a new customer"}}) {
    const Rgb c = b.c;
    add(out, std::string("UI/banner_") + b.name, 360, 110,
        std::string("notice banner: ") + b.use + "; picture at 14..102, text from x 120",
        [c](Painter& p) { banner(p, c); });
  }
  add(out, "UI/banner_build", 480, 80, "banner shown when equipment is built",
      [](Painter& p) { ui::ribbon(p, 6, 10, 468, 60, hex(0x6fa657)); });
  add(out, "UI/banner_story", 480, 100, "banner of a new chapter of the main story",
      [](Painter& p) { ui::ribbon(p, 6, 20, 468, 64, hex(0x7a5fa0)); });
  add(out, "UI/message_plate", 360, 64,
      "floating message plate for any text, 9-slice with 28 px ends",
      [](Painter& p) { messagePlate(p, 360, ""); });
  add(out, "UI/message_nomoney", 360, 64, "floating message: not enough money",
      [](Painter& p) { messagePlate(p, 360, "お金が足りません"); });
  add(out, "UI/message_nolife", 360, 64, "floating message: not enough cook points",
      [](Painter& p) { messagePlate(p, 360, "調理ポイントが足りません"); });
  add(out, "UI/message_nospace", 360, 64, "floating message: no room left in the stock",
      [](Painter& p) { messagePlate(p, 360, "これ以上ストックできません"); });
  add(out, "UI/tutorial_bubble", 420, 160, "speech bubble of the tutorial, tail at the bottom left",
      [](Painter& p) { ui::balloon(p, 4, 4, 412, 136, 80, pal::white); });
  add(out, "UI/tutorial_overlay", 64, 64, "dark overlay of the tutorial (stretched)",
      [](Painter& p) {
        p.rectangle(0, 0, 64, 64);
        p.fill(hex(0x1e120c), 0.55);
      });
}

}  // namespace artgen
