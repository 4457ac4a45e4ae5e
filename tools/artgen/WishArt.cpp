#include <cmath>
#include <utility>

#include "People.h"
#include "Sections.h"
#include "UiKit.h"

// The star-festival strips the story customers hang on the bamboo at the entrance, and the
// picture the grandmother's story ends on. The wishes and the ending's words are not drawn:
// the game writes them over the pictures in the player's language.
namespace artgen {

namespace {

constexpr int kStripW = 280, kStripH = 880;
// The paper of a strip, in texture pixels: the game writes the wish inside it.
constexpr double kPaperX = 40, kPaperY = 150, kPaperW = 200, kPaperH = 710;

// The paper of each customer's strip, customers 2..9.
constexpr Rgb kPapers[] = {hex(0x9fc7e8), hex(0xf3a3b8), hex(0xb8e0a8), hex(0xf6d36a),
                           hex(0xd0b8e8), hex(0xf6b07a), hex(0xa8e0e0), hex(0xf8c8d8)};

constexpr Rgb kBamboo = hex(0x7fae4f);
constexpr Rgb kBambooDark = hex(0x4f7a34);
constexpr Rgb kLeaf = hex(0x6d9f45);

// A bamboo leaf: a long narrow blade from its stalk at (x, y) pointing at `angle` degrees.
void leaf(Painter& p, double x, double y, double length, double angle) {
  Painter::Scope scope(p);
  cairo_translate(p.cr(), x, y);
  cairo_rotate(p.cr(), angle * M_PI / 180);
  cairo_move_to(p.cr(), 0, 0);
  cairo_curve_to(p.cr(), length * 0.3, -length * 0.16, length * 0.75, -length * 0.1, length, 0);
  cairo_curve_to(p.cr(), length * 0.75, length * 0.1, length * 0.3, length * 0.16, 0, 0);
  p.fillShaded(kLeaf, 0.2, 0.15, 1.6);
  p.line(length * 0.08, 0, length * 0.85, 0, kBambooDark, 1, 0.5);
}

// A twig of bamboo across the top, its leaves and the knotted string the strip hangs from.
void twig(Painter& p, Rng& rng) {
  Painter::Scope scope(p);
  cairo_set_line_cap(p.cr(), CAIRO_LINE_CAP_ROUND);
  for (const auto& [colour, width] : {std::pair{pal::outline, 17.0}, std::pair{kBamboo, 12.0}}) {
    cairo_move_to(p.cr(), 14, 66);
    cairo_curve_to(p.cr(), 90, 52, 190, 44, 266, 33);
    p.stroke(colour, width);
  }
  for (double x : {60.0, 200.0}) p.line(x, 73 - x * 0.13, x + 2, 55 - x * 0.13, kBambooDark, 3);
  // Each leaf droops towards the middle, so that none is cut by the picture's edge.
  for (int k = 0; k < 7; ++k) {
    double x = 30 + k * 37 + rng.range(-5, 5);
    leaf(p, x, 64 - k * 5, rng.range(70, 95), x < 140 ? rng.range(25, 75) : rng.range(105, 155));
  }
  // The string: a loop over the twig, twisted down to the strip's hole.
  p.line(140, 46, 134, 176, hex(0xd94a4a), 3);
  p.line(140, 46, 146, 176, pal::white, 2.4);
  p.circle(140, 48, 6);
  p.fillOutlined(hex(0xd94a4a), 1.5);
}

// A strip of washi: soft fibres in the paper, a folded rim at the top and the punched hole.
void strip(Painter& p, const Rgb& paper, Rng& rng) {
  p.roundRect(kPaperX + 8, kPaperY + 10, kPaperW, kPaperH, 8);
  p.fill(pal::shadow, 0.3);
  {
    Painter::Scope tilt(p);
    cairo_translate(p.cr(), 140, 170);
    cairo_rotate(p.cr(), 0.012);
    cairo_translate(p.cr(), -140, -170);
    p.roundRect(kPaperX, kPaperY, kPaperW, kPaperH, 8);
    p.fillShaded(paper, 0.35, 0.08, 2.5);
    for (int k = 0; k < 70; ++k) {
      double x = rng.range(kPaperX + 10, kPaperX + kPaperW - 20);
      double y = rng.range(kPaperY + 10, kPaperY + kPaperH - 20);
      p.line(x, y, x + rng.range(-9, 9), y + rng.range(3, 12), paper.lighter(0.6), 1, 0.7);
    }
    p.rectangle(kPaperX + 2, kPaperY + 2, kPaperW - 4, 12);
    p.fill(paper.darker(0.12), 0.6);
    p.circle(140, 178, 7);
    p.fillOutlined(pal::cream, 1.4);
    p.circle(140, 178, 3);
    p.fill(pal::outline);
  }
}

void wishStrip(Painter& p, int customer, const Rgb& paper) {
  Rng rng("UI/tanzaku" + twoDigits(customer));
  strip(p, paper, rng);
  twig(p, rng);
}

// A puff of cloud made of overlapping circles.
void cloud(Painter& p, double x, double y, double size, double alpha) {
  for (int k = 0; k < 4; ++k) {
    p.circle(x + (k - 1.5) * size * 0.7, y - (k % 2) * size * 0.35, size * (0.6 + (k % 2) * 0.2));
    p.fill(pal::white, alpha);
  }
}

// Morning at the diner: the grandmother hangs out the noren again under the bamboo with the
// eight wish strips, her customers gather, and her late husband smiles down from the sky.
void endingPicture(Painter& p) {
  Rng rng("UI/ending_bg");
  p.verticalGradient(0, 700, hex(0x9fd0ee), hex(0xffe3c4));
  cairo_paint(p.cr());
  p.radialGradient(520, 560, 260, hex(0xfff2c4), 0.9, hex(0xffe3c4), 0);
  cairo_paint(p.cr());
  for (int k = 0; k < 5; ++k)
    cloud(p, rng.range(40, 600), rng.range(60, 520), rng.range(26, 44), 0.55);
  {  // 幸吉, faint, sitting on a cloud and looking down on the diner
    cairo_push_group(p.cr());
    Pose smile;
    smile.seated = true;
    smile.eyes = Eyes::Smile;
    smile.mouth = Mouth::Grin;
    smile.handR = {20, -8};
    drawChibi(p, people::grandfather().look, smile, 540, 520, 1.2);
    cloud(p, 540, 540, 46, 0.95);
    cairo_pop_group_to_source(p.cr());
    cairo_paint_with_alpha(p.cr(), 0.6);
  }
  // The diner's front: tiled eaves, wooden wall, the sign and the sliding door with its noren.
  Rng wood("UI/ending_bg/wood");
  p.woodPlanks(30, 640, 580, 390, 36, pal::wood, wood, true);
  p.rectangle(30, 640, 580, 390);
  p.stroke(pal::outline, 3);
  p.polygon({0, 660, 40, 580, 600, 580, 640, 660});
  p.fillShaded(hex(0x56627a), 0.25, 0.2, 3);
  for (int k = 0; k < 15; ++k) p.line(30 + k * 42, 586, 14 + k * 44, 656, hex(0x3c4558), 2);
  ui::woodPanel(p, 190, 668, 260, 64, 10, 8);
  p.text("はなや食堂", 320, 714, 36, pal::cream, true, 0, 5, pal::woodDeep);
  p.rectangle(220, 760, 200, 270);
  p.fillShaded(hex(0xf4e6c8), 0.1, 0.2, 3);
  for (int k = 1; k < 4; ++k) p.line(220 + k * 50, 760, 220 + k * 50, 1030, pal::woodDark, 3);
  for (int k = 0; k < 3; ++k) {
    p.roundRect(206 + k * 77, 752, 74, 118, 4);
    p.fillShaded(pal::noren, 0.15, 0.15, 2.5);
  }
  p.text("め", 243, 826, 40, pal::white, true);
  p.text("し", 397, 826, 40, pal::white, true);
  // The bamboo by the door, hung with the customers' wishes.
  p.rectangle(96, 560, 14, 470);
  p.fillShaded(kBamboo, 0.2, 0.2, 2.5);
  for (int k = 0; k < 9; ++k) leaf(p, 103, 590 + k * 22, rng.range(50, 76), (k % 2) ? 200 : -20);
  for (int k = 0; k < 8; ++k) {
    double x = (k % 2 ? 122 : 42) + (k / 2 % 2) * 14, y = 610 + (k / 2) * 62;
    p.line(x + 12, y - 8, x + 12, y, hex(0xd94a4a), 1.5);
    p.roundRect(x, y, 24, 58, 3);
    p.fillShaded(kPapers[k], 0.3, 0.05, 1.6);
  }
  // The street and the people of the diner.
  p.rectangle(0, 1030, 640, 106);
  p.fillShaded(hex(0xc8b8a0), 0.1, 0.2, 0);
  Pose cheer;
  cheer.eyes = Eyes::Smile;
  cheer.mouth = Mouth::Grin;
  cheer.handL = {-18, -4};
  cheer.handR = {18, -4};
  const double xs[] = {40, 600, 100, 540, 160, 480, 580, 70};
  const double feet[] = {1080, 1080, 1104, 1104, 1118, 1118, 1010, 1010};
  for (int c = 2; c < 10; ++c)
    drawChibi(p, people::customers()[static_cast<size_t>(c)].look, cheer, xs[c - 2], feet[c - 2],
              1.2);
  Pose hanging = cheer;
  hanging.handL = {-16, -30};
  hanging.handR = {16, -30};
  drawChibi(p, people::grandmother().look, hanging, 320, 1110, 1.9);
}

}  // namespace

void addWishes(Catalog& out) {
  for (int c = 2; c <= 9; ++c) {
    const Rgb paper = kPapers[c - 2];
    out.push_back({"UI/tanzaku" + twoDigits(c), kStripW, kStripH,
                   "wish strip of customer " + std::to_string(c) + " (" +
                       people::customers()[static_cast<size_t>(c)].role +
                       "), no writing: paper at x 40..240, y 150..860",
                   [c, paper](Painter& p) { wishStrip(p, c, paper); }});
  }
  out.push_back({"UI/ending_bg", 640, 1136,
                 "ending picture: the diner's morning, the words go over the sky (y 110..450)",
                 endingPicture});
}

}  // namespace artgen
