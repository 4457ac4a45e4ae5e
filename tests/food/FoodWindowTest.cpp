/*
 * Checks the dish list from the outside: the catalogue, the stock or the saved store is put into a
 * known state, the list is opened through the food icon, and the rows, filter tabs, counter slots
 * and completion objects are read back. Rows are written when the list opens or is rebuilt, so a
 * change to a dish shows only after one of the two. The notice panel test stands apart and puts
 * together its own small banner without opening the list. The fixture builds a new scene for each
 * test, while the saved store is what carries state over a restart inside one.
 */
#include "food/foodWindow.h"

#include <gtest/gtest.h>

#include "FoodWindowWorld.h"
#include "core/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/foodFilter.h"
#include "food/foodInfomation.h"
#include "food/foodStockList.h"

namespace {

using FOODTYPE = foodManager::FOODTYPE;

constexpr int kRiceBall = 0;     // おにぎり, unlocked from the start
constexpr int kGrilledBall = 1;  // 焼きおにぎり: おにぎり at Lv5 unlocks it
constexpr int kSalmon = 12;      // 焼き鮭, unlocked from the start

class FoodWindowTest : public FoodWindowWorld {
 protected:
  // Works only while the list is open and for a dish that has a row: the row table is indexed by
  // dish id and holds null for a dish the list never shows.
  foodNode* Node(int id) { return Row(id)->GetComponent<foodNode>(); }
  foodFilter* Tab(const char* name) { return world().Find(name)->GetComponent<foodFilter>(); }
  bool Shown(const engine::Component* part) { return part->gameObject()->activeSelf(); }
  // Every dish unlocked, as the end of the game has it.
  void UnlockAll() {
    // Changes only the loaded catalogue, so it has to run before the list opens and again after
    // each Build().
    for (auto& dish : foods_->foodParam) dish.canCook = true;
  }
};

TEST_F(FoodWindowTest, ListsUnlockedAndNextDishesByRankThenDish) {
  // A small menu: every other dish has a rank the list never shows.
  for (auto& dish : foods_->foodParam) {
    // With the sheet's own ranks and unlocks overwritten, the expected rows depend only on the
    // dishes set below.
    dish.rank = 7;
    dish.canCook = false;
  }
  auto dish = [&](int id, int rank, bool unlocked, int base) {
    Dish(id).rank = rank;
    Dish(id).canCook = unlocked;
    Dish(id).baseFoodID = base;
  };
  // The ids are out of step with the ranks on purpose: 20 (rank 0) must come before 5 (rank 1),
  // which shows that rank is compared first and the id only breaks ties.
  dish(20, 0, true, -1);
  dish(5, 1, true, -1);
  dish(1, 4, true, -1);
  dish(7, 0, false, 5);   // its base dish is unlocked: shown, greyed
  dish(3, 0, false, 20);  // likewise
  dish(9, 0, false, 8);   // its base dish is locked too: hidden
  dish(8, 7, false, -1);
  OpenList();
  EXPECT_EQ(ShownRows(), (std::vector<int>{3, 7, 20, 5, 1}));

  // Unlocking 8 brings in 9, whose base it is, and 9 sorts between 7 and 20 within rank 0. Dish 8
  // itself still gets no row, because its rank is 7.
  Dish(8).canCook = true;
  world().Find(foodWindow::kObjectName)->SendMessage(foodWindow::kReset);
  EXPECT_EQ(ShownRows(), (std::vector<int>{3, 7, 9, 20, 5, 1}));
  EXPECT_EQ(Row(8), nullptr);
}

TEST_F(FoodWindowTest, RowShowsPriceAndLevelOrWhatUnlocksTheDish) {
  Dish(kSalmon).level = 3;
  Dish(kSalmon).XP = 4;
  Dish(kSalmon).isNew = true;
  OpenList();

  foodNode* open = Node(kSalmon);
  EXPECT_EQ(open->lvlText->text, "Lv3");
  // Experience so far over what the next level takes, both padded to two digits: an XP of 4 reads
  // "04".
  EXPECT_EQ(open->nextLvlText->text, "04/06");
  EXPECT_EQ(open->costText->text, "20");
  EXPECT_EQ(open->lifeText->text, "2");
  EXPECT_TRUE(open->newMark->activeSelf());
  EXPECT_TRUE(open->cookButton->activeSelf());
  EXPECT_FALSE(Shown(open->needFoodNameText.get()));
  EXPECT_EQ(Picture(open->nameImage.get()), "FOOD/name12");
  EXPECT_EQ(Picture(open->gameObject()->GetComponent<engine::Image>()), "UI/row");
  EXPECT_EQ(open->food->GetComponent<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));

  foodNode* locked = Node(kGrilledBall);
  // The parts that make sense only for a dish that can be cooked; on a locked row the unlock
  // condition is shown instead.
  const engine::Component* priceAndLevel[] = {locked->lvlImage.get(), locked->lvlText.get(),
                                              locked->nextLvlText.get(), locked->costText.get(),
                                              locked->lifeText.get()};
  for (const engine::Component* part : priceAndLevel)
    EXPECT_FALSE(Shown(part)) << part->gameObject()->name();
  EXPECT_FALSE(locked->cookButton->activeSelf());
  EXPECT_FALSE(locked->newMark->activeSelf());
  // These three describe the base dish, not the locked one: its name, the level it must reach and
  // its picture (id 0, hence "food00").
  EXPECT_EQ(locked->needFoodNameText->text, "おにぎり");
  EXPECT_EQ(locked->needLvl->text, "Lv5");
  EXPECT_EQ(Picture(locked->needFood.get()), "FOOD/food00");
  EXPECT_TRUE(Shown(locked->cantCookText.get()));
  EXPECT_EQ(Picture(locked->gameObject()->GetComponent<engine::Image>()), "UI/row_locked");
  EXPECT_EQ(locked->food->GetComponent<engine::Image>()->color,
            (engine::Color{0.4f, 0.4f, 0.4f, 1}));

  // Unlocked later, the same row takes the open look again.
  Dish(kGrilledBall).canCook = true;
  // The pointer taken before the reset is used again after it, so Reset() has to rewrite existing
  // rows rather than replace them.
  List()->Reset();
  EXPECT_TRUE(locked->cookButton->activeSelf());
  EXPECT_FALSE(Shown(locked->needFoodNameText.get()));
  EXPECT_EQ(Picture(locked->gameObject()->GetComponent<engine::Image>()), "UI/row");
}

TEST_F(FoodWindowTest, TabsFilterTheListAndOnlyOneIsOn) {
  OpenList();
  EXPECT_TRUE(Tab("foodFilterAll")->isOn);
  struct Case {
    const char* tab;
    std::vector<FOODTYPE> types;
  };
  // The order matters: the "all" tab comes last and is left on for the repeated tap after the
  // loop.
  for (const Case& c : {Case{"foodFilterMain", {FOODTYPE::MAIN}},
                        Case{"foodFilterEtc", {FOODTYPE::DRINK, FOODTYPE::ALCOHOL, FOODTYPE::ETC}},
                        Case{"foodFilterAll",
                             {FOODTYPE::NORMAL, FOODTYPE::MAIN, FOODTYPE::SUB, FOODTYPE::DRINK,
                              FOODTYPE::ALCOHOL, FOODTYPE::ETC}}}) {
    SCOPED_TRACE(c.tab);
    Tap(c.tab);
    std::vector<int> rows = ShownRows();
    // Without this, an empty list would pass the type check below without testing anything.
    ASSERT_FALSE(rows.empty());
    for (int id : rows)
      EXPECT_NE(
          std::find(c.types.begin(), c.types.end(), static_cast<FOODTYPE>(foods_->GetType(id))),
          c.types.end())
          << id;
    // Goes through every tab by tag, so the ones not tapped are checked to have switched off, in
    // both flag and picture.
    for (engine::GameObject* tab : world().FindGameObjectsWithTag(foodFilter::kTag)) {
      foodFilter* filter = tab->GetComponent<foodFilter>();
      EXPECT_EQ(filter->isOn, tab->name() == c.tab) << tab->name();
      EXPECT_EQ(Picture(tab->GetComponent<engine::Image>()),
                filter->isOn ? "UI/tab_on" : "UI/tab_off");
    }
  }

  // The tab that is on again: the list is not rebuilt (the row keeps what was written on it).
  Node(kRiceBall)->lvlText->text = "changed";
  Tap("foodFilterAll");
  EXPECT_EQ(Node(kRiceBall)->lvlText->text, "changed");
  // Changing to another tab does rebuild the list, and the rice ball is listed there too, so its
  // level text is written afresh over the marker.
  Tap("foodFilterRice");
  EXPECT_EQ(Node(kRiceBall)->lvlText->text, "Lv1");
}

TEST_F(FoodWindowTest, TheFilterSurvivesClosingAndReopeningTheList) {
  OpenList();
  Tap("foodFilterMain");
  Tap("foodListClose");
  Run(1);
  OpenList();
  // Tabs are looked up by name again after reopening, so nothing held from the first opening is
  // read. "All" is the tab a first opening starts on, hence the check that it is now off.
  EXPECT_TRUE(Tab("foodFilterMain")->isOn);
  EXPECT_FALSE(Tab("foodFilterAll")->isOn);
  for (int id : ShownRows())
    EXPECT_EQ(static_cast<FOODTYPE>(foods_->GetType(id)), FOODTYPE::MAIN) << id;
}

TEST_F(FoodWindowTest, CompletionMarkAndItsEffectComeOncePerStore) {
  UnlockAll();
  OpenList();
  EXPECT_EQ(Count("foodComp(Clone)"), 1);
  EXPECT_EQ(Count("foodCompEffect(Clone)"), 1);
  EXPECT_EQ(Count("foodCompleteBadge"), 1);
  // The default of 0 makes a key that was never written fail here.
  EXPECT_EQ(store().GetInt(foodWindow::kIsFirstCompCreate, 0), 1);

  // Closed and opened again: the badge only. A tap on it shows the mark again.
  world().Find("foodListClose")->SendMessage("OnClick");
  // The close was sent as a message, which runs no frames as Tap() does, so it gets one here
  // before the icon opens the list again.
  Run(1);
  OpenList();
  EXPECT_EQ(Count("foodComp(Clone)"), 0);
  EXPECT_EQ(Count("foodCompleteBadge"), 1);
  Tap("foodCompleteBadge");
  EXPECT_EQ(Count("foodComp(Clone)"), 1);
  EXPECT_EQ(Count("foodCompEffect(Clone)"), 0);

  // The next start of the app on the saved store.
  ASSERT_TRUE(store().Flush());
  Restart();
  Build();
  // Build() made a new foodManager and loaded it, so the dishes have to be unlocked again; only
  // the saved flag keeps the mark from returning.
  UnlockAll();
  OpenList();
  EXPECT_EQ(Count("foodComp(Clone)"), 0);
  EXPECT_EQ(Count("foodCompleteBadge"), 1);
}

TEST_F(FoodWindowTest, BadgeStaysHiddenUntilEveryDishIsUnlocked) {
  OpenList();
  EXPECT_EQ(Count("foodCompleteBadge"), 0);
  EXPECT_EQ(Count("foodComp(Clone)"), 0);
  // Opening an incomplete list must not write the flag at all, or the mark would be lost when the
  // last dish is unlocked.
  EXPECT_FALSE(store().HasKey(foodWindow::kIsFirstCompCreate));
}

TEST_F(FoodWindowTest, KitchenRefreshesTheOpenListAndItsCounter) {
  OpenList();
  // A cook point returning while the list is open rebuilds it.
  foods_->AddFoodExp(kRiceBall, true);
  // The experience has already raised the dish to level 2, but the row keeps its old text until
  // the list is rebuilt.
  EXPECT_EQ(Node(kRiceBall)->lvlText->text, "Lv1");
  // One point short of full, so that a single returning point triggers the rebuild.
  points_->lifeNow = points_->lifeMax - 1;
  Run(16 * 30);
  EXPECT_EQ(points_->lifeNow, points_->lifeMax);
  EXPECT_EQ(Node(kRiceBall)->lvlText->text, "Lv2");

  // A finished batch refreshes the counter's mirror.
  engine::GameObject* item = world().Find("foodListStock1");
  stock_->AddStock(kSalmon);
  // Adding stock alone leaves the mirror slot empty (-1); it takes over the dish when the window
  // gets the message.
  EXPECT_EQ(item->GetComponent<foodStockList>()->texid, -1);
  world().Find(foodWindow::kObjectName)->SendMessage(foodWindow::kSetFoodStockImage);
  EXPECT_EQ(item->GetComponent<foodStockList>()->texid, kSalmon);
  EXPECT_EQ(world().Find("foodListStockNum1")->GetComponent<engine::Text>()->text, "3");
}

TEST_F(FoodWindowTest, ASlotKeptForABatchStillCookingShowsDimmedUntilTheBatchIsDone) {
  stock_->AddStock(kRiceBall);
  // Queues a batch without finishing it, which reserves the second slot, the first being taken by
  // the rice balls.
  stock_->Stack(kSalmon, false);
  OpenList();
  Run(1);
  auto picture = [this](int k) {
    return world().Find("foodListStock" + std::to_string(k))->GetComponent<engine::Image>();
  };
  // A part counts as shown when it can be found by name.
  auto shown = [this](const std::string& name) { return world().Find(name) != nullptr; };
  EXPECT_EQ(world().Find("foodListStock2")->GetComponent<foodStockList>()->texid, kSalmon);
  EXPECT_LT(picture(2)->color.a, 1);
  EXPECT_TRUE(shown("foodListStockCooking2"));
  EXPECT_FALSE(shown("foodListStockPlate2"));
  EXPECT_FLOAT_EQ(picture(1)->color.a, 1);
  EXPECT_FALSE(shown("foodListStockCooking1"));
  EXPECT_TRUE(shown("foodListStockPlate1"));

  stock_->AddStock(kSalmon);  // the batch comes out of the kitchen, the list still open
  // The test sends no refresh message here: the slot already carries the dish from its
  // reservation, and one frame is enough to update brightness, cooking sign and count.
  Run(1);
  EXPECT_FLOAT_EQ(picture(2)->color.a, 1);
  EXPECT_FALSE(shown("foodListStockCooking2"));
  EXPECT_EQ(world().Find("foodListStockNum2")->GetComponent<engine::Text>()->text, "3");
}

TEST_F(FoodWindowTest, NoticePanelShowsTheDishAndFadesWithIt) {
  engine::GameObject* banner = Object("banner");
  auto* picture = Object("picture", banner)->AddComponent<engine::Image>();
  auto* name = Object("name", banner)->AddComponent<engine::Text>();
  // A colour other than white, so that a fade overwriting red, green or blue instead of alpha
  // alone would be noticed.
  name->color = {0.2f, 0.1f, 0.1f, 1};
  auto* info = banner->AddComponentConfigured<foodInfomation>([&](foodInfomation& f) {
    f.image = picture;
    f.text = name;
  });
  banner->SendMessage(foodInfomation::kSetInfo, kSalmon);
  EXPECT_EQ(Picture(picture), "FOOD/food12");
  EXPECT_EQ(name->text, "焼き鮭");
  info->SetAlpha(0.25f);
  EXPECT_EQ(name->color, (engine::Color{0.2f, 0.1f, 0.1f, 0.25f}));
  EXPECT_EQ(picture->color, (engine::Color{1, 1, 1, 0.25f}));
}

}  // namespace
