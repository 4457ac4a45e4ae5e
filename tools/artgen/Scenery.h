#pragma once

#include <vector>

#include "Layout.h"

// The diner's sprites and where each is drawn: texture name with the canvas point of the
// sprite's centre (the door entries give the closed position).
namespace artgen::scenery {

struct Placement {
  std::string texture;
  layout::Point centre;
  std::string note;
};
std::vector<Placement> placements();

}  // namespace artgen::scenery
