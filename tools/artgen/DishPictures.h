#pragma once

#include <string>

#include "DishKit.h"

// The picture of each dish of the menu, looked up by its name in the catalogue sheet.
namespace artgen::dish {

using Recipe = void (*)(Kit&);
// The drawing for a dish name, or nullptr when the menu has no such dish.
Recipe recipeFor(const std::string& name);
// A plain picture by dish type for a name the generator does not know yet.
Recipe recipeForType(const std::string& type);

}  // namespace artgen::dish
