#include <gtest/gtest.h>

#include <set>

#include "engine/Resources.h"
#include "engine/TranslatedSheet.h"
#include "food/foodManager.h"

namespace {

// The sheets the game ships, as the game reads them from its runtime folder.
class FoodData : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto sheet = resources_.LoadSheet(foodManager::kSheet, &error);
    ASSERT_TRUE(sheet) << error;
    auto params = foodManager::ReadFoodParam(*sheet, &error);
    ASSERT_TRUE(params) << error;
    dishes_ = *params;
  }

  engine::Resources resources_{DINER_RUNTIME};
  std::array<foodManager::PARAM, foodManager::FOODMAX> dishes_{};
};

TEST_F(FoodData, EveryDishIsWellFormed) {
  std::set<std::string> names;
  for (int i = 0; i < foodManager::FOODMAX; ++i) {
    const foodManager::PARAM& d = dishes_[static_cast<size_t>(i)];
    SCOPED_TRACE(d.name);
    EXPECT_EQ(d.ID, i);
    EXPECT_TRUE(names.insert(d.name).second)
        << "a second dish of this name could never be a base dish";
    EXPECT_GE(d.rank, 0);
    EXPECT_LE(d.rank, 4);
    EXPECT_GE(d.foodType, 0);
    EXPECT_LE(d.foodType, static_cast<int>(foodManager::FOODTYPE::ETC));
    EXPECT_FALSE(d.explain.empty());
    if (d.baseFoodID != -1) {
      // The unlock is looked at when the base dish gains a level, so level 1 would never count.
      EXPECT_GE(d.baseFoodLevel, 2);
      EXPECT_NE(d.baseFoodID, i);
    }
  }
}

// The sheet names base dishes in Japanese: a Chinese menu must unlock along the same tree.
TEST_F(FoodData, TheChineseMenuHasItsOwnNamesAndTheSameUnlockTree) {
  std::string error;
  auto sheet = resources_.LoadSheet(foodManager::kSheet, &error);
  ASSERT_TRUE(sheet) << error;
  engine::TranslatedSheet chinese(*sheet, "_CHN");
  auto params = foodManager::ReadFoodParam(*sheet, &error, &chinese);
  ASSERT_TRUE(params) << error;
  EXPECT_EQ(chinese.untranslatedRows(), 0u);
  for (size_t i = 0; i < foodManager::FOODMAX; ++i) {
    SCOPED_TRACE(dishes_[i].name);
    EXPECT_EQ((*params)[i].baseFoodID, dishes_[i].baseFoodID);
  }
}

TEST_F(FoodData, EveryDishCanBeReachedFromTheDishesOpenAtTheStart) {
  std::vector<bool> open(foodManager::FOODMAX);
  for (int i = 0; i < foodManager::FOODMAX; ++i)
    open[static_cast<size_t>(i)] = dishes_[static_cast<size_t>(i)].canCook;
  // Opening follows base dishes; a loop of bases would leave its dishes shut.
  for (bool grew = true; grew;) {
    grew = false;
    for (int i = 0; i < foodManager::FOODMAX; ++i) {
      const foodManager::PARAM& d = dishes_[static_cast<size_t>(i)];
      if (open[static_cast<size_t>(i)] || d.baseFoodID < 0 ||
          !open[static_cast<size_t>(d.baseFoodID)])
        continue;
      open[static_cast<size_t>(i)] = grew = true;
    }
  }
  for (int i = 0; i < foodManager::FOODMAX; ++i)
    EXPECT_TRUE(open[static_cast<size_t>(i)]) << dishes_[static_cast<size_t>(i)].name;
}

TEST_F(FoodData, TheLevelTableHasAStepForEveryLevelBelowTheTop) {
  std::string error;
  auto sheet = resources_.LoadSheet(foodManager::kLevelSheet, &error);
  ASSERT_TRUE(sheet) << error;
  EXPECT_EQ(sheet->rowCount(), static_cast<size_t>(foodManager::maxLevel));
  auto levels = foodManager::ReadLevelUpValue(*sheet, &error);
  ASSERT_TRUE(levels) << error;
  // Steps never get smaller, so a higher level never comes faster than a lower one.
  for (size_t level = 2; level < levels->size(); ++level)
    EXPECT_GE((*levels)[level], (*levels)[level - 1]) << level;
}

}  // namespace
