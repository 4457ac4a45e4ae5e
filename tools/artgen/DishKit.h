#pragma once

#include "Painter.h"

// Drawing kit for the dish pictures (128 x 128): vessels seen slightly from above, and the
// food that goes in them. Each vessel returns the ellipse of its opening for the contents.
namespace artgen::dish {

struct Opening {
  double cx, cy, rx, ry;
};

class Kit {
 public:
  Kit(Painter& p, const std::string& seed) : p(p), rng(seed) {}
  Painter& p;
  Rng rng;

  // Vessels.
  Opening chawan(const Rgb& glaze);   // rice bowl
  Opening donburi(const Rgb& glaze);  // big bowl with a rim band
  Opening jubako();                   // lacquered eel box
  Opening plate(const Rgb& c, double rx = 50, double ry = 20, double cy = 78);
  Opening longPlate(const Rgb& c);    // grilled-fish plate
  Opening kobachi(const Rgb& glaze);  // small side dish
  Opening owan();                     // red lacquer soup bowl
  Opening ironPot();                  // sukiyaki pan
  Opening glass(double height, double width, const Rgb& liquid, double fill, bool ice);
  Opening yunomi(const Rgb& glaze, const Rgb& tea);
  Opening chawanMatcha();
  void sakeSet(const Rgb& flask, bool steaming);
  void beerSet();
  void ramune();

  // Food.
  void rice(const Opening& o, double height = 14);
  void pieces(const Opening& o, int n, const Rgb& a, const Rgb& b, double size, double raise = 4);
  void cutlet(const Opening& o, const Rgb& crumb, int slices);
  void egg(const Opening& o, double k = 0.7);
  void sauce(const Opening& o, const Rgb& c, double k = 0.92);
  void liquid(const Opening& o, const Rgb& c, double k = 0.95);
  void leaf(double x, double y, double size, const Rgb& c = pal::green);
  void shreds(double x, double y, double w, const Rgb& c);
  void shrimp(double x, double y, double len, double angle);
  void steam(double x, double y);
  void skewerBalls(double x, double y, int n, const Rgb& ball, const Rgb& glaze);
  void scoop(double x, double y, double r, const Rgb& c);
};

}  // namespace artgen::dish
