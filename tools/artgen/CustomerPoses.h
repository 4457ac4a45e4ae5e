#pragma once

#include <string>
#include <vector>

#include "Chibi.h"

// The animation categories of a customer and the pose of each frame.
namespace artgen {

struct Category {
  std::string suffix;  // as in the resource name, e.g. "_anm_walk_front"
  int frames;
  std::string use;
};
// In the order the game loads them.
const std::vector<Category>& customerCategories();

// The pose of frame `frame` (0-based) of the category at `categoryIndex`.
Pose customerPose(int categoryIndex, int frame);

}  // namespace artgen
