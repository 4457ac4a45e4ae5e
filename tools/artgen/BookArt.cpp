#include "BookArt.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "Painter.h"
#include "Palette.h"
#include "People.h"
#include "UiKit.h"

// The collection book is an old cloth-bound album kept under the counter: a red-brown cover
// with stitching round cream pages, paper cards for the customers, and the grandmother's own
// story in an indigo album with a photograph of the young couple.
namespace artgen {

namespace {

void add(Catalog& out, std::string name, int w, int h, std::string purpose,
         std::function<void(Painter&)> draw) {
  out.push_back({std::move(name), w, h, std::move(purpose), std::move(draw)});
}

// A cloth cover with stitching round a paper page: a 9-slice frame whose rim is `rim` wide.
void album(Painter& p, double size, double rim, const Rgb& cloth, const Rgb& page) {
  p.roundRect(2, 2, size - 4, size - 4, 22);
  p.fillShaded(cloth, 0.15, 0.2, 3);
  p.roundRect(12, 12, size - 24, size - 24, 16);
  p.stroke(hex(0xf3dcb8), 2, 0.7);
  const double inset = rim - 14;
  p.roundRect(inset, inset, size - 2 * inset, size - 2 * inset, 10);
  p.fillShaded(page, 0.05, 0.08, 2);
}

// A paper card with a thin wooden rim; `tint` colours the paper.
void card(Painter& p, double size, const Rgb& tint) {
  p.roundRect(4, 6, size - 8, size - 8, 18);
  p.fill(pal::shadow, 0.18);
  p.roundRect(2, 2, size - 6, size - 8, 18);
  p.fillShaded(pal::woodLight, 0.2, 0.15, 2.5);
  p.roundRect(9, 9, size - 20, size - 22, 12);
  p.fillShaded(tint, 0.05, 0.06, 1.2);
  // Little corner mounts, as photos are held in an album.
  for (int k = 0; k < 4; ++k) {
    const double x = k % 2 ? size - 22 : 12, y = k / 2 ? size - 25 : 12;
    const bool right = k % 2, bottom = k / 2;
    p.polygon({x + (right ? 10 : 0), y + (bottom ? 10 : 0), x + (right ? 10 : 0),
               y + (bottom ? 0 : 10), x + (right ? 0 : 10), y + (bottom ? 10 : 0)});
    p.fill(pal::woodDark, 0.55);
  }
}

void portraitPlate(Painter& p) {
  p.circle(64, 66, 60);
  p.fill(pal::shadow, 0.15);
  p.circle(64, 63, 60);
  p.fillShaded(pal::woodPale, 0.2, 0.1, 2.5);
  p.circle(64, 63, 52);
  p.radialGradient(64, 50, 60, hex(0xfffaf0), 1, hex(0xf1dfbf), 1);
  cairo_fill_preserve(p.cr());
  p.stroke(pal::woodDark, 1.2, 0.5);
}

// A bust of the grandmother or grandfather for the book's page and the story book.
void bust(Painter& p, const Look& look, Eyes eyes) {
  p.softShadow(80, 186, 56, 9, 0.3);
  drawBust(p, look, eyes, Mouth::Smile, 80, 104, 2.7);
}

void photo(Painter& p) {
  // The sepia photograph of their young days, taped into the album.
  p.roundRect(8, 10, 504, 232, 8);
  p.fill(pal::shadow, 0.25);
  p.roundRect(4, 4, 504, 232, 8);
  p.fillShaded(hex(0xfbf3e0), 0.02, 0.06, 2);
  p.rectangle(20, 18, 472, 204);
  p.verticalGradient(18, 222, hex(0xe6cfa3), hex(0xc7a676));
  cairo_fill(p.cr());
  // The diner's front behind them: the noren and the lattice door, in sepia.
  for (int k = 0; k < 5; ++k) {
    p.roundRect(136 + k * 50, 30, 46, 56, 4);
    p.fill(hex(0x9a6a4a), 0.55);
  }
  for (int k = 0; k < 6; ++k) p.line(120 + k * 56, 96, 120 + k * 56, 222, hex(0x8a6240), 3, 0.4);
  p.line(100, 96, 420, 96, hex(0x8a6240), 4, 0.5);
  Rng rng("UI/story_photo");
  for (int k = 0; k < 60; ++k) {
    p.circle(rng.range(20, 492), rng.range(18, 222), rng.range(0.5, 1.6));
    p.fill(hex(0xfff4dc), 0.35);
  }
  // Photo corners.
  for (int k = 0; k < 4; ++k) {
    const double x = k % 2 ? 480 : 14, y = k / 2 ? 204 : 12;
    p.rectangle(x, y, 18, 18);
    p.fill(pal::woodDeep, 0.8);
  }
}

// A story entry: a paper strip with a coloured tab on the left for the number. The tab lies
// inside the 44 px left border, so it keeps its shape however long the strip is.
void storyStrip(Painter& p, bool opened) {
  const Rgb paper = opened ? hex(0xfff6e2) : hex(0xe4dbd0);
  const Rgb tab = opened ? pal::noren : hex(0xa89c90);
  p.roundRect(2, 4, 92, 58, 12);
  p.fill(pal::shadow, 0.15);
  p.roundRect(1, 1, 92, 58, 12);
  p.fillShaded(paper, 0.04, 0.08, 2);
  p.roundRect(4, 4, 36, 52, 9);
  p.fillShaded(tab, 0.15, 0.15, 1.2);
}

void dayMarker(Painter& p) {
  p.circle(22, 23, 19);
  p.fill(pal::shadow, 0.15);
  p.circle(22, 21, 19);
  p.fillShaded(pal::paper, 0.02, 0.1, 2);
}

void wishPlate(Painter& p) {
  p.roundRect(2, 4, 124, 86, 18);
  p.fill(pal::shadow, 0.15);
  p.roundRect(1, 1, 124, 86, 18);
  p.fillShaded(hex(0xfde6e0), 0.04, 0.08, 2);
  p.roundRect(8, 8, 110, 72, 12);
  p.stroke(pal::pink, 2, 0.9);
}

void tanzakuIcon(Painter& p) {
  // A bamboo twig with a wish strip hanging from it.
  p.line(10, 16, 82, 8, pal::tatamiDark, 5);
  p.line(10, 16, 82, 8, pal::tatami, 2.5);
  p.polygon({40, 12, 60, 0, 70, 4, 48, 14});
  p.fillOutlined(pal::green, 1.5);
  p.polygon({22, 14, 8, 2, 4, 8, 18, 18});
  p.fillOutlined(pal::green, 1.5);
  p.line(50, 12, 50, 22, pal::woodDark, 1.5);
  p.roundRect(38, 22, 24, 70, 3);
  p.fillShaded(hex(0xf6d36a), 0.2, 0.1, 2);
  for (int k = 0; k < 4; ++k) p.line(44, 36 + k * 13, 56, 36 + k * 13, pal::ink, 2, 0.6);
  p.star(80, 60, 8, pal::gold);
}

void smallRibbon(Painter& p) { ui::ribbon(p, 2, 2, 196, 40, pal::noren); }

}  // namespace

void addBook(Catalog& out) {
  add(out, "UI/zukan_book", 192, 192,
      "collection book cover round its pages, 9-slice with 48 px borders",
      [](Painter& p) { album(p, 192, 48, hex(0xa0463a), pal::cream); });
  add(out, "UI/zukan_detail", 192, 192, "customer detail view, 9-slice with 48 px borders",
      [](Painter& p) { album(p, 192, 48, pal::woodDark, pal::paper); });
  add(out, "UI/story_book", 192, 192,
      "story book of the grandmother's story, 9-slice with 48 px borders",
      [](Painter& p) { album(p, 192, 48, pal::indigo, hex(0xfbf1dc)); });
  add(out, "UI/zukan_card", 128, 128, "customer entry card, 9-slice with 32 px borders",
      [](Painter& p) { card(p, 128, pal::paper); });
  add(out, "UI/zukan_card_bachan", 128, 128, "grandmother's entry card, 9-slice with 32 px borders",
      [](Painter& p) { card(p, 128, hex(0xfdebe6)); });
  add(out, "UI/zukan_portrait", 128, 128, "round plate behind a customer's or a dish's picture",
      portraitPlate);
  add(out, "UI/zukan_bachan", 160, 200, "portrait of the grandmother in the book",
      [](Painter& p) { bust(p, people::grandmother().look, Eyes::Smile); });
  add(out, "UI/zukan_jichan", 160, 200, "portrait of the grandfather in the book",
      [](Painter& p) { bust(p, people::grandfather().look, Eyes::Open); });
  add(out, "UI/story_photo", 520, 250, "old photograph behind the portraits of the story book",
      photo);
  add(out, "UI/story_open", 96, 64,
      "story entry that can be replayed, 9-slice with borders 44 (left) and 24",
      [](Painter& p) { storyStrip(p, true); });
  add(out, "UI/story_closed", 96, 64,
      "story entry not opened yet, 9-slice with borders 44 (left) and 24",
      [](Painter& p) { storyStrip(p, false); });
  add(out, "UI/zukan_day", 44, 44, "marker behind a day of the week in the detail view", dayMarker);
  add(out, "UI/zukan_wish", 128, 92,
      "plate of the dish a customer wishes to eat, 9-slice with 28 px borders", wishPlate);
  add(out, "UI/zukan_ribbon_small", 200, 44, "small ribbon of the grandmother's entry",
      smallRibbon);
  add(out, "UI/tanzaku_icon", 90, 100, "wish-strip icon of a cleared customer's detail view",
      tanzakuIcon);
}

}  // namespace artgen
