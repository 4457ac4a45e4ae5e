/*
 * Checks how the roster is filled from the tab-separated sheets and the texture folder. The sheets
 * are copied into a temporary runtime folder, so a test swaps a sheet or removes textures there
 * first and only then calls Roster, which loads at once. A fault in a sheet leaves the roster
 * unloaded and asks the game to quit, while a missing texture is only logged. The week parser is
 * tested directly, without a world.
 */
#include "customers/customerSheets.h"

#include <gtest/gtest.h>

#include "customers/CustomerWorld.h"
#include "engine/DataSheet.h"

namespace {

using RosterSheets = CustomerWorld;

TEST_F(RosterSheets, TheRealSheetsFillTheRosterAndTheStoryThresholds) {
  customerManager& roster = Roster();
  ASSERT_TRUE(roster.loaded());
  EXPECT_EQ(roster.GetName(0), "辰也");
  EXPECT_EQ(roster.paramList[0].favFood, (std::array<int, 3>{0, 6, 16}));
  // Index 0 is Monday and index 6 is Sunday, so this customer favours every day but Sunday.
  EXPECT_EQ(roster.paramList[0].favDay,
            (std::array<bool, 7>{true, true, true, true, true, true, false}));
  EXPECT_EQ(roster.paramList[2].favDay,
            (std::array<bool, 7>{true, false, true, false, true, true, false}));
  EXPECT_EQ(roster.paramList[0].weight, 20);
  EXPECT_TRUE(roster.paramList[8].isChild);
  EXPECT_FALSE(roster.paramList[7].isChild);
  EXPECT_EQ(roster.paramList[2].talkNumer, 8);
  // Sheet character 1 is customer 2: its sixth event waits for 卵焼き (31) at 62.
  EXPECT_EQ(roster.GetEventSatisfaction(2, 5), 62);
  EXPECT_EQ(roster.GetEventFoodID(2, 5), 31);
  EXPECT_EQ(roster.GetEventFoodLevel(2, 5), 1);
  EXPECT_EQ(roster.GetEventGBP(2, 5), 3);
  // A customer without rows in the event sheet keeps 0 as the threshold of each event.
  for (int e = 0; e < customerManager::EVENTMAX; ++e)
    EXPECT_EQ(roster.GetEventSatisfaction(1, e), 0);
  EXPECT_EQ(roster.mainEventParam[0].needGBP, 1);
  EXPECT_EQ(roster.mainEventParam[13].needGBP, 130);
  for (int c = 0; c < customerManager::customerMax; ++c) {
    SCOPED_TRACE(c);
    // With nothing saved, each customer may enter and counts as a newcomer, and the other flags
    // are off.
    EXPECT_TRUE(roster.paramList[c].canEntry);
    EXPECT_TRUE(roster.isNewComer(c));
    EXPECT_FALSE(roster.isNew(c) || roster.isOpen(c) || roster.isClear(c) ||
                 roster.paramList[c].isInShop);
  }
}

TEST_F(RosterSheets, EachCustomerHasItsTwentyFourFramesInOrder) {
  customerManager& roster = Roster();
  ASSERT_NE(roster.GetTexture(0, 0), nullptr);
  EXPECT_EQ(roster.GetTexture(0, 0)->name, "CHAR/cha01_anm_walk_front01");
  // Frames lie in one flat list per customer: walking front from 0, walking back from 4, eating
  // back from 14 (so 18 is its fifth), eating front from 19 and idle at 23. The number in the file
  // name is the customer index plus one, so customer 3 uses cha04.
  EXPECT_EQ(roster.GetTexture(0, 4)->name, "CHAR/cha01_anm_walk_back01");
  EXPECT_EQ(roster.GetTexture(3, 18)->name, "CHAR/cha04_anm_eat_back05");
  EXPECT_EQ(roster.GetTexture(3, 19)->name, "CHAR/cha04_anm_eat_front01");
  EXPECT_EQ(roster.GetTexture(9, 23)->name, "CHAR/cha10_anm_idle01");
  // Index 10 is one past the last customer; the lookup answers with null instead of reading beyond
  // the list.
  EXPECT_EQ(roster.GetTexture(10, 0), nullptr);
}

TEST_F(RosterSheets, AMissingFrameIsLoggedAndLeftEmpty) {
  namespace fs = std::filesystem;
  // The folder is rebuilt with a single frame, so frame 0 loads and frame 1 is the first one
  // reported. This has to happen before Roster, which loads the textures.
  fs::remove_all(data_.Path() / "assets");
  fs::create_directories(data_.Path() / "assets/textures/CHAR");
  fs::copy_file(fs::path(DINER_RUNTIME) / "assets/textures/CHAR/cha01_anm_walk_front01.png",
                data_.Path() / "assets/textures/CHAR/cha01_anm_walk_front01.png");
  customerManager& roster = Roster();
  EXPECT_NE(roster.GetTexture(0, 0), nullptr);
  EXPECT_EQ(roster.GetTexture(0, 1), nullptr);
  EXPECT_TRUE(Logged("Can not found : CHAR/cha01_anm_walk_front02"));
  EXPECT_TRUE(roster.loaded());
}

struct BrokenSheet {
  const char* runtimeName;
  const char* fixture;
  const char* where;  // file:line and column of the fault
};

// Joins the world fixture with a parameter, so that each broken sheet runs as its own test in a
// fresh world.
class BrokenRoster : public CustomerWorld, public ::testing::WithParamInterface<BrokenSheet> {};

TEST_P(BrokenRoster, StopsTheGameNamingTheCellAndSavesNothing) {
  UseSheet(GetParam().runtimeName, GetParam().fixture);
  customerManager& roster = Roster();
  EXPECT_FALSE(roster.loaded());
  EXPECT_TRUE(world().quitRequested());
  EXPECT_TRUE(Logged(GetParam().where)) << GetParam().where;
  // Save after a failed load must write nothing; otherwise the half-filled roster would replace
  // the player's progress.
  roster.Save();
  EXPECT_FALSE(store().HasKey("satisfaction0"));
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, BrokenRoster,
    ::testing::Values(
        BrokenSheet{"customer.tsv", "customer-short.tsv", "expected 10 customer rows, found 9"},
        BrokenSheet{"customer.tsv", "customer-bad-week.tsv", "customer.tsv:6: column 'week'"},
        BrokenSheet{"customer.tsv", "customer-bad-favfood.tsv", "customer.tsv:7: column 'favFood'"},
        BrokenSheet{"eventOpen.tsv", "eventOpen-bad-chr.tsv", "eventOpen.tsv:6: column 'chrID'"},
        BrokenSheet{"eventOpen.tsv", "eventOpen-twice.tsv", "eventOpen.tsv:7: column 'eventID'"}));

TEST(CustomerWeek, ReadsTheDayLettersInAnyOrderAndRejectsOthers) {
  std::array<bool, 7> days{};
  ASSERT_TRUE(customerSheets::ParseWeek("日月", days));
  EXPECT_EQ(days, (std::array<bool, 7>{true, false, false, false, false, false, true}));
  // days still holds Monday and Sunday from the call above, so this also shows that the parser
  // clears the array before it fills it.
  ASSERT_TRUE(customerSheets::ParseWeek("", days));
  EXPECT_EQ(days, (std::array<bool, 7>{}));
  // One unknown letter rejects the whole text, even though the first letter here is a valid day.
  EXPECT_FALSE(customerSheets::ParseWeek("月曜", days));
  EXPECT_FALSE(customerSheets::ParseWeek("Mon", days));
}

}  // namespace
