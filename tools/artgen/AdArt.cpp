/*
 * Draws the pictures for the advertisements and the offer windows as vector shapes, and lists them
 * in a catalogue of name, size, description and drawing function. Nothing is painted when addAds
 * runs; the functions it stores do the work once they are called with a Painter. Small emblems
 * such as the cup, the cat and the sprout take a position and a scale and are shared between
 * pictures, while the full pictures use fixed coordinates. Those coordinates belong to the sizes
 * given in addAds, so a size and its drawing have to change together. Pictures with words are
 * drawn once per language from a table, with one layout for both.
 */
#include "AdArt.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "Painter.h"
#include "Palette.h"

// The network's advertisements sell apps of a make-believe studio, each in its own colours so
// that they never pass for part of the diner; every one carries the network's mark in its
// corner. The game's own pieces (the offer icon and its window's picture) keep the house style.
namespace artgen {

namespace {

constexpr Rgb kTeaGreen = hex(0x5d9c59);
constexpr Rgb kMatcha = hex(0xcfe3b4);
constexpr Rgb kCatOrange = hex(0xf0a04b);
constexpr Rgb kNight = hex(0x2d3a5c);
constexpr Rgb kPlum = hex(0x8a4f9e);

// The words of one language.
struct Words {
  // The tables below fill these fields by position, so a field that is added or moved must be
  // placed the same way in both. The family is set by each picture with words before it writes or
  // measures text.
  const char* family;
  const char* mark;      // 広告
  const char* teaTitle;  // banner: the tea house game
  const char* teaLine;
  const char* install;
  const char* catTitle;  // interstitial: the cat shopping street
  const char* catLine;
  const char* play;
  const char* farmTitle;  // medium rectangle: the little farm
  const char* farmLine;
  const char* video;  // the video card's heading
  const char* done;   // reward earned
};

constexpr Words kJapanese{kFontFamily,
                          "広告",
                          "ほっと一息 茶屋ものがたり",
                          "無料でのんびり遊べます",
                          "インストール",
                          "にゃんこ商店街",
                          "ねこたちのお店をそだてよう！",
                          "いますぐ遊ぶ",
                          "こもれび農園",
                          "野菜をそだてて村をにぎやかに",
                          "動画広告",
                          "プレゼントを受け取れます！"};
// The layouts don't adapt to the text, apart from the mark's plate, so a longer phrase has to fit
// the space that its picture leaves.
constexpr Words kChinese{kChineseFontFamily,         "广告",     "悠闲一刻 茶馆物语",
                         "免费畅玩，轻松惬意",       "安装",     "猫咪商店街",
                         "培育猫咪们的小店吧！",     "立即畅玩", "林间小农园",
                         "种菜养花，让村子热闹起来", "视频广告", "可以领取礼物了！"};

// The network's mark: a small plate in the top-left corner.
void mark(Painter& p, const Words& w, double x, double y, double size) {
  // The plate grows with the word: 0.4 of the text size remains free on either side. At size 13
  // the plate is 19.5 high and the baseline lies 14.95 below its top. Measuring depends on the
  // font, so the family must be set before.
  const double width = p.textWidth(w.mark, size, true) + size * 0.8;
  p.roundRect(x, y, width, size * 1.5, size * 0.3);
  p.fill(pal::white, 0.92);
  p.roundRect(x, y, width, size * 1.5, size * 0.3);
  p.stroke(pal::steelDark, 1.5);
  p.text(w.mark, x + width / 2, y + size * 1.15, size, pal::steelDark, true);
}

// A rounded app icon with a simple emblem drawn by `emblem`.
template <class Emblem>
void appIcon(Painter& p, double x, double y, double s, const Rgb& c, Emblem emblem) {
  // Drawn first, so the tile covers the shadow's upper part and only the rim below shows.
  p.softShadow(x + s / 2, y + s + 2, s * 0.45, s * 0.08, 0.25);
  p.roundRect(x, y, s, s, s * 0.22);
  p.fillShaded(c, 0.35, 0.15, 2);
  // The emblem gets the tile's centre and its full side, and scales itself: the banner's tile at
  // (24, 14) with side 72 gives centre (60, 50).
  emblem(x + s / 2, y + s / 2, s);
}

// Painted from back to front. The saucer is centred on the cup's bottom edge, and the tea lies on
// its top edge with the same half width, 0.22 s, so the three parts meet at any scale.
void teacup(Painter& p, double cx, double cy, double s) {
  p.ellipse(cx, cy + s * 0.22, s * 0.3, s * 0.07);
  p.fill(pal::white, 0.9);
  p.roundRect(cx - s * 0.22, cy - s * 0.12, s * 0.44, s * 0.34, s * 0.12);
  p.fillOutlined(pal::paper, 1.5);
  p.ellipse(cx, cy - s * 0.12, s * 0.22, s * 0.05);
  p.fill(kTeaGreen);
  for (int k = -1; k <= 1; ++k) {
    cairo_t* cr = p.cr();
    // The curve is built directly in cairo and then stroked through the Painter, which works on
    // the same context. The control points lean right and then left, which gives each wisp of
    // steam an S shape.
    cairo_move_to(cr, cx + k * s * 0.08, cy - s * 0.2);
    cairo_curve_to(cr, cx + k * s * 0.08 + s * 0.06, cy - s * 0.28, cx + k * s * 0.08 - s * 0.06,
                   cy - s * 0.34, cx + k * s * 0.08, cy - s * 0.42);
    p.stroke(pal::white, 2, 0.8);
  }
}

void catFace(Painter& p, double cx, double cy, double r) {
  // The ears come before the head, whose ellipse then covers their lower edges. Here the last
  // argument is a radius, not a side as in the other emblems.
  p.polygon({cx - r * 0.9, cy - r * 0.3, cx - r * 0.75, cy - r * 1.15, cx - r * 0.2, cy - r * 0.8});
  p.fillOutlined(kCatOrange, 2);
  p.polygon({cx + r * 0.9, cy - r * 0.3, cx + r * 0.75, cy - r * 1.15, cx + r * 0.2, cy - r * 0.8});
  p.fillOutlined(kCatOrange, 2);
  p.ellipse(cx, cy, r, r * 0.85);
  p.fillShaded(kCatOrange, 0.3, 0.1, 2);
  // One pass for each half of the face: the sign mirrors an eye and two whiskers about cx.
  for (double side : {-1.0, 1.0}) {
    p.ellipse(cx + side * r * 0.38, cy - r * 0.05, r * 0.1, r * 0.14);
    p.fill(pal::ink);
    p.line(cx + side * r * 0.5, cy + r * 0.2, cx + side * r * 1.1, cy + r * 0.12, pal::ink, 1.5);
    p.line(cx + side * r * 0.5, cy + r * 0.3, cx + side * r * 1.1, cy + r * 0.36, pal::ink, 1.5);
  }
  p.ellipse(cx, cy + r * 0.18, r * 0.08, r * 0.06);
  p.fill(pal::pink.darker(0.2));
  p.ellipse(cx - r * 0.55, cy + r * 0.3, r * 0.14, r * 0.08);
  p.fill(pal::blush, 0.7);
  p.ellipse(cx + r * 0.55, cy + r * 0.3, r * 0.14, r * 0.08);
  p.fill(pal::blush, 0.7);
}

void sprout(Painter& p, double cx, double cy, double s) {
  // The stem ends between the heights of the two leaves, which are set unevenly, at 0.12 s and
  // 0.18 s above the centre. All parts scale with s; at 60 the stem is 3.6 thick.
  p.line(cx, cy + s * 0.3, cx, cy - s * 0.05, pal::green.darker(0.3), s * 0.06);
  p.ellipse(cx - s * 0.16, cy - s * 0.12, s * 0.17, s * 0.09);
  p.fillOutlined(pal::green, 1.5);
  p.ellipse(cx + s * 0.16, cy - s * 0.18, s * 0.17, s * 0.09);
  p.fillOutlined(pal::green.lighter(0.2), 1.5);
}

// A pill with a label, as the advertisements' buttons.
void actionPill(Painter& p, const std::string& label, double cx, double cy, double w, double h,
                const Rgb& c) {
  // Placed by its centre, unlike the mark, which goes by its corner. A radius of h / 2 makes the
  // ends half circles, and a height of 52 gives text of size 23.4. The label is not measured, so w
  // must be chosen wide enough for both languages.
  p.roundRect(cx - w / 2, cy - h / 2, w, h, h / 2);
  p.fillShaded(c, 0.35, 0.2, 2.5);
  p.text(label, cx, cy + h * 0.18, h * 0.45, pal::white, true, 0, 2.5, c.darker(0.4));
}

void banner(Painter& p, const Words& w) {
  p.setFontFamily(w.family);
  p.rectangle(0, 0, 640, 100);
  p.verticalGradient(0, 100, kMatcha.lighter(0.4), kMatcha);
  // The rectangle is still the current path here, so it is what gets filled with the gradient.
  cairo_fill(p.cr());
  p.line(0, 1, 640, 1, kTeaGreen, 2);
  appIcon(p, 24, 14, 72, kTeaGreen,
          [&](double cx, double cy, double s) { teacup(p, cx, cy + 4, s); });
  // The -1 makes the line start at x = 112, 16 to the right of the icon. The pill covers 468 to
  // 628, which leaves the words 356 pixels.
  p.text(w.teaTitle, 112, 50, 28, kTeaGreen.darker(0.45), true, -1);
  p.text(w.teaLine, 112, 82, 19, pal::ink, false, -1);
  actionPill(p, w.install, 548, 52, 160, 52, hex(0x3f8fd2));
  // The mark comes last in the pictures that carry it, so nothing covers it.
  mark(p, w, 4, 4, 13);
}

void interstitial(Painter& p, const Words& w) {
  p.setFontFamily(w.family);
  // Inset by 2 so that the outline, 3 wide and centred on the edge, stays inside the 560 by 800
  // picture. The area outside the round corners is left unpainted.
  p.roundRect(2, 2, 556, 796, 28);
  p.verticalGradient(0, 800, hex(0xffe7b8), hex(0xffc98a));
  // Keeps the path after filling, so that the outline below follows the very same shape.
  cairo_fill_preserve(p.cr());
  p.stroke(pal::outline, 3);
  // The shopping street: awnings over little shop fronts.
  static const Rgb awnings[] = {pal::red, hex(0x3f8fd2), pal::green, kPlum};
  for (int k = 0; k < 4; ++k) {
    // Shops of 115 with gaps of 10: the first starts at 30 and the last ends at 520.
    const double x = 30 + k * 125;
    p.rectangle(x, 250, 115, 150);
    p.fillOutlined(pal::paper, 2);
    // Five stripes of 23 make up the shop's 115. Each ends in a point 10 lower, and the even ones
    // take the shop's colour, so both outer stripes are coloured.
    for (int s = 0; s < 5; ++s) {
      p.polygon({x + s * 23, 230, x + s * 23 + 23, 230, x + s * 23 + 23, 262, x + s * 23 + 11.5,
                 272, x + s * 23, 262});
      p.fillOutlined(s % 2 ? pal::white : awnings[k], 1.5);
    }
    p.rectangle(x + 35, 320, 45, 80);
    p.fillOutlined(pal::woodLight, 1.5);
  }
  // Painted after the shops because the ears reach up to about y = 361, in front of the shop
  // fronts that end at 400.
  catFace(p, 280, 470, 95);
  p.roundRect(40, 60, 480, 130, 24);
  p.fill(pal::white, 0.85);
  p.text(w.catTitle, 280, 130, 50, kCatOrange.darker(0.35), true, 0, 4, pal::white);
  p.text(w.catLine, 280, 172, 24, pal::ink, true);
  for (int k = 0; k < 5; ++k) p.star(90 + k * 95, 610, 18, pal::gold);
  actionPill(p, w.play, 280, 700, 340, 86, hex(0xe5553f));
  mark(p, w, 18, 18, 18);
}

void rectangle(Painter& p, const Words& w) {
  p.setFontFamily(w.family);
  p.rectangle(0, 0, 600, 500);
  p.verticalGradient(0, 500, pal::sky.lighter(0.3), pal::sky);
  cairo_fill(p.cr());
  // Fields in rows under the sky.
  p.rectangle(0, 300, 600, 200);
  p.verticalGradient(300, 500, pal::tatami, pal::tatamiDark);
  cairo_fill(p.cr());
  // Each row is shifted 20 to the right of the one above, which staggers the plants. They go from
  // the back row to the front, so nearer ones overlap those behind.
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 7; ++k) sprout(p, 50 + k * 84 + row * 20, 330 + row * 50, 60);
  p.circle(520, 80, 44);
  p.fill(pal::gold);
  p.text(w.farmTitle, 300, 120, 54, pal::tatamiEdge, true, 0, 5, pal::white);
  p.text(w.farmLine, 300, 180, 26, pal::ink, true, 0, 3, pal::white);
  // Reaches from y = 230 to 294 and so ends just above the fields, which begin at 300.
  actionPill(p, w.install, 300, 262, 240, 64, kTeaGreen);
  // Traced one pixel inside, so the stroke of width 2 lies entirely within the picture.
  p.rectangle(1, 1, 598, 498);
  p.stroke(pal::steelDark, 2);
  mark(p, w, 8, 8, 16);
}

void videoCard(Painter& p, const Words& w) {
  p.setFontFamily(w.family);
  p.roundRect(2, 2, 556, 796, 28);
  p.verticalGradient(0, 800, kNight.lighter(0.15), kNight.darker(0.3));
  cairo_fill_preserve(p.cr());
  p.stroke(pal::outline, 3);
  // The screen the video plays on, and the countdown's plate in the corner.
  p.roundRect(30, 110, 500, 500, 20);
  p.fill(pal::white, 0.08);
  // Only the plate is painted; the number is not part of this picture. It spans 20 to 88 down and
  // so stays clear of the screen.
  p.circle(80, 54, 34);
  p.fill(pal::white, 0.18);
  p.text(w.video, 300, 66, 30, pal::white, true);
  for (int k = 0; k < 9; ++k) {
    p.circle(60 + k * 55, 650, 4);
    p.fill(pal::white, 0.35);
  }
  // Placed at the bottom left here, because the countdown's plate occupies the upper corner.
  mark(p, w, 18, 740, 18);
}

// One frame of the video: a rice-ball character hopping, with stars around it.
void videoFrame(Painter& p, int frame) {
  // For frames 0 to 3 the sine gives 0, 40, 0 and -40. Only its absolute value is used, so the
  // figure is on the ground in even frames and 40 up in odd ones, two hops in four frames.
  const double hop = std::sin(frame * M_PI / 2) * 40;
  p.rectangle(0, 0, 480, 480);
  p.verticalGradient(0, 480, hex(0xffe3f0), hex(0xffc2d6));
  cairo_fill(p.cr());
  // The shadow stays on the ground and shrinks from 100 to 60 while the figure is up.
  p.softShadow(240, 400, 100 - std::fabs(hop), 18, 0.3);
  const double cy = 270 - std::fabs(hop);
  p.polygon({240, cy - 150, 360, cy + 100, 120, cy + 100});
  cairo_t* cr = p.cr();
  cairo_new_path(cr);
  p.roundRect(125, cy - 110, 230, 215, 90);
  p.fillShaded(pal::white, 0.1, 0.15, 3);
  p.rectangle(175, cy + 40, 130, 66);
  p.fillOutlined(hex(0x2f3b2f), 2.5);
  for (double side : {-1.0, 1.0}) {
    // The eyes are open, 12 high, in the air and narrowed to 3 on the ground.
    p.ellipse(240 + side * 40, cy - 20, 9, frame % 2 ? 12 : 3);
    p.fill(pal::ink);
    p.ellipse(240 + side * 68, cy + 8, 16, 8);
    p.fill(pal::blush, 0.7);
  }
  // Without an empty path the arc would be joined by a line to any point left from before. Since y
  // grows downwards, angles from 0.2 to just under pi run along the lower side and make a smile.
  cairo_new_path(cr);
  cairo_arc(cr, 240, cy + 2, 16, 0.2, M_PI - 0.2);
  p.stroke(pal::ink, 3);
  for (int k = 0; k < 6; ++k) {
    // Six stars 60 degrees apart, turned by 22.5 degrees with each frame. The ring is slightly
    // flatter than wide, 190 against 200.
    const double a = k * M_PI / 3 + frame * M_PI / 8;
    p.star(240 + std::cos(a) * 200, 240 + std::sin(a) * 190, k % 2 ? 12 : 18,
           k % 3 ? pal::gold : pal::white);
  }
}

void videoDone(Painter& p, const Words& w) {
  p.setFontFamily(w.family);
  // Centred in its 420 by 72 picture, with 5 free at the sides and 4 above and below for the
  // outline.
  actionPill(p, w.done, 210, 36, 410, 64, pal::green);
}

void closeButton(Painter& p) {
  // The radius leaves a border of 6 inside the 72 by 72 picture, room for the outline.
  p.circle(36, 36, 30);
  p.fillShaded(pal::ink.lighter(0.15), 0.2, 0.1, 3);
  p.line(24, 24, 48, 48, pal::white, 6);
  p.line(48, 24, 24, 48, pal::white, 6);
}

void spinner(Painter& p) {
  // Twelve dots, 30 degrees apart, grow from radius 6 to 9.85 and from opacity 0.25 to 0.91, which
  // looks like a trail running clockwise. The ring reaches 49.85 from the centre at most, so
  // turning the picture of 112 about its middle cuts nothing off.
  for (int k = 0; k < 12; ++k) {
    const double a = k * M_PI / 6;
    p.circle(56 + std::cos(a) * 40, 56 + std::sin(a) * 40, 6 + k * 0.35);
    p.fill(pal::white, 0.25 + k * 0.06);
  }
}

// The offer icon: a little television with a ribbon, playing a present.
void offerIcon(Painter& p) {
  p.softShadow(56, 104, 40, 6, 0.3);
  p.roundRect(10, 24, 92, 72, 16);
  p.fillShaded(pal::noren, 0.3, 0.2, 3);
  p.roundRect(20, 33, 72, 54, 10);
  p.fillOutlined(pal::cream, 2);
  // The triangle's centre of mass is at (56, 60), the middle of the screen, so it looks centred
  // although its box lies to the right.
  p.polygon({48, 45, 48, 75, 72, 60});
  p.fillOutlined(pal::red, 2);
  p.line(36, 24, 26, 8, pal::outline, 3);
  p.line(76, 24, 86, 8, pal::outline, 3);
  p.star(92, 22, 12, pal::gold);
}

// The present a video brings, for the offer window.
void presentBox(Painter& p) {
  p.softShadow(100, 184, 70, 10, 0.3);
  p.rectangle(38, 86, 124, 94);
  p.fillShaded(pal::red, 0.3, 0.15, 3);
  // The lid overlaps the top 12 of the box and is a little wider. The ribbon follows, from the
  // lid's top at 64 to the box's bottom at 180, so it crosses both.
  p.rectangle(28, 64, 144, 34);
  p.fillShaded(pal::red.lighter(0.1), 0.35, 0.1, 3);
  p.rectangle(88, 64, 24, 116);
  p.fillShaded(pal::gold, 0.3, 0.1, 2);
  p.ellipse(78, 50, 24, 16);
  p.fillOutlined(pal::gold, 2.5);
  p.ellipse(122, 50, 24, 16);
  p.fillOutlined(pal::gold, 2.5);
  for (int k = 0; k < 3; ++k) p.star(30 + k * 70, 24 + (k % 2) * 14, 10, pal::gold);
}

// The studio's other apps: four little app tiles on a plate, with a star badge.
void recommendIcon(Painter& p) {
  p.softShadow(42, 80, 32, 4, 0.25);
  p.roundRect(6, 6, 72, 72, 16);
  p.fillShaded(pal::paper, 0.2, 0.1, 2.5);
  static const Rgb tiles[] = {kTeaGreen, kCatOrange, pal::sky, kPlum};
  for (int k = 0; k < 4; ++k) {
    // k % 2 picks the column and k / 2 the row, so the tiles start at 14 or 44. With sides of 26
    // they end at 70, which leaves 8 free on each side of the plate.
    p.roundRect(14 + (k % 2) * 30, 14 + (k / 2) * 30, 26, 26, 7);
    p.fillShaded(tiles[k], 0.3, 0.15, 1.5);
  }
  p.star(70, 14, 11, pal::gold);
}

// The studio's own picture when the network has none: its three apps on a cream card; the
// words are the scene's.
void houseFallback(Painter& p) {
  p.rectangle(0, 0, 600, 500);
  p.verticalGradient(0, 500, pal::paper, pal::cream);
  cairo_fill(p.cr());
  appIcon(p, 50, 170, 150, kTeaGreen,
          [&](double cx, double cy, double s) { teacup(p, cx, cy + 8, s); });
  appIcon(p, 225, 150, 150, kCatOrange.lighter(0.3),
          [&](double cx, double cy, double s) { catFace(p, cx, cy + 10, s * 0.3); });
  appIcon(p, 400, 170, 150, pal::sky,
          [&](double cx, double cy, double s) { sprout(p, cx, cy + 10, s * 0.9); });
  for (int k = 0; k < 5; ++k) p.star(90 + k * 105, 390, 16, pal::gold);
}

}  // namespace

void addAds(Catalog& out) {
  // The functions keep a pointer to the table, not a copy. Both tables exist for the whole run, so
  // the pictures can be drawn long after addAds has returned.
  for (const Words* w : {&kJapanese, &kChinese}) {
    // Japanese pictures have the plain name and Chinese ones the suffix, as in ADS/banner and
    // ADS/banner_CHN.
    const std::string lang = w == &kJapanese ? "" : "_CHN";
    out.push_back({"ADS/banner" + lang, 640, 100, "the network's banner strip",
                   [w](Painter& p) { banner(p, *w); }});
    out.push_back({"ADS/interstitial" + lang, 560, 800, "the network's interstitial card",
                   [w](Painter& p) { interstitial(p, *w); }});
    out.push_back({"ADS/rectangle" + lang, 600, 500, "the network's medium rectangle",
                   [w](Painter& p) { rectangle(p, *w); }});
    out.push_back({"ADS/video" + lang, 560, 800,
                   "the video card: countdown plate at the top left, screen at 30..530, 110..610",
                   [w](Painter& p) { videoCard(p, *w); }});
    out.push_back({"ADS/video_done" + lang, 420, 72, "the video's reward earned",
                   [w](Painter& p) { videoDone(p, *w); }});
  }
  // The number is captured by value, so each entry keeps its own frame, from ADS/video_frame0 to
  // ADS/video_frame3.
  for (int frame = 0; frame < 4; ++frame)
    out.push_back({"ADS/video_frame" + std::to_string(frame), 480, 480, "the video's picture",
                   [frame](Painter& p) { videoFrame(p, frame); }});
  // From here on the pictures have no words, so they need neither a table nor a suffix and their
  // functions are stored directly.
  out.push_back({"ADS/close", 72, 72, "the advertisements' close button", closeButton});
  out.push_back({"ADS/spinner", 112, 112, "the busy indicator's ring", spinner});
  out.push_back({"ADS/house_fallback", 600, 500, "the studio's own picture in the house screen",
                 houseFallback});
  out.push_back({"UI/ad_icon", 112, 112, "the video offer icon", offerIcon});
  out.push_back({"UI/ad_present", 200, 200, "the present of the video offer window", presentBox});
  out.push_back({"UI/recommend_icon", 84, 84, "the recommended apps icon", recommendIcon});
}

}  // namespace artgen
