#pragma once

#include "engine/Object.h"

namespace engine {
class World;
}

// What the device tells about its screen: the window's pixels and the display's density, as a
// phone reports them (a density of 1 is 160 dots per inch).
class DisplayMetrics : public engine::Object {
 public:
  struct Values {
    float Density = 1;
    int DensityDPI = 160;
    int HeightPixels = 0;
    int WidthPixels = 0;
    float ScaledDensity = 1;
    float XDPI = 160;
    float YDPI = 160;
  };

  // The display's dots per inch, as the backend read them.
  DisplayMetrics(float diagonalDpi, float xDpi, float yDpi);
  // The values for the world's screen now.
  Values Read(const engine::World& world) const;

  void LendTo(engine::World& world);

 private:
  float diagonal_, x_, y_;
};
