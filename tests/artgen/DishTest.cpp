/*
 * Checks that each dish of the real menu sheet has a recipe under its own name, and that a recipe
 * can also be found by type for a name that has none.
 */
#include <gtest/gtest.h>

#include "DishPictures.h"
#include "Sheets.h"

namespace artgen {
namespace {

TEST(DishPictures, EveryDishOfTheMenuHasItsOwnPicture) {
  const Inputs inputs = readInputs(std::string(ARTGEN_SOURCE_ROOT) + "/data/foodParam.tsv", "");
  // The count guards the loop, which would pass without checking anything if the sheet came back
  // empty.
  ASSERT_EQ(inputs.dishes.size(), 64u);
  for (const Inputs::Dish& d : inputs.dishes) {
    EXPECT_NE(dish::recipeFor(d.name), nullptr) << d.name;
  }
}

TEST(DishPictures, UnknownNamesFallBackByType) {
  EXPECT_EQ(dish::recipeFor("まだない料理"), nullptr);
  for (const char* type : {"ごはん", "メイン", "サブ", "飲み物", "アルコール", "その他", ""}) {
    EXPECT_NE(dish::recipeForType(type), nullptr) << type;
  }
}

}  // namespace
}  // namespace artgen
