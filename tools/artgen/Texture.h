#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Painter.h"

namespace artgen {

// One picture the game loads: its resource name (also its path below the output folder,
// without ".png"), its size in pixels, what it is for, and how to draw it.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::string purpose;
  std::function<void(Painter&)> draw;
};

using Catalog = std::vector<Texture>;

// Two-digit frame and index numbers, as the game's resource names spell them ("cha01").
inline std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace artgen
