/*
 * Finds the routine that paints a dish, given the dish's name. One table maps names to small
 * functions; each receives a Kit, sets up a vessel and lays the food over it, so call order is
 * paint order and later shapes cover earlier ones. The Opening a vessel returns carries its centre
 * and radii on to the food, which is placed by offsets from it or by scaled copies of it. Recipes
 * that use bare coordinates instead do not follow the vessel if it moves. Lookup by name can give
 * nullptr; lookup by dish type picks a general picture, mostly from the same table.
 */
#include "DishPictures.h"

#include <map>

namespace artgen::dish {

namespace {

// Glazes and food colours shared between recipes, so changing one recolours several dishes. kBlack
// is really a very dark brown and serves both as a plate and as the small specks on 大学芋; kWhite is
// slightly warm and is a different colour from pal::white.
const Rgb kIndigo = hex(0x3f6fa8), kCeladon = hex(0x9cc3b0), kWhite = hex(0xfbf8f0),
          kBrown = hex(0x9a6a44), kCream = hex(0xf1e4c8), kBlack = hex(0x3a302c);
const Rgb kFried = hex(0xd69a45), kSoy = hex(0x8a4a22), kMiso = hex(0xc28a4a);

// Draws one rice ball around (x, y) from a single triangle path that is used three times: a thick
// stroke and a fill in the crust colour, then a thin outline. The dark strip goes on last so that
// it covers the outline at the foot.
void onigiriShape(Kit& k, double x, double y, const Rgb& crust) {
  k.p.polygon({x, y - 24, x + 22, y + 12, x - 22, y + 12});
  cairo_t* cr = k.p.cr();
  // Round joins turn the sharp corners of the triangle into soft ones once the wide stroke is laid
  // on. Without them the corners of the rice ball would come out pointed.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  k.p.color(crust);
  // A stroke of width 10 is centred on the path, so it adds 5 units on each side: the base at y +
  // 12 grows to y + 17. The preserving calls keep the path alive for the fill and the outline that
  // follow.
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  cairo_fill_preserve(cr);
  k.p.stroke(pal::outline, 1.8);
  // The strip runs from y - 2 to y + 14, past the triangle's base at y + 12 but still 3 units
  // short of the crust's edge at y + 17.
  k.p.roundRect(x - 11, y - 2, 22, 16, 2);
  k.p.fillShaded(hex(0x2c3a2a), 0.15, 0.1, 1.4);
}

// Built on the first call and kept until the program ends, so the iterators and pointers taken
// from it stay valid. The lambdas capture nothing, which is what lets them convert to the plain
// function pointer Recipe; one that captured a variable would not compile here. Keys must match
// the requested name byte for byte, and if a key were listed twice only one of the two entries
// would survive, without a warning.
const std::map<std::string, Recipe>& recipes() {
  static const std::map<std::string, Recipe> all = {
      // Rice.
      {"おにぎり",
       [](Kit& k) {
         k.plate(kCream);
         // The plate's Opening is not used here. Both rice balls stand at fixed points chosen for
         // the default plate centre of cy = 78, and the right one is drawn second, so it lies in
         // front.
         onigiriShape(k, 50, 70, kWhite);
         onigiriShape(k, 80, 72, kWhite);
         k.leaf(98, 84, 7);
       }},
      {"焼きおにぎり",
       [](Kit& k) {
         k.plate(kCream);
         onigiriShape(k, 50, 70, hex(0xc98a4a));
         onigiriShape(k, 80, 72, hex(0xc98a4a));
         k.steam(64, 40);
       }},
      {"卵かけご飯",
       [](Kit& k) {
         Opening o = k.chawan(kIndigo);
         k.rice(o);
         // The egg gets a copy of the opening moved up by 6, because the rice is heaped above the
         // rim and the bowl's own centre would put the egg too low on the heap.
         k.egg({o.cx, o.cy - 6, o.rx, o.ry}, 0.5);
         k.shreds(o.cx + 14, o.cy - 10, 10, hex(0x2c3a2a));
       }},
      {"鮭茶漬け",
       [](Kit& k) {
         Opening o = k.chawan(kCeladon);
         k.liquid(o, hex(0xc9b56a));
         // Rice after liquid makes an island in the broth: the opening is cut to 0.7 of its width
         // and 0.6 of its height, leaving a ring of liquid visible. The pieces then use 0.4 of
         // both, which keeps them on the rice.
         k.rice({o.cx, o.cy + 1, o.rx * 0.7, o.ry * 0.6}, 5);
         k.pieces({o.cx, o.cy, o.rx * 0.4, o.ry * 0.4}, 3, hex(0xf08a6a), hex(0xf4a07a), 6, 6);
         k.shreds(o.cx - 10, o.cy - 8, 12, pal::green);
       }},
      {"チャーハン",
       [](Kit& k) {
         Opening o = k.plate(kWhite);
         k.rice(o, 16);
         k.pieces(o, 14, hex(0xf5c84a), hex(0x7fb35a), 3.2, 10);
         k.pieces(o, 6, hex(0xe86a5a), hex(0xf5c84a), 3, 12);
       }},
      {"親子丼",
       [](Kit& k) {
         Opening o = k.donburi(kIndigo);
         k.rice(o, 8);
         k.sauce(o, hex(0xf6cf5a), 0.85);
         k.pieces(o, 6, hex(0xe0b070), hex(0xf6e090), 6);
         k.leaf(o.cx + 8, o.cy - 8, 6);
       }},
      {"牛丼",
       [](Kit& k) {
         Opening o = k.donburi(hex(0xb24a3a));
         k.rice(o, 8);
         k.sauce(o, hex(0x9a5a32), 0.85);
         k.pieces(o, 9, hex(0x8a4a2a), hex(0xf0e0b0), 6.5);
         k.shreds(o.cx + 16, o.cy - 8, 10, hex(0xe8505b));
       }},
      {"カレーライス",
       [](Kit& k) {
         Opening o = k.plate(kWhite, 52, 20);
         // Rice and curry share the plate as two smaller openings, 14 units to either side of the
         // centre. If rx were 50, rice would span cx - 41.5 to cx + 13.5 and sauce cx - 16 to cx +
         // 44, so they meet in the middle and the sauce, drawn second, laps over the rice.
         k.rice({o.cx - 14, o.cy, o.rx * 0.55, o.ry * 0.8}, 12);
         k.sauce({o.cx + 14, o.cy + 1, o.rx * 0.6, o.ry * 0.85}, hex(0xb0702a), 1.0);
         // These pieces use an opening with the sauce's centre but smaller radii, 0.5 and 0.6
         // against 0.6 and 0.85, so that they stay within the sauce.
         k.pieces({o.cx + 14, o.cy + 1, o.rx * 0.5, o.ry * 0.6}, 7, hex(0xf0a040), hex(0xf6e0a0),
                  4.5, 2);
       }},
      {"オムライス",
       [](Kit& k) {
         Opening o = k.plate(kWhite, 50, 20);
         k.p.ellipse(o.cx, o.cy - 6, 34, 15);
         k.p.fillShaded(hex(0xf8d050), 0.3, 0.1, 1.8);
         // Four short strokes form a zigzag, because i % 2 swaps the heights of the ends. Stroke 0
         // falls from cy - 12 to cy - 7, stroke 1 rises from cy - 7 to cy - 12, and so on. Each
         // starts 11 further right but is 6 wide, which leaves gaps of 5.
         for (int i = 0; i < 4; ++i)
           k.p.line(o.cx - 18 + i * 11, o.cy - 12 + (i % 2) * 5, o.cx - 12 + i * 11,
                    o.cy - 7 - (i % 2) * 5, pal::red, 3);
         k.leaf(o.cx + 36, o.cy + 2, 6);
       }},
      {"カツ丼",
       [](Kit& k) {
         Opening o = k.donburi(kIndigo);
         k.rice(o, 8);
         k.cutlet(o, kFried, 5);
         k.sauce({o.cx, o.cy - 6, o.rx * 0.5, o.ry * 0.5}, hex(0xf6cf5a), 1);
         k.leaf(o.cx + 4, o.cy - 12, 5);
       }},
      {"天丼",
       [](Kit& k) {
         Opening o = k.donburi(hex(0xb24a3a));
         k.rice(o, 8);
         k.shrimp(o.cx - 10, o.cy - 14, 34, -30);
         k.shrimp(o.cx + 12, o.cy - 10, 30, -50);
         k.pieces(o, 3, hex(0xe8c070), hex(0x7fb35a), 8, 6);
       }},
      {"うな重",
       [](Kit& k) {
         Opening o = k.jubako();
         // The white bed and the two fillets use absolute coordinates, so they have to be moved by
         // hand if the box changes; the leaf alone follows the opening.
         k.p.roundRect(24, 50, 80, 8, 3);
         k.p.fill(pal::white);
         // The fillets cover x from 26 to 62 and from 66 to 102, leaving 4 units of the white bed
         // showing between them. The second sits 2 lower, ending at y = 56 where the bed ends at
         // 58.
         for (int i = 0; i < 2; ++i) {
           k.p.roundRect(26 + i * 40, 38 + i * 2, 36, 16, 5);
           k.p.fillShaded(hex(0x9a5a2a), 0.3, 0.1, 1.8);
         }
         k.leaf(o.cx + 36, o.cy - 12, 5);
       }},
      // Mains.
      {"焼き鮭",
       [](Kit& k) {
         Opening o = k.longPlate(kWhite);
         k.p.roundRect(o.cx - 30, o.cy - 14, 48, 18, 8);
         k.p.fillShaded(hex(0xf08a6a), 0.3, 0.15, 2);
         k.p.line(o.cx - 24, o.cy - 6, o.cx + 12, o.cy - 6, hex(0xfac0a0), 2);
         k.p.roundRect(o.cx + 24, o.cy - 10, 16, 12, 4);
         k.p.fillOutlined(pal::white, 1.4);
       }},
      {"野菜炒め",
       [](Kit& k) {
         Opening o = k.plate(kWhite);
         k.pieces(o, 10, hex(0x7fb35a), hex(0xe8e0b0), 6, 8);
         k.pieces(o, 6, hex(0xf08a4a), hex(0xd09060), 5, 10);
       }},
      {"肉じゃが",
       [](Kit& k) {
         Opening o = k.kobachi(kBrown);
         k.pieces(o, 6, hex(0xe8c070), hex(0xf08a4a), 7, 6);
         k.pieces(o, 4, hex(0x9a5a3a), hex(0x7fb35a), 5, 8);
       }},
      {"生姜焼き",
       [](Kit& k) {
         Opening o = k.plate(kWhite);
         k.shreds(o.cx + 20, o.cy - 6, 18, hex(0xb7d98a));
         // Shifting the opening 8 to the left and shrinking it to 0.7 leaves room on the right for
         // the shreds laid down just before, centred around cx + 20.
         k.pieces({o.cx - 8, o.cy, o.rx * 0.7, o.ry * 0.7}, 5, hex(0xb06a3a), hex(0xc47a44), 10, 6);
       }},
      {"唐揚げ",
       [](Kit& k) {
         Opening o = k.plate(kWhite);
         k.shreds(o.cx + 18, o.cy - 4, 20, hex(0xb7d98a));
         k.pieces({o.cx - 8, o.cy, o.rx * 0.6, o.ry * 0.6}, 5, hex(0xc8782a), hex(0xd89040), 10, 8);
         k.p.polygon({o.cx + 26, o.cy + 6, o.cx + 40, o.cy, o.cx + 36, o.cy + 10});
         k.p.fillOutlined(hex(0xf6e05a), 1.2);
       }},
      {"油淋鶏",
       [](Kit& k) {
         Opening o = k.plate(kWhite);
         k.shreds(o.cx, o.cy - 2, 40, hex(0xb7d98a));
         k.cutlet(o, hex(0xd08a3a), 4);
         k.pieces(o, 6, hex(0xe8505b), hex(0x7fb35a), 2.5, 14);
       }},
      {"サバの味噌煮",
       [](Kit& k) {
         Opening o = k.kobachi(kCeladon);
         k.sauce(o, kMiso);
         k.p.roundRect(o.cx - 20, o.cy - 12, 40, 16, 7);
         k.p.fillShaded(hex(0x9aa0a8), 0.25, 0.15, 1.8);
         k.shreds(o.cx + 12, o.cy - 12, 8, hex(0xf6e0a0));
       }},
      {"コロッケ",
       [](Kit& k) {
         Opening o = k.plate(kWhite);
         k.shreds(o.cx + 22, o.cy - 4, 18, hex(0xb7d98a));
         // The two ellipses have a half width of 17 but centres only 20 apart, so they overlap by
         // 14 units. The second is 3 lower and drawn later, which makes it the one in front.
         for (int i = 0; i < 2; ++i) {
           k.p.ellipse(o.cx - 16 + i * 20, o.cy - 6 + i * 3, 17, 11);
           k.p.fillShaded(kFried, 0.3, 0.2, 1.8);
         }
       }},
      {"ハンバーグ",
       [](Kit& k) {
         Opening o = k.plate(hex(0x8a5a3a), 52, 20);
         k.p.ellipse(o.cx - 4, o.cy - 4, 28, 14);
         k.p.fillShaded(hex(0x7a4222), 0.25, 0.1, 1.8);
         // The glaze uses an opening of 20 by 8 inside the patty's 28 by 14, moved up by 4. Its
         // top edge at cy - 16 at most still stays below the patty's at cy - 18, so a brown border
         // remains.
         k.sauce({o.cx - 4, o.cy - 8, 20, 8}, hex(0x5a2a12));
         k.pieces({o.cx + 30, o.cy, 8, 5}, 3, hex(0xf08a4a), hex(0x7fb35a), 5, 2);
       }},
      {"とんかつ",
       [](Kit& k) {
         Opening o = k.plate(kWhite);
         k.shreds(o.cx + 22, o.cy - 4, 18, hex(0xb7d98a));
         k.cutlet({o.cx - 8, o.cy, o.rx * 0.8, o.ry}, kFried, 5);
       }},
      {"エビフライ",
       [](Kit& k) {
         Opening o = k.plate(kWhite);
         k.shreds(o.cx + 22, o.cy - 4, 16, hex(0xb7d98a));
         k.shrimp(o.cx - 10, o.cy - 10, 40, -12);
         k.shrimp(o.cx - 6, o.cy + 2, 40, -4);
       }},
      {"ぶり大根",
       [](Kit& k) {
         Opening o = k.kobachi(kBrown);
         k.sauce(o, kSoy);
         k.pieces(o, 3, hex(0xe8d0a0), hex(0xd8b880), 9, 6);
         k.pieces(o, 2, hex(0x9a6a5a), hex(0xb07a6a), 8, 8);
       }},
      {"きつねうどん",
       [](Kit& k) {
         Opening o = k.donburi(kIndigo);
         k.liquid(o, hex(0xd8a060));
         // Six slanted noodles cover cx - 28 to cx + 30. The 30 wide slab drawn next hides the
         // middle ones except for their lower ends: it stops at cy + 2, while the noodles reach
         // down to cy + 4.
         for (int i = 0; i < 6; ++i)
           k.p.line(o.cx - 28 + i * 10, o.cy + 4, o.cx - 20 + i * 10, o.cy - 4, pal::cream, 3.5);
         k.p.roundRect(o.cx - 16, o.cy - 12, 30, 14, 4);
         k.p.fillShaded(hex(0xd89040), 0.3, 0.15, 1.6);
         k.shreds(o.cx + 20, o.cy - 4, 8, pal::green);
       }},
      {"天ぷら盛り合わせ",
       [](Kit& k) {
         k.plate(kCream, 52, 20);
         k.shrimp(50, 64, 40, -25);
         k.shrimp(70, 70, 40, -15);
         k.pieces({64, 80, 30, 6}, 4, hex(0xf0d090), hex(0x7fb35a), 9, 2);
       }},
      {"刺身盛り合わせ",
       [](Kit& k) {
         Opening o = k.plate(kBlack, 52, 20);
         k.shreds(o.cx, o.cy, 30, pal::white);
         // Slices are 12 wide but step by 11, so each covers 1 unit of the one before and the red
         // row ends at cx + 11. The orange row starts at cx + 10 and overlaps in the same way,
         // which makes the two groups read as one continuous fan.
         for (int i = 0; i < 4; ++i) {
           k.p.roundRect(o.cx - 34 + i * 11, o.cy - 12, 12, 18, 3);
           k.p.fillShaded(hex(0xd8404a), 0.3, 0.1, 1.4);
         }
         for (int i = 0; i < 3; ++i) {
           k.p.roundRect(o.cx + 10 + i * 10, o.cy - 10, 11, 16, 3);
           k.p.fillShaded(hex(0xf09a6a), 0.3, 0.1, 1.4);
         }
         k.leaf(o.cx + 2, o.cy + 6, 8);
       }},
      {"すき焼き",
       [](Kit& k) {
         Opening o = k.ironPot();
         k.sauce(o, hex(0x7a4a22));
         k.pieces(o, 8, hex(0xb05a4a), hex(0xc06a5a), 8, 4);
         k.pieces(o, 4, hex(0x7fb35a), pal::white, 6, 6);
         k.egg({o.cx + 20, o.cy - 4, 14, 8}, 0.8);
         k.steam(o.cx, 46);
       }},
      // Sides.
      {"味噌汁",
       [](Kit& k) {
         Opening o = k.owan();
         k.liquid(o, kMiso);
         k.pieces(o, 5, pal::white, hex(0x7fb35a), 3.2, 2);
         k.steam(o.cx, 48);
       }},
      {"漬物",
       [](Kit& k) {
         Opening o = k.plate(kCeladon, 40, 16, 80);
         k.pieces(o, 3, hex(0xf6e05a), hex(0xf0e070), 7, 4);
         k.pieces(o, 3, hex(0x7fb35a), hex(0x9a3a5a), 6, 4);
       }},
      {"冷奴",
       [](Kit& k) {
         Opening o = k.kobachi(kIndigo);
         // The block is two faces sharing the edge from cx - 14 to cx + 18 at cy - 6: a slanted
         // white top, then a slightly darker front. Move both together, or a gap opens along that
         // edge.
         k.p.polygon({o.cx - 18, o.cy - 18, o.cx + 14, o.cy - 18, o.cx + 18, o.cy - 6, o.cx - 14,
                      o.cy - 6});
         k.p.fillShaded(pal::white, 0, 0.1, 1.6);
         k.p.polygon(
             {o.cx - 14, o.cy - 6, o.cx + 18, o.cy - 6, o.cx + 18, o.cy + 4, o.cx - 14, o.cy + 4});
         k.p.fillShaded(hex(0xece6d8), 0, 0.1, 1.6);
         k.shreds(o.cx, o.cy - 20, 10, pal::green);
       }},
      {"卵焼き",
       [](Kit& k) {
         Opening o = k.longPlate(kWhite);
         for (int i = 0; i < 3; ++i) {
           k.p.roundRect(o.cx - 34 + i * 22, o.cy - 16, 20, 20, 4);
           k.p.fillShaded(hex(0xf8d050), 0.3, 0.1, 1.6);
           k.p.line(o.cx - 30 + i * 22, o.cy - 8, o.cx - 18 + i * 22, o.cy - 8, hex(0xf0b030), 1.2);
         }
       }},
      {"だし巻き玉子",
       [](Kit& k) {
         Opening o = k.longPlate(kCeladon);
         k.p.roundRect(o.cx - 36, o.cy - 16, 56, 22, 6);
         k.p.fillShaded(hex(0xfae08a), 0.3, 0.1, 1.8);
         // Cut marks divide the roll, 56 wide, into four slices of 14, at cx - 22, cx - 8 and cx +
         // 6. Starting at 1 skips the mark that would fall on the left edge.
         for (int i = 1; i < 4; ++i)
           k.p.line(o.cx - 36 + i * 14, o.cy - 16, o.cx - 36 + i * 14, o.cy + 6, hex(0xe8b850),
                    1.2);
         k.p.ellipse(o.cx + 30, o.cy - 4, 9, 6);
         k.p.fillOutlined(pal::white, 1.4);
       }},
      {"おひたし",
       [](Kit& k) {
         Opening o = k.kobachi(kCream);
         k.p.roundRect(o.cx - 14, o.cy - 14, 28, 14, 4);
         k.p.fillShaded(hex(0x3f8a3a), 0.3, 0.1, 1.6);
         k.pieces({o.cx, o.cy - 14, 10, 3}, 6, hex(0xf0d8a0), hex(0xe8c890), 2.2, 0);
       }},
      {"枝豆",
       [](Kit& k) {
         Opening o = k.kobachi(kIndigo);
         for (int i = 0; i < 7; ++i) {
           // Integer division and remainder lay the seven pods out in rows of four: i = 0 to 3
           // form the lower row and i = 4 to 6 the upper one, 6 units higher. Pods are 16 wide
           // with a step of 13 and 8 tall with a step of 6, so neighbours overlap and read as a
           // pile.
           const double x = o.cx - 20 + (i % 4) * 13, y = o.cy - 8 - (i / 4) * 6;
           k.p.roundRect(x - 7, y - 4, 16, 8, 4);
           k.p.fillShaded(hex(0x8ac05a), 0.3, 0.1, 1.4);
         }
       }},
      {"ポテトサラダ",
       [](Kit& k) {
         Opening o = k.kobachi(kCeladon);
         // The rice heap doubles as mashed potato here; the coloured bits and the leaf on top make
         // the difference.
         k.rice(o, 12);
         k.pieces(o, 6, hex(0xf08a4a), hex(0x7fb35a), 2.5, 8);
         k.leaf(o.cx + 16, o.cy - 6, 7);
       }},
      {"揚げ出し豆腐",
       [](Kit& k) {
         Opening o = k.kobachi(kBrown);
         k.sauce(o, hex(0xc8904a));
         k.p.roundRect(o.cx - 16, o.cy - 16, 30, 18, 5);
         k.p.fillShaded(hex(0xe8b060), 0.3, 0.1, 1.6);
         k.shreds(o.cx, o.cy - 18, 10, pal::green);
         k.p.circle(o.cx + 2, o.cy - 14, 4);
         k.p.fill(pal::white);
       }},
      {"きんぴらごぼう",
       [](Kit& k) {
         Opening o = k.kobachi(kCream);
         k.shreds(o.cx, o.cy - 4, 30, hex(0x8a5a2a));
         k.shreds(o.cx + 4, o.cy - 6, 24, hex(0xf08a4a));
         k.pieces(o, 6, pal::white, pal::white, 1.2, 10);
       }},
      {"豚汁",
       [](Kit& k) {
         Opening o = k.owan();
         k.liquid(o, hex(0xc8944e));
         k.pieces(o, 7, hex(0xf08a4a), hex(0xe8c890), 4.5, 2);
         k.pieces(o, 3, hex(0xd8a0a0), hex(0x7fb35a), 4, 3);
         k.steam(o.cx, 48);
       }},
      {"茶碗蒸し",
       [](Kit& k) {
         // This cup is put together by hand from a shadow, a rounded body and a local Opening, in
         // place of a vessel from the kit. The lid is drawn after the custard and reaches down to
         // y = 58, so just the front part of the surface, between 58 and about 64, shows under it.
         k.p.softShadow(64, 104, 30, 6, 0.3);
         k.p.roundRect(40, 56, 48, 48, 12);
         k.p.fillShaded(kCream, 0.2, 0.15, 2);
         Opening o{64, 58, 20, 6};
         k.liquid(o, hex(0xf6dc80));
         k.leaf(70, 56, 5);
         k.p.ellipse(64, 50, 26, 8);
         k.p.fillShaded(kCream, 0.3, 0.1, 2);
         k.p.circle(64, 44, 4);
         k.p.fillOutlined(kCream, 1.4);
       }},
      // Drinks.
      {"麦茶", [](Kit& k) { k.glass(60, 40, hex(0xc8843a), 0.8, true); }},
      {"緑茶", [](Kit& k) { k.yunomi(hex(0x5f8f6a), hex(0xb7c46a)); }},
      {"ほうじ茶", [](Kit& k) { k.yunomi(hex(0xa87a5a), hex(0xa8642a)); }},
      {"ラムネ", [](Kit& k) { k.ramune(); }},
      {"甘酒", [](Kit& k) { k.yunomi(hex(0x8e2a22), hex(0xf4efe2)); }},
      {"コーヒー牛乳",
       [](Kit& k) {
         k.glass(70, 30, hex(0xc89a6a), 0.85, false);
         // The cap sits at fixed coordinates, centred on x = 64, and does not follow the glass if
         // its height is changed.
         k.p.roundRect(52, 30, 24, 8, 3);
         k.p.fillOutlined(hex(0xe8d4a8), 1.6);
       }},
      {"クリームソーダ",
       [](Kit& k) {
         Opening o = k.glass(62, 38, hex(0x5ad06a), 0.8, true);
         k.scoop(o.cx, o.cy - 8, 15, pal::cream);
         k.p.circle(o.cx + 6, o.cy - 22, 5);
         k.p.fillShaded(pal::red, 0.3, 0.1, 1.4);
         // The stem starts at cy - 27, the very top of the cherry: its centre is at cy - 22 and
         // its radius is 5.
         k.p.line(o.cx + 6, o.cy - 27, o.cx + 12, o.cy - 36, pal::green, 1.4);
       }},
      {"お抹茶", [](Kit& k) { k.chawanMatcha(); }},
      // Alcohol.
      {"瓶ビール", [](Kit& k) { k.beerSet(); }},
      {"レモンサワー",
       [](Kit& k) {
         Opening o = k.glass(66, 40, hex(0xf4f0c0), 0.85, true);
         k.p.circle(o.cx + 8, o.cy + 14, 9);
         k.p.fillOutlined(hex(0xf6e05a), 1.4);
         k.p.circle(o.cx + 8, o.cy + 14, 6);
         k.p.stroke(pal::white, 1.2);
       }},
      {"熱燗", [](Kit& k) { k.sakeSet(pal::white, true); }},
      {"梅酒",
       [](Kit& k) {
         Opening o = k.glass(48, 44, hex(0xd8943a), 0.75, true);
         k.p.circle(o.cx - 6, o.cy + 16, 8);
         k.p.fillShaded(hex(0xb8c84a), 0.3, 0.1, 1.4);
       }},
      {"ハイボール",
       [](Kit& k) {
         Opening o = k.glass(74, 34, hex(0xe8b44a), 0.85, true);
         for (int i = 0; i < 4; ++i) k.p.circle(o.cx - 6 + i * 4, o.cy + 12 + i * 8, 1.5);
         k.p.fill(pal::white);
       }},
      {"芋焼酎のお湯割り", [](Kit& k) { k.yunomi(hex(0x6a5a4a), hex(0xf0e8d0)); }},
      {"冷酒", [](Kit& k) { k.sakeSet(hex(0x8fc7e6), false); }},
      {"ひれ酒",
       [](Kit& k) {
         Opening o = k.yunomi(hex(0x8a6a4a), hex(0xd8a050));
         k.p.polygon({o.cx - 8, o.cy - 2, o.cx + 8, o.cy - 6, o.cx + 4, o.cy + 2});
         k.p.fillOutlined(hex(0x9a5a2a), 1.2);
       }},
      // Sweets.
      {"みたらし団子",
       [](Kit& k) {
         k.plate(kCream, 50, 18);
         k.skewerBalls(60, 64, 4, hex(0xf4e8d0), hex(0xb06a2a));
         k.skewerBalls(66, 78, 4, hex(0xf4e8d0), hex(0xb06a2a));
       }},
      {"おはぎ",
       [](Kit& k) {
         Opening o = k.plate(kCeladon, 48, 18);
         // Centres are 22 apart with a half width of 14, so neighbours overlap by 6. The middle
         // one is lighter and 3 units lower.
         for (int i = 0; i < 3; ++i) {
           k.p.ellipse(o.cx - 22 + i * 22, o.cy - 6 + (i % 2) * 3, 14, 10);
           k.p.fillShaded(i == 1 ? hex(0xd8c080) : hex(0x6a3a3a), 0.3, 0.15, 1.6);
         }
       }},
      {"大学芋",
       [](Kit& k) {
         Opening o = k.kobachi(kCream);
         k.pieces(o, 7, hex(0xf0b030), hex(0xe8a020), 8, 8);
         k.pieces(o, 10, kBlack, kBlack, 1, 10);
       }},
      {"わらび餅",
       [](Kit& k) {
         Opening o = k.plate(hex(0x9cc3e0), 46, 18);
         k.pieces(o, 7, hex(0xe8d8b0), hex(0xd8c498), 8, 6);
         k.pieces(o, 5, hex(0xd8b878), hex(0xc8a060), 3, 10);
       }},
      {"プリン",
       [](Kit& k) {
         k.plate(kWhite, 44, 16, 88);
         k.p.polygon({44, 86, 84, 86, 76, 50, 52, 50});
         k.p.fillShaded(hex(0xf8d880), 0.3, 0.1, 2);
         // The top ellipse has a half width of 12 to match the body's upper edge, which runs from
         // 52 to 76.
         k.p.ellipse(64, 50, 12, 4);
         k.p.fillOutlined(hex(0x8a4a1a), 1.6);
         // The caramel band continues down the sloping sides. At y = 58 the body's left edge is at
         // 52 - 8 * 8 / 36, about 50.2, and the band's corner is at 50. Coming after the ellipse,
         // the band also covers the front half of its outline, so the two merge.
         k.p.polygon({52, 50, 76, 50, 78, 58, 50, 58});
         k.p.fill(hex(0x9a5a22));
         k.p.circle(64, 42, 5);
         k.p.fillShaded(pal::red, 0.3, 0.1, 1.4);
       }},
      {"かき氷",
       [](Kit& k) {
         k.glass(30, 60, pal::white, 0.2, false);
         k.p.ellipse(64, 62, 28, 24);
         k.p.fillShaded(hex(0xf0506a), 0.4, 0.05, 1.8);
         k.p.ellipse(64, 48, 16, 8);
         k.p.fill(pal::white, 0.6);
         k.p.line(80, 40, 92, 26, hex(0x8fc7e6), 2.5);
       }},
      {"ぜんざい",
       [](Kit& k) {
         Opening o = k.owan();
         k.liquid(o, hex(0x6a2a2a));
         k.pieces(o, 8, hex(0x5a1f1f), hex(0x7a3030), 3, 2);
         // The white dumpling comes after the beans, so it lies on top of them, and before the
         // steam.
         k.p.ellipse(o.cx + 4, o.cy - 4, 12, 6);
         k.p.fillShaded(pal::white, 0.1, 0.1, 1.4);
         k.steam(o.cx, 48);
       }},
      {"クリームあんみつ",
       [](Kit& k) {
         Opening o = k.kobachi(hex(0x9cc3e0));
         k.pieces(o, 6, hex(0xe0e8f0), hex(0xd8e0e8), 5, 4);
         k.scoop(o.cx - 8, o.cy - 12, 12, pal::cream);
         k.p.ellipse(o.cx + 12, o.cy - 8, 9, 6);
         k.p.fillShaded(hex(0x5a1f1f), 0.2, 0.1, 1.4);
         k.p.circle(o.cx + 18, o.cy - 16, 4);
         k.p.fillShaded(pal::red, 0.3, 0.1, 1.2);
         k.pieces({o.cx, o.cy - 4, 20, 4}, 3, hex(0xf6a05a), hex(0x7fb35a), 3.5, 0);
       }},
  };
  return all;
}

}  // namespace

// Uses find rather than indexing, so asking for an unknown name adds nothing to the table. The
// caller must check for nullptr before calling the result.
Recipe recipeFor(const std::string& name) {
  auto it = recipes().find(name);
  return it == recipes().end() ? nullptr : it->second;
}

// Maps a dish type to a typical dish of that type. Any other text, the empty string included, ends
// at the bowl of plain rice. The five names must stay in the table as spelled here: if one were
// renamed there, its type would return nullptr instead of a picture.
Recipe recipeForType(const std::string& type) {
  if (type == "飲み物") return recipeFor("緑茶");
  if (type == "アルコール") return recipeFor("熱燗");
  if (type == "メイン") return recipeFor("野菜炒め");
  if (type == "サブ") return recipeFor("漬物");
  if (type == "その他") return recipeFor("おはぎ");
  // The bowl is an argument of the rice call, so it is painted first and the rice lands on top.
  return [](Kit& k) { k.rice(k.chawan(kIndigo)); };
}

}  // namespace artgen::dish
