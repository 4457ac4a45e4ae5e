/*
 * Formats a dish's level and experience; reaching the top level is tested first, so no next
 * requirement is asked for there.
 */
#include "food/FoodLevelText.h"

#include <cstdio>

#include "food/foodManager.h"

namespace foodLevelText {

std::string Level(int level) { return "Lv" + std::to_string(level); }

std::string NextLevel(const foodManager& foods, int id) {
  if (foods.GetLevel(id) == foods.GetMaxLevel()) return "---";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d", foods.GetXP(id), foods.GetNextLevel(id));
  return buf;
}

}  // namespace foodLevelText
