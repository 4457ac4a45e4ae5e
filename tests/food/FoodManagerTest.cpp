/*
 * Checks the dish catalogue on the real sheets: unlocking, experience, levels, filters, prices and
 * saved progress, and how broken sheets are refused. The fixture gives each test its own copy of
 * the two sheets and builds a catalogue whose notices land in a message log. Experience added to a
 * dish can raise its level, which can open other dishes, raise notices and light the new mark.
 * Fixture sheets and stored values have to be in place before Catalogue(), because loading happens
 * there. The last two tests need no world and call the sheet readers directly.
 */
#include "food/foodManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/CoreWorld.h"
#include "core/PreferenceStore.h"
#include "engine/DataSheet.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so the bytes reach the parser unchanged. A path that cannot be opened gives an
// empty string rather than an error here, so a missing fixture shows up later, at the parser or
// its expectations.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Dishes of the real sheet the tests lean on.
constexpr int kOnigiri = 0;  // open at the start; 漬物 at Lv3, 卵焼き at Lv4, 焼きおにぎり at Lv5
constexpr int kTsukemono = 29;   // opens at おにぎり Lv3
constexpr int kTamagoyaki = 31;  // opens at おにぎり Lv4
constexpr int kYakiOnigiri = 1;  // opens at おにぎり Lv5

// The catalogue on the real sheets (copied into the world's own runtime folder, where a test
// may replace them), with a notice board that writes down what it is told.
class FoodManagerTest : public CoreWorld {
 protected:
  // The copies are in place before a test body runs, so UseSheet can overwrite one of them without
  // touching the shipped files. Both sheets are needed, since loading reads the dishes and the
  // level steps.
  FoodManagerTest() {
    fs::create_directories(data_.Path() / "data");
    for (const char* sheet : {"foodParam.tsv", "foodLevel.tsv"})
      fs::copy_file(fs::path(DINER_RUNTIME) / "data" / sheet, data_.Path() / "data" / sheet,
                    fs::copy_options::overwrite_existing);
  }

  // Replaces one copied sheet with a fixture under the name the game reads. It has to run before
  // Catalogue(), which does the loading.
  void UseSheet(const char* runtimeName, const char* fixture) {
    fs::copy_file(fs::path(DINER_FIXTURES) / "food" / fixture, data_.Path() / "data" / runtimeName,
                  fs::copy_options::overwrite_existing);
  }

  // Builds the catalogue in the order it depends on: first the receiver for its notices, then the
  // mark object handed to it, then the load and one frame. A test that restarts has to call this
  // again, which also renews notices_ and mark_.
  foodManager& Catalogue() {
    notices_ = Add<MessageLog>(foodManager::kInfomationManager, [](MessageLog& log) {
      log.numbers = {foodManager::kEntryLevelUpInfo, foodManager::kEntryAddFoodInfo};
    });
    mark_ = Object("foodNewMark");
    auto* food =
        Add<foodManager>("foodManager", [this](foodManager& f) { f.newMarkMenuIcon = mark_; });
    food->Load();
    Run(1);
    return *food;
  }

  // Lists the open dishes in ascending ID order, so a test can compare the whole set with one
  // vector and notice a dish too many as well as one missing.
  std::vector<int> Unlocked(const foodManager& food) const {
    std::vector<int> ids;
    for (int i = 0; i < foodManager::FOODMAX; ++i)
      if (food.canCook(i)) ids.push_back(i);
    return ids;
  }

  // Both stay null until Catalogue() has run.
  MessageLog* notices_ = nullptr;
  engine::GameObject* mark_ = nullptr;
};

// A dish with no base is open from the start, at level 1 with no experience. It does not count as
// new, so the mark stays dark.
TEST_F(FoodManagerTest, FreshGameOpensExactlyTheDishesWithoutBase) {
  foodManager& food = Catalogue();
  EXPECT_EQ(Unlocked(food), (std::vector<int>{0, 12, 13, 28, 40}));
  for (int i = 0; i < foodManager::FOODMAX; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(food.GetLevel(i), 1);
    EXPECT_EQ(food.GetXP(i), 0);
    EXPECT_FALSE(food.isNew(i));
  }
  EXPECT_FALSE(mark_->activeSelf());
  EXPECT_EQ(food.GetBaseFoodID(kTsukemono), kOnigiri);
  EXPECT_EQ(food.GetBaseFoodlevel(kTsukemono), 3);
  EXPECT_EQ(food.GetBaseFoodID(std::string_view("焼き鮭")), 12);
  EXPECT_EQ(food.GetBaseFoodID(std::string_view("カツカレー")), -1);
}

// Level 5 keeps both batches clear of a level-up. At level 1 the step is only 4, so the double
// batch would be used up by it and leave 0 instead of 4.
TEST_F(FoodManagerTest, ABatchGivesTheXpRateAndTwiceThatWhenDouble) {
  foodManager& food = Catalogue();
  food.foodParam[12].level = food.foodParam[13].level = 5;  // 10 to the next level
  food.AddFoodExp(12, false);
  EXPECT_EQ(food.GetXP(12), 2);
  food.AddFoodExp(13, true);
  EXPECT_EQ(food.GetXP(13), 4);
  EXPECT_TRUE(notices_->received.empty());
}

// One batch may pass several levels. 9 + 2 = 11 pays the step of 5 and then the step of 6, leaving
// 0 at level 4. Unlocks are handled inside each step, so the notices alternate instead of listing
// both level-ups first.
TEST_F(FoodManagerTest, EachLevelUpNoticeIsFollowedByTheUnlocksItCauses) {
  foodManager& food = Catalogue();
  // Level 2 with 9 experience: the next batch (2) passes the steps to 3 (5) and to 4 (6).
  food.foodParam[kOnigiri].level = 2;
  food.foodParam[kOnigiri].XP = 9;
  food.AddFoodExp(kOnigiri, false);
  EXPECT_EQ(food.GetLevel(kOnigiri), 4);
  EXPECT_EQ(food.GetXP(kOnigiri), 0);
  EXPECT_EQ(notices_->received,
            (std::vector<std::string>{"EntryLevelUpInfo:0", "EntryAddFoodInfo:29",
                                      "EntryLevelUpInfo:0", "EntryAddFoodInfo:31"}));
  EXPECT_TRUE(food.canCook(kTsukemono) && food.isNew(kTsukemono));
  EXPECT_TRUE(food.canCook(kTamagoyaki) && food.isNew(kTamagoyaki));
  // Level 4 is one short of the level 5 this dish asks for.
  EXPECT_FALSE(food.canCook(kYakiOnigiri));
  EXPECT_TRUE(mark_->activeSelf());
}

// Five batches give 10 experience, which pays the steps of 4 and 5 and leaves 1 at level 3. Three
// more make 7, which pays the step of 6 and leaves 1 at level 4.
TEST_F(FoodManagerTest, ADishOpensOnceAndOrderingItClearsTheMark) {
  foodManager& food = Catalogue();
  for (int batch = 0; batch < 5; ++batch) food.AddFoodExp(kOnigiri, false);  // to Lv3
  ASSERT_TRUE(food.isNew(kTsukemono));
  food.deleteNew(kTsukemono);
  EXPECT_FALSE(food.isThereNew());
  EXPECT_FALSE(mark_->activeSelf());
  // Emptied so that the next comparison sees only what the second run of batches causes.
  notices_->received.clear();
  for (int batch = 0; batch < 3; ++batch) food.AddFoodExp(kOnigiri, false);  // to Lv4
  EXPECT_EQ(notices_->received,
            (std::vector<std::string>{"EntryLevelUpInfo:0", "EntryAddFoodInfo:31"}));
  // Further level-ups of the base do not open the dish again, so its cleared mark stays cleared.
  EXPECT_FALSE(food.isNew(kTsukemono));
}

// 998 + 2 would be 1000 and is held at 999, and the double batch after it changes nothing. With no
// level above 20, no step is taken from the experience and GetNextLevel answers 0.
TEST_F(FoodManagerTest, AtTheTopLevelExperienceStillGrowsToItsCapWithoutNotices) {
  foodManager& food = Catalogue();
  food.foodParam[kOnigiri].level = foodManager::maxLevel;
  food.foodParam[kOnigiri].XP = 998;
  food.AddFoodExp(kOnigiri, false);
  food.AddFoodExp(kOnigiri, true);
  EXPECT_EQ(food.GetXP(kOnigiri), 999);
  EXPECT_EQ(food.GetLevel(kOnigiri), 20);
  EXPECT_EQ(food.GetNextLevel(kOnigiri), 0);
  EXPECT_TRUE(notices_->received.empty());
  // One step below the top, the last level is still reached.
  food.foodParam[12].level = 19;
  food.foodParam[12].XP = 69;
  food.AddFoodExp(12, false);
  EXPECT_EQ(food.GetLevel(12), 20);
  // 69 + 2 = 71 pays the last step of 70, and the remaining 1 is kept at the top level.
  EXPECT_EQ(food.GetXP(12), 1);
}

// Filters 0, 1 and 2 each pass one type, 5 passes drinks, alcohol and the rest together, and 6
// passes everything.
TEST_F(FoodManagerTest, TypeFilterOfTheDishList) {
  foodManager& food = Catalogue();
  // One dish of each type, in type order: rice, main, side, drink, alcohol, other.
  const int dishes[] = {0, 12, 28, 40, 48, 56};
  struct Case {
    int filter;
    std::vector<bool> passes;
  };
  for (const Case& c :
       {Case{0, {1, 0, 0, 0, 0, 0}}, Case{1, {0, 1, 0, 0, 0, 0}}, Case{2, {0, 0, 1, 0, 0, 0}},
        Case{5, {0, 0, 0, 1, 1, 1}}, Case{6, {1, 1, 1, 1, 1, 1}}}) {
    SCOPED_TRACE(c.filter);
    for (int t = 0; t < 6; ++t)
      EXPECT_EQ(food.canFitFood(dishes[t], c.filter), c.passes[t]) << dishes[t];
  }
  // Drinks and alcohol have no filter of their own, so 3 and 4 are refused just like numbers
  // outside the range. An unknown filter passes no dish and is logged.
  for (int filter : {3, 4, 7, -1}) {
    SCOPED_TRACE(filter);
    EXPECT_FALSE(food.canFitFood(48, filter));
  }
  EXPECT_TRUE(Logged("ソートエラー!!!"));
}

// GetRevenue is the price the guest pays, the sheet's cost and revenue added: 30 + 45 = 75.
TEST_F(FoodManagerTest, PricesTimesAndPortions) {
  foodManager& food = Catalogue();
  EXPECT_EQ(food.GetCost(13), 30);  // 野菜炒め: cost 30, revenue 45
  EXPECT_EQ(food.GetRevenue(13), 75);
  EXPECT_FLOAT_EQ(food.GetTime(13), 20);
  EXPECT_EQ(food.GetNumPerCook(13), 3);
  // The sheet counts ranks from 1 to 5 while the catalogue holds them from 0 to 4, so 5 becomes 4.
  EXPECT_EQ(food.GetRank(11), 4);  // うな重 is of sheet rank 5
  EXPECT_EQ(food.GetType(40), static_cast<int>(foodManager::FOODTYPE::DRINK));
  EXPECT_EQ(food.GetFoodName(0), "おにぎり");
  // These are the nearest IDs outside 0 to 63. They must be answered and logged without reaching
  // into the dish array.
  for (int id : {-1, 64}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(food.GetNumPerCook(id), -1);
    EXPECT_FALSE(food.canCook(id));
  }
  EXPECT_TRUE(Logged("おかしなIDが指定されました"));
}

// A closed dish counts as almost cookable as soon as its direct base is open, whatever level that
// base has. Dish 33 fails because its base is itself still closed.
TEST_F(FoodManagerTest, AlmostCookableWhenTheBaseDishIsOpen) {
  foodManager& food = Catalogue();
  EXPECT_TRUE(food.canCookOrAlmostCanCook(kOnigiri));
  EXPECT_TRUE(food.canCookOrAlmostCanCook(kTsukemono));  // base おにぎり is open
  EXPECT_FALSE(food.canCookOrAlmostCanCook(33));         // base 漬物 is not
  EXPECT_FALSE(food.isFoodComp());
  // Completion asks for the flag of every dish, so the test opens them all by hand.
  for (auto& p : food.foodParam) p.canCook = true;
  EXPECT_TRUE(food.isFoodComp());
}

// The key names and value forms are what existing saves hold, so changing either would lose
// progress. Numbers are stored as ints and flags as the words True and False.
TEST_F(FoodManagerTest, ProgressSurvivesARestartUnderItsKeys) {
  {
    // The block ends the use of this reference before the restart. The second launch builds a
    // catalogue of its own.
    foodManager& food = Catalogue();
    for (int batch = 0; batch < 5; ++batch) food.AddFoodExp(kOnigiri, false);
    food.foodParam[40].likeCount = 3;
    food.Save();
    // Save only writes to the store. The flush is what makes the values visible to Committed() and
    // to the next launch.
    ASSERT_TRUE(store().Flush());
  }
  nlohmann::json saved = Committed();
  EXPECT_EQ(saved["foodParamLevel0"], 3);
  EXPECT_EQ(saved["foodParamXP0"], 1);
  EXPECT_EQ(saved["foodParamLikeCount40"], 3);
  EXPECT_EQ(saved["foodParamCanCook29"], "True");
  EXPECT_EQ(saved["foodParamIsNew29"], "True");
  EXPECT_EQ(saved["foodParamCanCook63"], "False");
  EXPECT_EQ(saved["foodParamIsNew63"], "False");

  Restart();
  foodManager& food = Catalogue();
  EXPECT_EQ(food.GetLevel(kOnigiri), 3);
  EXPECT_EQ(food.GetXP(kOnigiri), 1);
  EXPECT_EQ(food.foodParam[40].likeCount, 3);
  EXPECT_EQ(Unlocked(food), (std::vector<int>{0, 12, 13, 28, 29, 40}));
  EXPECT_TRUE(food.isNew(kTsukemono));
  // The mark is lit from the restored flags, without any new unlock in this launch.
  EXPECT_TRUE(mark_->activeSelf());
}

// Each bad value is handled by itself: a number past its limit is lowered to it, and an unreadable
// one falls back to its default. The values are stored before Catalogue() because they are read
// while loading.
TEST_F(FoodManagerTest, ADamagedStoreLoadsWhatItCanAndKeepsEarnedDishes) {
  store().SetInt("foodParamLevel0", 99);            // lowered to the top
  store().SetString("foodParamCanCook29", "yes?");  // おにぎり is far past Lv3
  store().SetString("foodParamCanCook1", "True");
  store().SetString("foodParamIsNew1", "True");
  store().SetString("foodParamLevel12", "seven");  // not an int
  store().SetInt("foodParamXP12", 5000);           // above the cap
  foodManager& food = Catalogue();
  EXPECT_EQ(food.GetLevel(kOnigiri), 20);
  // With its flag unreadable, the dish is judged by its base: level 20 is past the 3 it needs, so
  // it opens. It is not called new, since no stored flag says so.
  EXPECT_TRUE(food.canCook(kTsukemono));
  EXPECT_FALSE(food.isNew(kTsukemono));
  EXPECT_TRUE(food.canCook(kYakiOnigiri) && food.isNew(kYakiOnigiri));
  EXPECT_EQ(food.GetLevel(12), 1);
  EXPECT_EQ(food.GetXP(12), 999);
  // A dish without a stored flag and whose base is below its level stays locked.
  EXPECT_FALSE(food.canCook(18));
  EXPECT_TRUE(Logged("料理の記録の一部が読めませんでした"));
}

// After a failed load the catalogue holds no progress worth keeping. Save must then write nothing,
// or the stored level 7 would be overwritten with defaults.
TEST_F(FoodManagerTest, ABrokenSheetStopsTheGameAndSavesNothing) {
  UseSheet("foodParam.tsv", "param-unknown-base.tsv");
  store().SetInt("foodParamLevel0", 7);
  foodManager& food = Catalogue();
  EXPECT_FALSE(food.loaded());
  EXPECT_TRUE(world().quitRequested());
  EXPECT_TRUE(Logged("foodParam.tsv:4: column 'NEED_FOOD'"));
  food.Save();
  EXPECT_EQ(store().GetInt("foodParamLevel0"), 7);
  // An absent key shows that Save skipped the dish altogether and did not merely leave the level
  // alone.
  EXPECT_FALSE(store().HasKey("foodParamXP0"));
}

// The level table is checked for its row count, 20, so a short one stops the game at load instead
// of failing when a dish reaches a level without a step.
TEST_F(FoodManagerTest, ABrokenLevelTableStopsTheGame) {
  UseSheet("foodLevel.tsv", "level-short.tsv");
  Catalogue();
  EXPECT_TRUE(world().quitRequested());
  EXPECT_TRUE(Logged("foodLevel.tsv: expected 20 level rows, found 3"));
}

// Each fixture is a valid sheet with a single fault in its contents, so parsing has to succeed and
// the refusal has to come from ReadFoodParam.
TEST(FoodSheetLoader, NamesTheFileRowAndColumnOfABrokenCell) {
  struct Case {
    const char* fixture;
    const char* message;
  };
  for (const Case& c : {
           Case{"param-missing-column.tsv", "param-missing-column.tsv: no column 'NEED_LVL'"},
           Case{"param-bad-number.tsv",
                "param-bad-number.tsv:4: column 'COST': not an integer: '三十'"},
           Case{"param-unknown-base.tsv",
                "param-unknown-base.tsv:4: column 'NEED_FOOD': 'カツカレー' names no dish"},
           Case{"param-unknown-type.tsv",
                "param-unknown-type.tsv:4: column 'TYPE': 'デザート' is not a dish type"},
           Case{"param-bad-rank.tsv", "param-bad-rank.tsv:4: column 'RANK': rank 6 is not 1..5"},
           Case{"param-short.tsv", "param-short.tsv: expected 64 dish rows, found 3"},
       }) {
    SCOPED_TRACE(c.fixture);
    std::string error;
    // The fixture's name is passed as the sheet's name, which is why the expected messages begin
    // with it.
    auto sheet = engine::DataSheet::Parse(ReadFile(fs::path(DINER_FIXTURES) / "food" / c.fixture),
                                          c.fixture, &error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_FALSE(foodManager::ReadFoodParam(*sheet, &error));
    // A substring is enough, so the reader may add words around the message without breaking this
    // test.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// A step of 0 would let a level pass without any experience. The sheet parses, and
// ReadLevelUpValue refuses it, naming the row and column.
TEST(FoodSheetLoader, RejectsALevelTableWithAStepOfNoExperience) {
  std::string error;
  auto sheet =
      engine::DataSheet::Parse(ReadFile(fs::path(DINER_FIXTURES) / "food" / "level-zero-step.tsv"),
                               "level-zero-step.tsv", &error);
  ASSERT_TRUE(sheet) << error;
  EXPECT_FALSE(foodManager::ReadLevelUpValue(*sheet, &error));
  EXPECT_NE(error.find("level-zero-step.tsv:10: column 'levelUpValue': must be at least 1"),
            std::string::npos)
      << error;
}

}  // namespace
