/*
 * Draws shapes, gradients, wood and text through a cairo context that the caller owns. The path
 * methods leave a current path behind and the filling and stroking methods use it up, so a caller
 * sets a path first and paints it next. Painting replaces the context's source colour, and a
 * stroke also changes its line width, join and cap. Methods that move, scale, clip or choose a
 * font save the cairo state and restore it before they return.
 */
#include "Painter.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdlib>
#include <mutex>

namespace artgen {

void Painter::rectangle(double x, double y, double w, double h) {
  cairo_new_path(cr_);
  cairo_rectangle(cr_, x, y, w, h);
}

void Painter::roundRect(double x, double y, double w, double h, double r) {
  // A radius above half the shorter side would make the arcs overlap, so it is capped: a 40 by 20
  // box asked for r = 15 gets 10 and ends in two half circles.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_path(cr_);
  // cairo_arc joins each arc to the end of the one before with a straight line, which gives the
  // sides; the corners must therefore stay in this clockwise order.
  cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr_);
}

void Painter::ellipse(double cx, double cy, double rx, double ry) {
  cairo_new_path(cr_);
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  // A zero scale would put the context into an error state, hence the floor of 0.01.
  cairo_scale(cr_, std::max(rx, 0.01), std::max(ry, 0.01));
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  // Restoring leaves the path alone, and doing it before any stroke keeps the outline equally
  // thick all round.
  cairo_restore(cr_);
  cairo_close_path(cr_);
}

void Painter::polygon(std::initializer_list<double> xy) {
  cairo_new_path(cr_);
  const double* p = xy.begin();
  // An odd last number is ignored, and an empty list leaves an empty path.
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    if (i == 0)
      cairo_move_to(cr_, p[i], p[i + 1]);
    else
      cairo_line_to(cr_, p[i], p[i + 1]);
  }
  cairo_close_path(cr_);
}

void Painter::starPath(double cx, double cy, double r, int points, double inner) {
  cairo_new_path(cr_);
  for (int i = 0; i < points * 2; ++i) {
    // Corners alternate between r and r * inner, starting straight up. Five points give ten
    // corners, 36 degrees apart.
    const double a = -M_PI / 2 + i * M_PI / points;
    const double rr = (i % 2) ? r * inner : r;
    cairo_line_to(cr_, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr_);
}

void Painter::heartPath(double cx, double cy, double s) {
  cairo_new_path(cr_);
  // From the bottom tip the first curve climbs the left lobe to the notch, and the second mirrors
  // it back down.
  cairo_move_to(cr_, cx, cy + s * 0.9);
  cairo_curve_to(cr_, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 0.95, cx, cy - s * 0.35);
  cairo_curve_to(cr_, cx + s * 0.9, cy - s * 0.95, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr_);
}

void Painter::star(double cx, double cy, double r, const Rgb& c) {
  starPath(cx, cy, r);
  // The outline grows with the star but stays visible: r = 10 gives 1.8, while r = 4 would give
  // 0.72 and gets 1.
  fillOutlined(c, std::max(1.0, r * 0.18));
}

void Painter::color(const Rgb& c, double alpha) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
}

void Painter::verticalGradient(double y0, double y1, const Rgb& top, const Rgb& bottom,
                               double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr_, g);
  // The context holds its own reference to the pattern, so ours is dropped here.
  cairo_pattern_destroy(g);
}

void Painter::radialGradient(double cx, double cy, double r, const Rgb& inner, double innerAlpha,
                             const Rgb& outer, double outerAlpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, innerAlpha);
  cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, outerAlpha);
  cairo_set_source(cr_, g);
  cairo_pattern_destroy(g);
}

void Painter::fill(const Rgb& c, double alpha) {
  color(c, alpha);
  cairo_fill(cr_);
}

void Painter::fillOutlined(const Rgb& c, double lineWidth, const Rgb& line) {
  color(c);
  // A plain fill would clear the path and leave nothing for the outline to stroke.
  cairo_fill_preserve(cr_);
  stroke(line, lineWidth);
}

void Painter::fillShaded(const Rgb& c, double top, double bottom, double lineWidth) {
  double x0, y0, x1, y1;
  // The gradient runs over the height of the path itself, so the path must be set before this
  // call.
  cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
  verticalGradient(y0, y1, c.lighter(top), c.darker(bottom));
  cairo_fill_preserve(cr_);
  stroke(pal::outline, lineWidth);
}

void Painter::stroke(const Rgb& c, double lineWidth, double alpha) {
  color(c, alpha);
  cairo_set_line_width(cr_, lineWidth);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr_);
}

void Painter::line(double x0, double y0, double x1, double y1, const Rgb& c, double width,
                   double alpha) {
  cairo_new_path(cr_);
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  stroke(c, width, alpha);
}

void Painter::softShadow(double cx, double cy, double rx, double ry, double alpha) {
  Scope s(*this);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  radialGradient(0, 0, 1, pal::shadow, alpha, pal::shadow, 0);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr_);
}

void Painter::gloss(double cx, double cy, double rx, double ry, double alpha) {
  ellipse(cx, cy, rx, ry);
  fill(pal::white, alpha);
}

void Painter::woodPlanks(double x, double y, double w, double h, double plank, const Rgb& base,
                         Rng& rng, bool vertical) {
  Scope s(*this);
  cairo_rectangle(cr_, x, y, w, h);
  // The clip cuts off the last plank and any grain that overruns: 100 px in planks of 30 start at
  // 0, 30, 60 and 90, the last showing 10. The plank width must be positive, or the loop would not
  // advance.
  cairo_clip(cr_);
  const double length = vertical ? h : w;
  const double across = vertical ? w : h;
  for (double a = 0; a < across; a += plank) {
    const Rgb tone = base.mix(rng.below(2) ? pal::woodLight : pal::woodDark, rng.range(0, 0.18));
    if (vertical)
      cairo_rectangle(cr_, x + a, y, plank, h);
    else
      cairo_rectangle(cr_, x, y + a, w, plank);
    fill(tone);
    // Grain: a few long, gently waving lines per plank.
    const int lines = 2 + rng.below(3);
    for (int i = 0; i < lines; ++i) {
      const double off = a + plank * rng.range(0.15, 0.85);
      const double wave = rng.range(0.5, 2.0);
      const double phase = rng.range(0, 6.28);
      cairo_new_path(cr_);
      for (double t = 0; t <= length; t += 6) {
        // The sine repeats about every 251 px, so the grain bends slowly, by at most `wave` pixels
        // to either side.
        const double d = off + std::sin(t / 40.0 + phase) * wave;
        if (vertical)
          cairo_line_to(cr_, x + d, y + t);
        else
          cairo_line_to(cr_, x + t, y + d);
      }
      stroke(base.darker(0.3), 0.8, 0.35);
    }
    // Seam between planks.
    if (vertical)
      line(x + a, y, x + a, y + h, base.darker(0.45), 1.2, 0.7);
    else
      line(x, y + a, x + w, y + a, base.darker(0.45), 1.2, 0.7);
  }
}

// cairo and fontconfig keep every font they load in caches of their own, which they release
// only when asked; a process that never asks ends with them on its heap, as leaks to a leak
// checker. So the first text drawn arranges for them to be emptied at exit, once every surface
// is gone.
static void releaseFontCachesAtExit() {
  static std::once_flag once;
  std::call_once(once, [] {
    std::atexit([] {
      // cairo goes first because its cached fonts can still hold fontconfig objects.
      cairo_debug_reset_static_data();
      FcFini();
    });
  });
}

static void selectFont(cairo_t* cr, const char* family, double size, bool bold) {
  releaseFontCachesAtExit();
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

double Painter::textWidth(const std::string& s, double size, bool bold) {
  Scope sc(*this);
  selectFont(cr_, fontFamily_, size, bold);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, s.c_str(), &e);
  // The advance, not the inked width, is what text() aligns by, so measured and drawn widths agree
  // and trailing spaces count.
  return e.x_advance;
}

void Painter::text(const std::string& s, double x, double y, double size, const Rgb& c, bool bold,
                   int align, double outlineWidth, const Rgb& rim) {
  Scope sc(*this);
  selectFont(cr_, fontFamily_, size, bold);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, s.c_str(), &e);
  // With x = 100 and an advance of 40, the text starts at 100 for left, 60 for right and 80 for
  // centred.
  const double left = align < 0 ? x : align > 0 ? x - e.x_advance : x - e.x_advance / 2;
  cairo_new_path(cr_);
  cairo_move_to(cr_, left, y);
  cairo_text_path(cr_, s.c_str());
  if (outlineWidth > 0) {
    color(rim);
    cairo_set_line_width(cr_, outlineWidth);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    // The stroke straddles the glyph edge and the fill below covers its inner half, so a width of
    // 4 shows a rim of 2.
    cairo_stroke_preserve(cr_);
  }
  color(c);
  cairo_fill(cr_);
}

std::vector<std::string> utf8Characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 月 starts with 0xe6 and takes three bytes. The input must be
    // valid UTF-8, since the following bytes are not checked; a sequence cut off at the end comes
    // out short.
    const size_t len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

}  // namespace artgen
