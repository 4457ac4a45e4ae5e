/*
 * Adds one catalog entry for each frame of each category of each customer, which makes 20 images
 * per customer. The poses are computed here, but the drawing runs only when an entry's callback is
 * called.
 */
#include <cmath>

#include "CustomerPoses.h"
#include "People.h"
#include "Sections.h"

namespace artgen {

namespace {
constexpr int kFrame = 128;
constexpr double kFeet = 120;  // feet 8 px above the bottom edge, at the centre
constexpr double kScale = 1.08;
}  // namespace

void addCustomers(Catalog& out) {
  const auto& people = people::customers();
  const auto& categories = customerCategories();
  for (size_t c = 0; c < people.size(); ++c) {
    for (size_t k = 0; k < categories.size(); ++k) {
      for (int f = 0; f < categories[k].frames; ++f) {
        // Names count customers and frames from 1, whereas the description below keeps the 0-based
        // customer index.
        const std::string name = "CHAR/cha" + twoDigits(static_cast<int>(c) + 1) +
                                 categories[k].suffix + twoDigits(f + 1);
        const Look look = people[c].look;
        const Pose pose = customerPose(static_cast<int>(k), f);
        out.push_back(
            {name, kFrame, kFrame,
             "customer " + std::to_string(c) + " (" + people[c].role + "): " + categories[k].use +
                 ", frame " + std::to_string(f + 1),
             [look, pose](Painter& p) { drawChibi(p, look, pose, kFrame / 2.0, kFeet, kScale); }});
      }
    }
  }
}

}  // namespace artgen
