/*
 * Checks how a meal raises a customer's satisfaction and when that opens a story event. A dish
 * adds 2, or 4 if it is a favourite, up to 100. An event opens once its threshold is reached, but
 * one that needs a certain dish holds the value at the threshold until that dish is eaten. Story
 * sets the number of events and how many are finished, and Opened lists what was opened as
 * customer and event number.
 */
#include <gtest/gtest.h>

#include "customers/CustomerWorld.h"

namespace {

using Satisfaction = CustomerWorld;

constexpr int kOsamu = 2;  // favourites 31, 28, 15
constexpr int kOther = 40;

struct MealCase {
  int customer, before, food, after;
};

class OneDish : public CustomerWorld, public ::testing::WithParamInterface<MealCase> {};

TEST_P(OneDish, RaisesByTwoOrFourForAFavouriteUpToTheCap) {
  customerManager& roster = Roster();
  roster.paramList[GetParam().customer].satisfaction = GetParam().before;
  roster.AddSatisfaction(GetParam().customer, GetParam().food);
  EXPECT_EQ(roster.GetSatisfaction(GetParam().customer), GetParam().after);
}

// The cap cuts 97 + 4 to 100 and 99 + 2 to 100. A dish of -1 still adds the ordinary 2, while
// customers 0 and 1 gain nothing.
INSTANTIATE_TEST_SUITE_P(
    Roster, OneDish,
    ::testing::Values(MealCase{kOsamu, 10, kOther, 12}, MealCase{kOsamu, 10, 28, 14},
                      MealCase{kOsamu, 97, 31, 100}, MealCase{kOsamu, 99, kOther, 100},
                      MealCase{kOsamu, 10, -1, 12}, MealCase{0, 10, 0, 10}, MealCase{1, 0, 12, 0}));

// One event needing dish 12 at 30, then one at 30 for any dish.
class DishLockedEvent : public CustomerWorld {
 protected:
  customerManager& Prepared() {
    customerManager& roster = Roster();
    Story(kOsamu, 2, 0);
    auto& events = roster.paramList[kOsamu].eventParam;
    events[0] = {30, 12, 1, 2};
    events[1] = {30, -1, 0, 3};
    // One ordinary dish below the threshold, so the first meal reaches 30 exactly.
    roster.paramList[kOsamu].satisfaction = 28;
    return roster;
  }
};

TEST_F(DishLockedEvent, HoldsTheCustomerAtTheThresholdUntilTheDishIsEaten) {
  customerManager& roster = Prepared();
  EXPECT_EQ(roster.GetNeedFood(kOsamu), 12);
  for (int dish = 0; dish < 3; ++dish) {
    roster.AddSatisfaction(kOsamu, kOther);
    EXPECT_EQ(roster.GetSatisfaction(kOsamu), 30);
  }
  EXPECT_TRUE(Opened(kOsamu).empty());
  roster.AddSatisfaction(kOsamu, 12);
  // The held value moves on from 30 to 32. That also satisfies the second event, yet it waits for
  // the next meal.
  EXPECT_EQ(roster.GetSatisfaction(kOsamu), 32);
  EXPECT_EQ(Opened(kOsamu), (std::vector<std::string>{"2:0"}));  // one event per dish
  EXPECT_EQ(roster.GetNeedFood(kOsamu), -1);
  roster.AddSatisfaction(kOsamu, kOther);
  EXPECT_EQ(Opened(kOsamu), (std::vector<std::string>{"2:0", "2:1"}));
  EXPECT_EQ(roster.GetSatisfaction(kOsamu), 34);
}

TEST_F(DishLockedEvent, AFavouriteLockedDishGivesFour) {
  customerManager& roster = Prepared();
  roster.paramList[kOsamu].favFood = {12, -1, -1};
  roster.AddSatisfaction(kOsamu, kOther);
  roster.AddSatisfaction(kOsamu, 12);
  // 28 + 2 reaches the threshold of 30, and the needed dish then adds 4 as a favourite.
  EXPECT_EQ(roster.GetSatisfaction(kOsamu), 34);
  EXPECT_EQ(Opened(kOsamu), (std::vector<std::string>{"2:0"}));
}

TEST_F(Satisfaction, TheNeededDishIsOnlyTheNextEventsAndOnlyWhereTheStoryHasIt) {
  customerManager& roster = Roster();
  // The real sheet: customer 2's sixth event needs 卵焼き (31) and the fifth none.
  EXPECT_EQ(roster.GetNeedFood(kOsamu), -1);  // no story data: nothing is needed
  Story(kOsamu, 8, 4);
  EXPECT_EQ(roster.GetNeedFood(kOsamu), -1);
  Story(kOsamu, 8, 5);
  EXPECT_EQ(roster.GetNeedFood(kOsamu), 31);
  // -1 stands for no dish and must not count as a favourite.
  EXPECT_FALSE(roster.isFavFood(kOsamu, -1));
  EXPECT_TRUE(roster.isFavFood(kOsamu, 15));
}

TEST_F(Satisfaction, ARealThresholdOpensItsEventOnce) {
  customerManager& roster = Roster();
  Story(kOsamu, 8, 0);
  roster.AddSatisfaction(kOsamu, kOther);  // 2: below the first event (4)
  EXPECT_TRUE(Opened(kOsamu).empty());
  // This meal brings the value to 4 and opens the event; the next one brings it to 6 and must not
  // open it again.
  roster.AddSatisfaction(kOsamu, kOther);
  roster.AddSatisfaction(kOsamu, kOther);
  EXPECT_EQ(Opened(kOsamu), (std::vector<std::string>{"2:0"}));
  // The event opens even though there is no infomationManager; its absence is logged.
  EXPECT_TRUE(Logged("infomationManagerがないため"));
}

}  // namespace
