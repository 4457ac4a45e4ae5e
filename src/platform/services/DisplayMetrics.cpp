/*
 * Answers display queries from the densities given at construction and the world's current screen
 * size.
 */
#include "platform/services/DisplayMetrics.h"

#include <cmath>

#include "engine/World.h"

namespace {

constexpr float kBaselineDpi = 160;

}  // namespace

DisplayMetrics::DisplayMetrics(float diagonalDpi, float xDpi, float yDpi)
    : diagonal_(diagonalDpi), x_(xDpi), y_(yDpi) {}

DisplayMetrics::Values DisplayMetrics::Read(const engine::World& world) const {
  Values v;
  // Density is relative to the baseline: 160 dpi gives 1.0, 240 dpi gives 1.5.
  v.Density = diagonal_ / kBaselineDpi;
  // Rounded to the nearest integer, while the pixel sizes below drop their fraction.
  v.DensityDPI = static_cast<int>(std::lround(diagonal_));
  v.HeightPixels = static_cast<int>(world.screenSize().y);
  v.WidthPixels = static_cast<int>(world.screenSize().x);
  // The desktop has no font scale of its own.
  v.ScaledDensity = v.Density;
  v.XDPI = x_;
  v.YDPI = y_;
  return v;
}

void DisplayMetrics::LendTo(engine::World& world) { world.SetService<DisplayMetrics>(this); }
