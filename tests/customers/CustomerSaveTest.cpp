/*
 * Checks what of the roster survives a trip through the store. The tests change the roster, call
 * Save and then Flush, restart the world and build a second roster that loads the same store. One
 * test starts without saved data to fix the defaults, and another damages single entries between
 * Save and Flush to show that loading repairs or skips them one by one.
 */
#include <gtest/gtest.h>

#include "customers/CustomerWorld.h"

namespace {

using RosterSave = CustomerWorld;

TEST_F(RosterSave, SavingAndLoadingKeepsSatisfactionFlagsPlacesAndTheCount) {
  {
    customerManager& roster = Roster();
    roster.paramList[3].satisfaction = 42;
    roster.paramList[3].isNew = true;
    roster.paramList[3].isNewComer = false;
    roster.paramList[4].isClear = true;
    roster.paramList[4].isOpen = true;
    roster.paramList[5].isInShop = true;
    roster.paramList[6].canEntry = false;
    roster.ForceUsePlace(1, 5);
    roster.EnablePlace(9);
    roster.SetCustomerNow(1);
    roster.isFirstCostomer = false;
    roster.Save();
    EXPECT_EQ(store().GetString("paramListIsNew3"), "True");
    EXPECT_EQ(store().GetString("paramListCanEntry6"), "False");
    EXPECT_EQ(store().GetInt("isUsedPlace1"), 5);
    ASSERT_TRUE(store().Flush());
  }
  Restart();
  customerManager& roster = Roster();
  EXPECT_EQ(roster.GetSatisfaction(3), 42);
  EXPECT_TRUE(roster.isNew(3));
  EXPECT_FALSE(roster.isNewComer(3));
  EXPECT_TRUE(roster.isClear(4) && roster.isOpen(4));
  EXPECT_TRUE(roster.paramList[5].isInShop);
  // canEntry was stored as "False" for this customer, yet it reads true here: loading does not
  // bring this flag back, unlike isInShop.
  EXPECT_TRUE(roster.paramList[6].canEntry);
  EXPECT_EQ(roster.isUsedPlace[1], 5);
  EXPECT_TRUE(roster.enablePlace[9] && roster.enablePlace[0]);
  // The default configuration enables places 0 to 3 and EnablePlace(9) adds one, which makes 5.
  EXPECT_EQ(roster.GetPlaceNum(), 5);
  EXPECT_EQ(roster.GetCustomerNow(), 1);
  EXPECT_FALSE(roster.isFirstCostomer);
  EXPECT_EQ(roster.GetName(3), "美穂");  // the sheets are read again
}

TEST_F(RosterSave, ANewGameStartsFromTheSheetsAndTheConfiguredPlaces) {
  customerManager& roster = Roster(R"({"enablePlace": [0, 2]})");
  EXPECT_EQ(roster.GetPlaceNum(), 2);
  EXPECT_EQ(roster.GetIsUsedPlaceNum(), 0);
  EXPECT_EQ(roster.GetCustomerNow(), 0);
  EXPECT_TRUE(roster.isFirstCostomer);
}

TEST_F(RosterSave, ADamagedValueIsReportedAndTheRestIsKept) {
  {
    customerManager& roster = Roster();
    roster.paramList[2].satisfaction = 20;
    roster.paramList[7].satisfaction = 70;
    roster.Save();
    // Four kinds of damage: 500 is a number out of range and is held to 100 with its own log line;
    // "maybe" is no flag and 12 is no usable occupant, so both fall back and make up the 2 counted
    // in the log; "False" is readable, but a place enabled by the configuration stays enabled.
    store().SetInt("satisfaction2", 500);
    store().SetString("paramListIsOpen7", "maybe");
    store().SetInt("isUsedPlace3", 12);
    store().SetString("enablePlace0", "False");
    ASSERT_TRUE(store().Flush());
  }
  Restart();
  customerManager& roster = Roster();
  EXPECT_TRUE(Logged("保存された satisfaction2 の値 500 は範囲外のため、100 で続けます。"));
  EXPECT_TRUE(Logged("客の記録の一部が読めませんでした（2件、最初は paramListIsOpen7"));
  EXPECT_EQ(roster.GetSatisfaction(2), 100);
  EXPECT_EQ(roster.GetSatisfaction(7), 70);
  EXPECT_FALSE(roster.isOpen(7));
  EXPECT_EQ(roster.isUsedPlace[3], -1);
  EXPECT_TRUE(roster.enablePlace[0]);
}

}  // namespace
