/*
 * Draws the parts of the conversation screen and registers them in the catalog. Balloons and
 * buttons each come from one parameterised helper, wrapped in lambdas that fix side, colour, size
 * and label; the scroll bar pieces are small enough to be drawn inside their lambdas. Nothing is
 * shared between textures, so the order of registration does not affect how one looks.
 */
#include <cmath>

#include "Sections.h"
#include "UiKit.h"

// The conversation screen: backdrop, portrait frames, speech balloons, the speaker's name
// plate and the buttons that skip or close a story.
namespace artgen {

namespace {

void add(Catalog& out, std::string name, int w, int h, std::string purpose,
         std::function<void(Painter&)> draw) {
  out.push_back({std::move(name), w, h, std::move(purpose), std::move(draw)});
}

void backdrop(Painter& p) {
  p.verticalGradient(0, 1136, hex(0xf6e6c8), hex(0xe8cfa4));
  cairo_paint(p.cr());
  // Shoji lattice faintly behind the talk.
  for (double x = 0; x <= 640; x += 80) p.line(x, 0, x, 1136, pal::woodLight, 3, 0.35);
  for (double y = 0; y <= 1136; y += 110) p.line(0, y, 640, y, pal::woodLight, 3, 0.35);
  // The band goes over the lattice at 0.9 opacity, so the lines barely show through. The 8 px
  // ledge then covers its lower edge, lying at 256..264 around y 260.
  p.rectangle(0, 0, 640, 260);
  p.fill(pal::woodDark, 0.9);
  p.rectangle(0, 256, 640, 8);
  p.fill(pal::woodDeep);
}

void portraitFrame(Painter& p) {
  p.circle(100, 100, 94);
  p.fill(pal::shadow, 0.3);
  // Two strokes on the same circle make a rimmed ring: 16 px of outline under 11 px of wood leaves
  // 2.5 px of outline on either side. The path is traced anew for the second stroke.
  cairo_new_path(p.cr());
  cairo_arc(p.cr(), 100, 96, 88, 0, 2 * M_PI);
  p.stroke(pal::outline, 16);
  cairo_new_path(p.cr());
  cairo_arc(p.cr(), 100, 96, 88, 0, 2 * M_PI);
  p.stroke(pal::woodLight, 11);
  for (int k = 0; k < 8; ++k) {
    // Studs sit every 45 degrees on the ring's centre line; k = 2 gives (100, 184), the bottom
    // one.
    const double a = k * M_PI / 4;
    p.circle(100 + std::cos(a) * 88, 96 + std::sin(a) * 88, 3);
    p.fill(pal::gold);
  }
}

// Balloons are 9-sliced by the game (24 px borders); the tail sits at the speaker's side.
void talkBalloon(Painter& p, bool left, const Rgb& c) {
  Painter::Scope s(p);
  if (!left) {
    // Translating first and then flipping maps x to 96 - x, which keeps the mirrored drawing on
    // the canvas: the tail's tip moves from 2 to 94. Flipping alone would put it at negative x.
    cairo_translate(p.cr(), 96, 0);
    cairo_scale(p.cr(), -1, 1);
  }
  p.roundRect(12, 4, 82, 66, 20);
  p.fillShaded(c, 0.3, 0.05, 2.5);
  p.polygon({14, 18, 2, 10, 14, 30});
  p.fillOutlined(c, 2.5);
  // A patch of the plain balloon colour covers the inner side of the tail's closing edge at x 14,
  // so tail and body read as one shape. It must come after both.
  p.rectangle(14, 17, 4, 12);
  p.fill(c);
}

// w and h must equal the registered texture size, since the pill is inset 2 px from them.
// Lettering scales with height, 21.6 px for a 60 px button and 28.8 for 80, and its rim is a
// darker shade of the button.
void labelButton(Painter& p, double w, double h, const Rgb& c, const std::string& label) {
  ui::pill(p, 2, 2, w - 4, h - 4, c, false, false);
  p.text(label, w / 2, h / 2 + 6, h * 0.36, pal::white, true, 0, 3, c.darker(0.35));
}

}  // namespace

void addConversation(Catalog& out) {
  add(out, "UI/talk_bg", 640, 1136,
      "backdrop of the conversation screen (portraits in the dark band)", backdrop);
  add(out, "UI/talk_portrait_frame", 200, 200,
      "frame around a speaker's face (face icon at scale 1.8)", portraitFrame);
  add(out, "UI/talk_balloon_left", 96, 72,
      "grandmother's speech balloon, 9-slice with 24 px borders",
      [](Painter& p) { talkBalloon(p, true, pal::white); });
  add(out, "UI/talk_balloon_right", 96, 72,
      "other speaker's speech balloon, 9-slice with 24 px borders",
      [](Painter& p) { talkBalloon(p, false, hex(0xfff0c8)); });
  add(out, "UI/talk_nameplate", 240, 56, "name plate of the right-hand speaker",
      [](Painter& p) { ui::ribbon(p, 4, 4, 232, 44, hex(0x7a5fa0)); });
  add(out, "UI/talk_skip", 140, 60, "skip button of replayed stories",
      [](Painter& p) { labelButton(p, 140, 60, hex(0x8a7a6a), "スキップ"); });
  add(out, "UI/talk_finish", 240, 80, "closing button of a story",
      [](Painter& p) { labelButton(p, 240, 80, hex(0xe3704a), "おしまい"); });
  add(out, "UI/talk_tanzaku", 240, 80,
      "closing button after a customer's last story: shows the wish strip",
      [](Painter& p) { labelButton(p, 240, 80, hex(0x5a8fc8), "短冊を見る"); });
  add(out, "UI/talk_ending", 240, 80, "closing button after the last main story: starts the ending",
      [](Painter& p) { labelButton(p, 240, 80, hex(0x7a5fa0), "エンディングへ"); });
  // The corner radius is half the 10 px width, giving fully rounded ends; the handle follows the
  // same rule and is 1 px wider on each side.
  add(out, "UI/scroll_bg", 16, 96, "scroll bar track (stretched)", [](Painter& p) {
    p.roundRect(3, 2, 10, 92, 5);
    p.fill(pal::woodDeep, 0.4);
  });
  add(out, "UI/scroll_handle", 16, 48, "scroll bar handle (stretched)", [](Painter& p) {
    p.roundRect(2, 2, 12, 44, 6);
    p.fillShaded(pal::woodLight, 0.3, 0.1, 1.6);
  });
}

}  // namespace artgen
