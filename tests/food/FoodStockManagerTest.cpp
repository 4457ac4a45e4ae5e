/*
 * Checks the dishes standing on the counter: whether one more batch would fit, where a finished
 * batch goes, serving and reserving, what a customer orders, and saving. An order enters the
 * cooking queue through Stack, and AddStock puts the finished batch into its dish's slot or a free
 * one. canStock looks ahead over both slots and queue, so its answer has to agree with what
 * AddStock later does. Several tests set portions directly to stand right at the limit, and
 * Snapshot gives the state to compare.
 */
#include <gtest/gtest.h>

#include <functional>

#include "StockWorld.h"
#include "core/ClassWide.h"
#include "core/PreferenceStore.h"

namespace {

using FOODTYPE = foodManager::FOODTYPE;
using Wishes = foodStockManager::OrderWishes;
using Ordered = foodStockManager::OrderedFood;

// Adds a second launch to the shared world, for tests that reload a save or need a fresh counter
// for every case.
class FoodStockManagerTest : public StockWorld {
 protected:
  // The next start of the app on what was flushed.
  void StartAgain() {
    Restart();
    Build();
    Menu();
  }
};

// A batch here is 3 portions and a slot has to stay below 99, so 95 has room and 96, which would
// make 99, has not. A dish without a slot needs a free one, however few portions the others hold.
TEST_F(FoodStockManagerTest, TwoFullSlotsRefuseAThirdDishButTakeMoreOfTheirOwnBelow99) {
  Menu();
  EXPECT_EQ(stock_->GetStockMax(), 2);
  Stocked(kRice, 3);
  foodStock* main = Stocked(kMain, 95);
  EXPECT_FALSE(stock_->canStock(kSide));
  EXPECT_TRUE(stock_->canStock(kRice));
  EXPECT_TRUE(stock_->canStock(kMain));  // 95 + 3 = 98
  main->foodNum = 96;
  EXPECT_FALSE(stock_->canStock(kMain));
}

// The equipment's factors are the launch's: each counter table built adds two slots, and the
// cook-speed factor scales every dish's cooking time.
TEST_F(FoodStockManagerTest, TheEquipmentsFactorsSetTheSlotsAndTheCookingTime) {
  Menu();
  const float plain = foods_->GetTime(kRice);
  classWide(world()).buildManager.tableNum = 1;
  classWide(world()).buildManager.cookSpeed = 0.5f;
  // Both factors are read at the call, so they act at once on a counter already built: 2 + 2 x 1 =
  // 4 slots.
  EXPECT_EQ(stock_->GetStockMax(), 4);
  EXPECT_FLOAT_EQ(foods_->GetTime(kRice), plain / 2);
}

// The look-ahead adds the batches already queued to the stocked portions before it adds the one
// asked about. Without them, several orders in a row could each be let in and overfill the slot
// together.
TEST_F(FoodStockManagerTest, QueuedBatchesCountInTheLookAhead) {
  Menu();
  Dish(kRice, 5, 10, FOODTYPE::NORMAL);
  EXPECT_FALSE(stock_->isCokking());
  stock_->Stack(kRice, false);
  EXPECT_TRUE(stock_->isCokking());  // nothing stocked yet, but a batch is on its way
  foodStock* rice = Stocked(kRice, 88);
  // The queued batch joins the rice: 88 + 5 + one more batch of 5 is 98.
  EXPECT_TRUE(stock_->canStock(kRice));
  // 89 + 5 + 5 = 99, one past what a slot takes.
  rice->foodNum = 89;
  EXPECT_FALSE(stock_->canStock(kRice));
  // A queued batch its dish's slot cannot take will be lost, so it holds no slot: the other one
  // is left for another dish, and then a third finds none.
  rice->foodNum = 95;
  EXPECT_TRUE(stock_->canStock(kMain));
  // This queued batch has a place to go, so it claims the second slot before anything stands in
  // it.
  stock_->Stack(kMain, false);
  EXPECT_FALSE(stock_->canStock(kSide));
}

// The last argument is the price of a batch in cook points: 15 - 4 = 11. Fever waives the price
// but still queues the batch, so both rounds leave one behind and the queue holds 2.
TEST_F(FoodStockManagerTest, CookOrderSpendsCookPointsExceptInFever) {
  Dish(kRice, 3, 10, FOODTYPE::NORMAL, 4);
  for (bool fever : {false, true}) {
    SCOPED_TRACE(fever);
    game_->isFeverMode = fever;
    points_->lifeNow = 15;
    stock_->Stack(kRice, false);
    EXPECT_EQ(points_->lifeNow, fever ? 15 : 11);
  }
  EXPECT_EQ(Queue()->GetStackNum(), 2);
}

// A batch first looks for the slot of its own dish, so the second rice makes 6 in slot 0 and no
// third slot is needed.
TEST_F(FoodStockManagerTest, BatchesJoinTheirDishAndFillEmptySlotsFromTheFirst) {
  Menu();
  stock_->AddStock(kRice);
  stock_->AddStock(kMain);
  stock_->AddStock(kRice);
  EXPECT_EQ(Snapshot()["stock"],
            nlohmann::json::parse(R"([{"slot": 0, "foodID": 0, "foodNum": 6, "reserveNum": 0},
                                                           {"slot": 1, "foodID": 12, "foodNum": 3, "reserveNum": 0}])"));
  // The slot at index 1 stands at the anchor called foodposition2, as the anchors count from 1.
  engine::GameObject* second = stock_->stockObjList[1].get();
  EXPECT_EQ(second->parent(), world().Find(foodStockManager::kCounterDishes));
  EXPECT_EQ(second->position().xy(), world().Find("foodposition2")->position().xy());
  // A batch its dish's slot cannot take is lost, even with a slot free: a dish never takes a
  // second slot, and its slot never passes what the look-ahead allows.
  for (int i = 0; i < 3; ++i) stock_->DelStock(kMain);
  // 97 + 3 would be 100, so the batch is refused although the loop above has just emptied slot 1.
  stock_->stockObjList[0]->GetComponent<foodStock>()->foodNum = 97;
  stock_->AddStock(kRice);
  EXPECT_EQ(stock_->GetFoodNumFromFirst(0), 97);
  EXPECT_EQ(stock_->GetFoodID(1), -1);
  EXPECT_TRUE(Logged("料理 0 の出来上がり"));
}

// Ties the two sides together: for each counter, the look-ahead's answer must match what AddStock
// does. If they drifted apart, an order could be accepted and paid for and its batch then lost.
TEST_F(FoodStockManagerTest, AFinishedBatchIsStockedExactlyWhenTheLookAheadHasRoomForIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> stocked;  // dish, portions
    int dish;
    bool room;
  };
  const Case cases[] = {
      {"an empty counter", {}, kRice, true},
      {"its own slot up to 98", {{kRice, 95}}, kRice, true},
      {"its own slot past 98, with a slot free", {{kRice, 96}}, kRice, false},
      {"a free slot for a new dish", {{kRice, 96}}, kMain, true},
      {"two slots of other dishes", {{kRice, 3}, {kMain, 3}}, kSide, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh launch per case keeps the portions of one case from filling the slots of the next.
    StartAgain();
    int before = 0;
    for (auto [id, num] : c.stocked) before += Stocked(id, num)->foodNum;
    EXPECT_EQ(stock_->canStock(c.dish), c.room);
    stock_->AddStock(c.dish);
    // Adding up all slots finds the batch wherever it went. An empty slot counts as 0 portions, so
    // the sum grows by exactly 3 or not at all.
    int after = 0;
    for (int k = 0; k < stock_->GetStockMax(); ++k) {
      after += stock_->GetFoodNumFromFirst(k);
      EXPECT_LE(stock_->GetFoodNumFromFirst(k), 98);
    }
    EXPECT_EQ(after - before, c.room ? 3 : 0);
  }
}

// Serving takes one portion and one reservation together: 3 and 2 become 2 and 1. deleteReserve
// drops a promise without touching the portions.
TEST_F(FoodStockManagerTest, ServingTakesFromTheFirstSlotOfTheDishAndEmptiesItAtZero) {
  Menu();
  foodStock* rice = Stocked(kRice, 3);
  stock_->ReserveStock(kRice);
  stock_->ReserveStock(kRice);
  stock_->DelStock(kRice);
  EXPECT_EQ(rice->foodNum, 2);
  EXPECT_EQ(rice->reserveNum, 1);
  stock_->deleteReserve(kRice);
  EXPECT_EQ(rice->reserveNum, 0);
  // A portion served without a reservation leaves none behind, never a negative one.
  stock_->DelStock(kRice);
  EXPECT_EQ(rice->reserveNum, 0);
  // One portion is left and none is promised, so it can still be ordered.
  EXPECT_TRUE(rice->canOrder());
  stock_->DelStock(kRice);
  EXPECT_EQ(stock_->GetFoodID(0), -1);
  EXPECT_TRUE(Snapshot()["stock"].empty());
}

// The story's dish comes first, then the favourites, then a choice by category that looks at what
// was already ordered this visit. Dishes whose portions are all promised are passed over at each
// stage, and -1 means the customer finds nothing to order.
TEST_F(FoodStockManagerTest, CustomerOrdersWhatTheStoryNeedsThenFavouritesThenByCategory) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> stocked;  // dish, portions reserved (of 3)
    Wishes wishes;
    Ordered ordered;
    int expected;
  };
  // Stands for a visit in which nothing has been ordered yet.
  const Ordered none{-1, -1, -1};
  const Case cases[] = {
      {"the story's dish over a favourite",
       {{kMain, 0}, {kSide, 0}},
       {kSide, {kMain, -1, -1}, false},
       none,
       kSide},
      {"a fully promised dish is skipped",
       {{kMain, 3}, {kSide, 0}},
       {kMain, {kSide, -1, -1}, false},
       none,
       kSide},
      {"a favourite over the rice",
       {{kRice, 0}, {kSide, 0}},
       {-1, {-1, kSide, -1}, false},
       none,
       kSide},
      {"rice before mains", {{kMain, 0}, {kRice, 0}}, {}, none, kRice},
      {"one rice a visit", {{kRice, 0}, {kMain, 0}}, {}, {kRice, -1, -1}, kMain},
      {"a side dish rules out drinks", {{kDrink, 0}, {kRice, 0}}, {}, {kSide, kRice, -1}, -1},
      {"a drink rules out the others", {{kOther, 0}, {kMain, 0}}, {}, {kDrink, kMain, -1}, -1},
      {"no alcohol for a child", {{kSake, 0}, {kRice, 0}}, {-1, {}, true}, {kRice, -1, -1}, -1},
      {"alcohol for a grown-up",
       {{kSake, 0}, {kRice, 0}},
       {-1, {-1, -1, -1}, false},
       {kRice, -1, -1},
       kSake},
      {"a child's favourite is not filtered",
       {{kSake, 0}, {kRice, 0}},
       {-1, {kSake, -1, -1}, true},
       none,
       kSake},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartAgain();
    // The order of this list is the order of the slots. Cases such as rice before mains put the
    // expected dish second, so that taking the first slot would fail.
    for (auto [id, reserved] : c.stocked) {
      Stocked(id, 3);
      // Each dish has 3 portions, so 3 reservations leave none to order.
      for (int i = 0; i < reserved; ++i) stock_->ReserveStock(id);
    }
    EXPECT_EQ(stock_->GetCanOrderFood(c.wishes, c.ordered), c.expected);
  }
}

// The save is made 4 seconds into a batch of 10, with a second one waiting. Stock, queue order,
// the double flags and the elapsed time all have to come back, so that cooking goes on instead of
// starting over.
TEST_F(FoodStockManagerTest, QuittingWithStockAndQueueRestoresBoth) {
  Menu();
  Stocked(kRice, 7)->reserveNum = 2;
  stock_->Stack(kRice, false);
  stock_->Stack(kMain, true);
  Play(4);
  stock_->Save();
  ASSERT_TRUE(store().Flush());
  StartAgain();
  stock_->Load();
  // Reservations start again from none: restored customers make theirs anew.
  EXPECT_EQ(Snapshot()["stock"],
            nlohmann::json::parse(R"([{"slot": 0, "foodID": 0, "foodNum": 7, "reserveNum": 0}])"));
  nlohmann::json cooking = Snapshot()["cooking"];
  EXPECT_EQ(cooking["queue"], nlohmann::json::parse("[0, 12]"));
  EXPECT_NEAR(cooking["cookTime"].get<float>(), 4, 0.01);
  EXPECT_EQ(cooking["cookFinishTime"], 10);
  EXPECT_EQ(Queue()->isDoubleXPList, (std::vector<bool>{false, true}));
  EXPECT_EQ(grandma_->Count("toCook"), 1);
  // 4 + 6.1 passes the 10 seconds, and the restored batch joins the restored rice: 7 + 3 = 10.
  Play(6.1f);
  EXPECT_EQ(stock_->GetFoodNumFromFirst(0), 10);
}

// Empty slots are written as -1 rather than skipped, so that an older save's dish cannot stay
// under the key. Only existing slots are written, hence no key for a third.
TEST_F(FoodStockManagerTest, SavedEmptyStockAndNoQueueWriteTheMarkersOfNothing) {
  stock_->Save();
  // The default of 0 differs from the marker, so a key that was never written fails here too.
  for (int k = 0; k < 2; ++k)
    for (const char* key : {"stockFoodID", "stockFoodNum", "stockReserveNum"})
      EXPECT_EQ(store().GetInt(key + std::to_string(k), 0), -1) << key << k;
  EXPECT_EQ(store().GetInt("isFoodTimer", 0), -1);
  EXPECT_FALSE(store().HasKey("stockFoodID2"));
}

// Damage is confined to the entry it is in: a bad batch or slot is left out and logged, and the
// ones after it still load. A stored queue marker of 1 creates the queue object even when no batch
// can be restored, but it then does not count as cooking.
TEST_F(FoodStockManagerTest, DamagedSaveRestoresWhatCanBeReadAndSaysWhatCannot) {
  struct Case {
    const char* what;
    std::function<void()> store;
    bool queueObject;
    std::vector<int> queue;
    std::vector<int> slots;
    const char* logged;
  };
  auto set = [this](const char* key, int value) { store().SetInt(key, value); };
  const Case cases[] = {
      {"a queue without its count", [&] { set("isFoodTimer", 1); }, true, {}, {}, nullptr},
      {"a queue of none",
       [&] {
         set("isFoodTimer", 1);
         set("foodTimerStackCount", 0);
       },
       true,
       {},
       {},
       nullptr},
      {"a count past the saved batches",
       [&] {
         set("isFoodTimer", 1);
         set("foodTimerStackCount", 3);
         set("foodTimerStack0", kRice);
         set("foodTimerStack1", kMain);
       },
       true,
       {kRice, kMain},
       {},
       "foodTimerStack2"},
      {"a batch of no dish",
       [&] {
         set("isFoodTimer", 1);
         set("foodTimerStackCount", 2);
         set("foodTimerStack0", 99);
         set("foodTimerStack1", kRice);
       },
       true,
       {kRice},
       {},
       "99"},
      {"a slot of no dish and one of no portions",
       [&] {
         set("stockFoodID0", 70);
         set("stockFoodNum0", 4);
         set("stockFoodID1", kMain);
         set("stockFoodNum1", 0);
       },
       false,
       {},
       {},
       "ストック 1"},
      {"a slot after a damaged one",
       [&] {
         set("stockFoodID0", 70);
         set("stockFoodID1", kMain);
         set("stockFoodNum1", 5);
       },
       false,
       {},
       {kMain},
       "ストック 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Keys and messages of the case before would otherwise be read or matched again, such as a
    // queue marker left for the slot cases.
    store().DeleteAll();
    log_.Clear();
    c.store();
    stock_->Load();
    EXPECT_EQ(Queue() != nullptr, c.queueObject);
    if (Queue()) {
      EXPECT_EQ(Queue()->stack, c.queue);
      EXPECT_EQ(Queue()->isCooking, !c.queue.empty());
    }
    // Only occupied slots are collected, so the expected list gives the dishes in slot order and
    // not the slots they stand in.
    std::vector<int> slots;
    for (int k = 0; k < stock_->GetStockMax(); ++k)
      if (stock_->GetFoodID(k) != -1) slots.push_back(stock_->GetFoodID(k));
    EXPECT_EQ(slots, c.slots);
    // A null here means the case makes no demand on the log.
    if (c.logged) {
      EXPECT_TRUE(Logged(c.logged));
    }
    StartAgain();
  }
}

}  // namespace
