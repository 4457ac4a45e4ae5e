#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "Palette.h"
#include "Rng.h"

namespace artgen {

// The font families the game itself ships with, Japanese and the simplified Chinese of the
// Chinese texts (the same characters are drawn differently); cairo finds them through
// fontconfig.
inline constexpr const char* kFontFamily = "Noto Sans CJK JP";
inline constexpr const char* kChineseFontFamily = "Noto Sans CJK SC";

// Thin drawing vocabulary over a cairo context, shared by every picture: paths, outlined
// fills, gradients, soft shadows, wood and text. Coordinates are the texture's pixels, y down.
class Painter {
 public:
  explicit Painter(cairo_t* cr) : cr_(cr) {}
  cairo_t* cr() const { return cr_; }

  // Restores the cairo state when it goes out of scope.
  class Scope {
   public:
    explicit Scope(Painter& p) : cr_(p.cr()) { cairo_save(cr_); }
    ~Scope() { cairo_restore(cr_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    cairo_t* cr_;
  };

  // Paths (each starts a new path).
  void rectangle(double x, double y, double w, double h);
  void roundRect(double x, double y, double w, double h, double r);
  void ellipse(double cx, double cy, double rx, double ry);
  void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
  void polygon(std::initializer_list<double> xy);  // x0, y0, x1, y1, ...
  void starPath(double cx, double cy, double r, int points = 5, double inner = 0.45);
  void heartPath(double cx, double cy, double size);
  // A filled, outlined five-pointed star.
  void star(double cx, double cy, double r, const Rgb& c);

  // Colour sources.
  void color(const Rgb& c, double alpha = 1.0);
  void verticalGradient(double y0, double y1, const Rgb& top, const Rgb& bottom,
                        double alpha = 1.0);
  void radialGradient(double cx, double cy, double r, const Rgb& inner, double innerAlpha,
                      const Rgb& outer, double outerAlpha);

  // Filling the current path: plain, or with the soft brown outline of the house style.
  void fill(const Rgb& c, double alpha = 1.0);
  void fillOutlined(const Rgb& c, double lineWidth = 2.5, const Rgb& line = pal::outline);
  // Fills with a top-to-bottom gradient between c lightened and c darkened, then outlines.
  void fillShaded(const Rgb& c, double top, double bottom, double lineWidth = 2.5);
  void stroke(const Rgb& c, double lineWidth, double alpha = 1.0);
  void line(double x0, double y0, double x1, double y1, const Rgb& c, double width,
            double alpha = 1.0);

  // A blurred oval under objects standing on the floor or a table.
  void softShadow(double cx, double cy, double rx, double ry, double alpha = 0.35);
  // A glossy highlight stroke on round things (bowls, glasses, eyes).
  void gloss(double cx, double cy, double rx, double ry, double alpha = 0.55);
  // Planks with grain inside the rectangle; vertical planks when `vertical`.
  void woodPlanks(double x, double y, double w, double h, double plank, const Rgb& base, Rng& rng,
                  bool vertical);

  // Text in the game's CJK font. Anchored at its centre horizontally (align 0), left (-1) or
  // right (1); y is the baseline. An outline width > 0 draws a rim first.
  void text(const std::string& s, double x, double y, double size, const Rgb& c, bool bold,
            int align = 0, double outlineWidth = 0, const Rgb& rim = pal::outline);
  double textWidth(const std::string& s, double size, bool bold);
  // The family of the texts drawn from now on (kFontFamily until set).
  void setFontFamily(const char* family) { fontFamily_ = family; }

 private:
  cairo_t* cr_;
  const char* fontFamily_ = kFontFamily;
};

// The characters of a UTF-8 text, one string each, for text set top to bottom.
std::vector<std::string> utf8Characters(const std::string& s);

}  // namespace artgen
