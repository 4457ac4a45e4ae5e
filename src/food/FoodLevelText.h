#pragma once

#include <string>

class foodManager;

// The level and experience texts of a dish, written the same way in the dish list and the
// cook window.
namespace foodLevelText {

// "Lv" followed by the level: "Lv5".
std::string Level(int level);
// "---" at the top level, else the experience and the next level's requirement in at least
// two digits each: "04/10".
std::string NextLevel(const foodManager& foods, int id);

}  // namespace foodLevelText
