/*
 * Registers two groups of animation frames in the catalogue: effects from a table of families and
 * emotion marks chosen by name. Each frame becomes an entry whose closure holds its own progress
 * value, so frames can be painted in any order and none depends on the one before. The effect
 * routines build on two shared helpers, burst for rays and flash for a glow with stars, and add
 * their own shapes. Effects step through t without reaching 1, while emotion marks use 0, 0.5 and
 * 1.
 */
#include <cmath>

#include "Sections.h"
#include "UiKit.h"

// Short animated effects as numbered frames, and the emotion marks of conversations. Each
// family is drawn by one routine from its progress t in [0, 1].
namespace artgen {

namespace {

// One row of the effect table. The size is the side of a square canvas, which is why the drawing
// routines use a single centre value for both x and y.
struct Family {
  std::string name;
  int size;
  int frames;
  std::string purpose;
  void (*draw)(Painter&, double size, double t);
};

// Rays grow outwards while they fade. The radius goes from 0.135 s to 0.45 s and the fade follows
// 1 - t * t, slow at first: for s = 96 and t = 0.5 the radius is about 28 and the opacity 0.75.
// The added t * 0.6 turns the whole wheel a little as it opens.
void burst(Painter& p, double s, double t, const Rgb& c, int rays) {
  const double cx = s / 2, r = s * 0.45 * (0.3 + 0.7 * t), fade = 1 - t * t;
  for (int k = 0; k < rays; ++k) {
    const double a = k * 2 * M_PI / rays + t * 0.6;
    p.line(cx + std::cos(a) * r * 0.45, cx + std::sin(a) * r * 0.45, cx + std::cos(a) * r,
           cx + std::sin(a) * r, c, s * 0.05 * fade + 1, fade);
  }
  p.starPath(cx, cx, s * 0.22 * (1 - t * 0.6), 4, 0.35);
  p.fill(pal::white, fade);
}

void spark(Painter& p, double s, double t) { burst(p, s, t, pal::gold, 8); }

void heart(Painter& p, double s, double t) {
  // The heart rises steadily and beats once per cycle. In its four frames k is 0.8, 1.0, 0.8 and
  // 0.6.
  const double cx = s / 2, lift = t * s * 0.15, k = 0.8 + 0.2 * std::sin(t * M_PI * 2);
  p.heartPath(cx, cx - lift, s * 0.28 * k);
  p.fillShaded(hex(0xf0506a), 0.35, 0.1, 2.2);
  p.gloss(cx - s * 0.1, cx - lift - s * 0.08, s * 0.06, s * 0.04, 0.7);
  for (int i = 0; i < 3; ++i) {
    // Angles fan out around straight up, at -0.9, 0 and 0.9 radians from it. Only the sideways
    // distance grows with t, so the outer stars drift apart.
    const double a = -M_PI / 2 + (i - 1) * 0.9;
    p.star(cx + std::cos(a) * s * 0.4 * (0.5 + t), cx - lift + std::sin(a) * s * 0.35, s * 0.06,
           pal::pink);
  }
}

void hungry(Painter& p, double s, double t) {
  // An empty bowl with a wobbling "..." cloud: please, some food.
  const double cx = s / 2, wob = std::sin(t * M_PI * 2) * 3;
  ui::balloon(p, 6, 6 + wob, s - 12, s * 0.62, cx, pal::white);
  p.ellipse(cx, s * 0.32 + wob, s * 0.22, s * 0.06);
  p.fillOutlined(pal::white, 1.6);
  cairo_new_path(p.cr());
  cairo_move_to(p.cr(), cx - s * 0.22, s * 0.32 + wob);
  cairo_curve_to(p.cr(), cx - s * 0.2, s * 0.5 + wob, cx + s * 0.2, s * 0.5 + wob, cx + s * 0.22,
                 s * 0.32 + wob);
  p.fillShaded(hex(0x3f6fa8), 0.3, 0.1, 1.8);
  for (int k = 0; k < 3; ++k) {
    // One dot at a time is enlarged from 2.5 to 4. With t at 0, 0.25, 0.5 and 0.75 the index is 0,
    // 0, 1 and 2; the remainder would bring t = 1 back to the first dot.
    p.circle(cx - s * 0.12 + k * s * 0.12, s * 0.15 + wob,
             2.5 + (k == static_cast<int>(t * 3) % 3 ? 1.5 : 0));
    p.fill(pal::woodDark);
  }
}

void flash(Painter& p, double s, double t, const Rgb& c) {
  const double cx = s / 2;
  // The glow fades from white in the middle to fully transparent at the rim, so painting the whole
  // canvas leaves no visible square. It widens with t while its strength falls to zero.
  p.radialGradient(cx, cx, s * 0.5 * (0.4 + t * 0.6), pal::white, 0.9 * (1 - t), c, 0);
  cairo_paint(p.cr());
  for (int k = 0; k < 6; ++k) {
    const double a = k * M_PI / 3 + 0.3;
    const double r = s * (0.15 + 0.3 * t);
    p.star(cx + std::cos(a) * r, cx + std::sin(a) * r, s * 0.06 * (1 - t) + 1.5, c);
  }
}

void foodFlash(Painter& p, double s, double t) { flash(p, s, t, pal::gold); }
void buildFlash(Painter& p, double s, double t) {
  flash(p, s, t, pal::green);
  burst(p, s, t, pal::cream, 12);
}

void cookPoint(Painter& p, double s, double t) {
  const double cx = s / 2, y = s * (0.65 - 0.35 * t);
  p.ellipse(cx, y, s * 0.16, s * 0.18);
  p.fillShaded(hex(0xf2803a), 0.3, 0.1, 1.8);
  p.text("+1", cx + s * 0.2, y - s * 0.12, s * 0.22, pal::white, true, 0, 3, hex(0xc85a1a));
  burst(p, s, t, hex(0xf2a03a), 6);
}

void cookPointFull(Painter& p, double s, double t) {
  flash(p, s, t, hex(0xf2803a));
  ui::title(p, "満タン！", s / 2, s * 0.58 - t * 10, s * 0.2, hex(0xd8602a));
}

void levelUp(Painter& p, double s, double t) {
  flash(p, s, t, pal::gold);
  // The title pops in over the first 0.3 of the run, then holds. In six frames the scale is 0.6,
  // about 0.82, and 1 from the third frame on.
  const double k = t < 0.3 ? t / 0.3 : 1;
  ui::title(p, "お店レベルアップ！", s / 2, s * 0.55, s * 0.11 * (0.6 + 0.4 * k), pal::noren);
}

void coinGet(Painter& p, double s, double t) {
  ui::coin(p, s / 2, s / 2 - t * s * 0.2, s * 0.3 * (1 - t * 0.4), std::cos(t * M_PI * 2));
  burst(p, s, t, pal::gold, 8);
}

// The pointing hand of the tutorial: taps down and back up.
void pointer(Painter& p, double s, double t) {
  // The hand goes down and returns along half a sine wave: at size 128 the four frames are pushed
  // by 0, about 9, 12.8 and 9. The hand itself is drawn in fixed units, so another canvas size
  // would move it without scaling it.
  const double push = std::sin(t * M_PI) * s * 0.1;
  Painter::Scope sc(p);
  cairo_translate(p.cr(), s * 0.5, s * 0.45 + push);
  cairo_rotate(p.cr(), -0.35);
  p.roundRect(-8, -34, 16, 40, 8);
  p.fillShaded(pal::cream, 0.2, 0.1, 2.5);
  p.roundRect(-20, 0, 40, 34, 12);
  p.fillShaded(pal::cream, 0.2, 0.1, 2.5);
  p.roundRect(-16, 30, 32, 12, 4);
  p.fillShaded(pal::noren, 0.2, 0.1, 2);
  // Tap lines show around the lowest point; of the four frames that means t = 0.5 and t = 0.75.
  if (t > 0.4 && t < 0.8) {
    for (int k = 0; k < 5; ++k) {
      const double a = -M_PI / 2 + (k - 2) * 0.5;
      p.line(std::cos(a) * 40, -34 + std::sin(a) * 16, std::cos(a) * 52, -34 + std::sin(a) * 26,
             pal::gold, 3);
    }
  }
}

// Adding a row is enough to add an effect. The name becomes part of the catalogue path, so it must
// be unique.
const Family kFamilies[] = {
    {"spark", 96, 6, "tap spark on a customer or the grandmother", spark},
    {"heart", 80, 4, "satisfaction mark over a customer served a favourite", heart},
    {"hungry", 72, 4, "hungry mark over a waiting customer", hungry},
    {"foodflash", 128, 6, "flash where a cooked dish enters the stock", foodFlash},
    {"buildflash", 192, 6, "flash where new equipment appears", buildFlash},
    {"cookpoint", 96, 5, "one cook point recovered", cookPoint},
    {"cookpoint_full", 160, 6, "cook points fully recovered", cookPointFull},
    {"levelup", 320, 6, "shop level up", levelUp},
    {"coinget", 72, 5, "a coin collected", coinGet},
    {"pointer", 128, 4, "tutorial pointer: a tapping hand", pointer},
};

// Emotion marks of the conversation player, one family per emotion word.
struct Emotion {
  const char* name;
  const char* word;
};
const Emotion kEmotions[] = {
    {"laugh", "笑い"},       {"joy", "喜び"},          {"angry", "怒る"},
    {"worried", "困る"},     {"downcast", "落ち込む"}, {"sad", "悲しい"},
    {"panic", "うろたえる"}, {"question", "？"},       {"exclamation", "！"}};

// Picks the drawing by name on a canvas fixed at 96, which must agree with the size given in
// addEffects. The last branch takes whatever is left, so a misspelt name draws an exclamation mark
// instead of failing.
void emotion(Painter& p, const std::string& name, double t) {
  const double s = 96, cx = s / 2, bounce = std::sin(t * M_PI) * 6;
  if (name == "laugh") {
    for (int k = 0; k < 2; ++k)
      p.text("ハ", 30 + k * 32, 56 - bounce - k * 10, 30, pal::gold, true, 0, 4, pal::outline);
  } else if (name == "joy") {
    for (int k = 0; k < 3; ++k)
      p.star(24 + k * 24, 40 - bounce + (k % 2) * 16, 11, k == 1 ? pal::pink : pal::gold);
  } else if (name == "angry") {
    Painter::Scope sc(p);
    cairo_translate(p.cr(), cx, cx);
    cairo_scale(p.cr(), 1 + bounce / 40, 1 + bounce / 40);
    for (int k = 0; k < 4; ++k) {
      // Rotations add up: each pass turns a further quarter, putting the same arc into all four
      // corners. The new path matters, since cairo_arc would otherwise join the arc to a point
      // left over from before.
      cairo_rotate(p.cr(), M_PI / 2);
      cairo_new_path(p.cr());
      cairo_arc(p.cr(), 14, 14, 10, M_PI, 1.5 * M_PI);
      p.stroke(pal::red, 6);
    }
  } else if (name == "worried") {
    for (int k = 0; k < 3; ++k) {
      cairo_new_path(p.cr());
      cairo_arc(p.cr(), cx, cx + 10, 12 + k * 10, M_PI * 1.2 + t, M_PI * 1.8 + t);
      p.stroke(pal::indigo, 3, 0.8);
    }
    p.ellipse(72, 30 + bounce, 7, 10);
    p.fillShaded(pal::sky, 0.3, 0.1, 1.6);
  } else if (name == "downcast" || name == "sad") {
    // Sad has two lines, at x = 22 and 38, leaving the right side free for the tear at 64;
    // downcast fills the space with four.
    const int lines = name == "sad" ? 2 : 4;
    for (int k = 0; k < lines; ++k)
      p.line(22 + k * 16, 20 + bounce, 22 + k * 16, 60 + bounce, pal::indigo, 3, 0.75);
    if (name == "sad") {
      p.ellipse(64, 56 + bounce * 2, 8, 11);
      p.fillShaded(pal::sky, 0.3, 0.1, 1.6);
    }
  } else if (name == "panic") {
    for (int k = 0; k < 3; ++k) {
      p.ellipse(20 + k * 28, 34 + (k % 2) * 14 - bounce, 7, 10);
      p.fillShaded(pal::sky, 0.3, 0.1, 1.6);
    }
  } else {
    const bool question = name == "question";
    Painter::Scope sc(p);
    cairo_translate(p.cr(), cx, cx);
    cairo_rotate(p.cr(), (question ? 0.15 : -0.1) * std::sin(t * M_PI * 2));
    p.text(question ? "？" : "！", 0, 22 - bounce, 64, question ? hex(0x5a8fc8) : pal::red, true, 0,
           6, pal::white);
  }
}

}  // namespace

void addEffects(Catalog& out) {
  for (const Family& f : kFamilies) {
    for (int k = 0; k < f.frames; ++k) {
      // The last frame stops short of t = 1, where fading effects would be empty.
      const double t = static_cast<double>(k) / f.frames;
      const double size = f.size;
      auto draw = f.draw;
      out.push_back({"EFFECT/" + f.name + twoDigits(k + 1), f.size, f.size,
                     f.purpose + ", frame " + std::to_string(k + 1),
                     [draw, size, t](Painter& p) { draw(p, size, t); }});
    }
  }
  for (const Emotion& e : kEmotions) {
    for (int k = 0; k < 3; ++k) {
      const std::string name = e.name;
      // Dividing by 2.0 gives 0, 0.5 and 1; an integer division would give 0, 0 and 1. The bounce
      // is zero at both ends, so the mark starts and finishes at rest.
      const double t = k / 2.0;
      out.push_back(
          {"EFFECT/emote_" + name + twoDigits(k + 1), 96, 96,
           std::string("emotion mark for 「") + e.word + "」, frame " + std::to_string(k + 1),
           [name, t](Painter& p) { emotion(p, name, t); }});
    }
  }
}

}  // namespace artgen
