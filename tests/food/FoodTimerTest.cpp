/*
 * Checks the cooking queue from order to finished batch: its order, its timing, the experience it
 * gives and its display. Stack creates the queue with the first order and appends later ones. The
 * batch at the front is timed while the game is in play, then goes to the stock and gives its
 * experience, and the next one starts. When the last is done the queue object goes away, the cook
 * is sent back to idle and the sound stops, so tests take a missing queue to mean that cooking has
 * ended.
 */
#include <gtest/gtest.h>

#include "StockWorld.h"
#include "core/ClassWide.h"
#include "customers/bachan.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using FOODTYPE = foodManager::FOODTYPE;

class FoodTimerTest : public StockWorld {};

// The dishes and their double flags lie in two parallel lists, so an order has to append to both.
// The front batch stays the one being cooked, and the cook is called only for the order that
// starts the queue.
TEST_F(FoodTimerTest, OrderWhileCookingJoinsTheQueueWithoutCallingTheCookAgain) {
  Menu();
  stock_->Stack(kRice, false);
  stock_->Stack(kMain, true);
  foodTimer* queue = Queue();
  ASSERT_NE(queue, nullptr);
  EXPECT_EQ(queue->stack, (std::vector<int>{kRice, kMain}));
  EXPECT_EQ(queue->isDoubleXPList, (std::vector<bool>{false, true}));
  EXPECT_EQ(queue->foodID, kRice);
  EXPECT_EQ(queue->stackText->text, "2");
  EXPECT_EQ(grandma_->Count("toCook"), 1);
  EXPECT_EQ(queue->gameObject()->parent(), world().Find("food"));
}

// An open window stops the clock, so 10 seconds of it move the end from 20 to 30. Each hurry takes
// half a second off: ten of them give 15.
TEST_F(FoodTimerTest, BatchTimeCountsPlayOnlyAndHurryShortensIt) {
  Dish(kRice, 3, 20, FOODTYPE::NORMAL);
  struct Case {
    float windowSeconds;
    int hurries;
    float finishesAt;
  };
  int portions = 0;
  for (const Case& c : {Case{0, 0, 20}, Case{10, 0, 30}, Case{0, 10, 15}}) {
    SCOPED_TRACE(c.finishesAt);
    stock_->Stack(kRice, false);
    for (int i = 0; i < c.hurries; ++i)
      world().Find(foodTimer::kObjectName)->SendMessage("HurryUp");
    classWide(world()).gameManager.windowOpen = 1;
    Play(c.windowSeconds);
    classWide(world()).gameManager.windowOpen = 0;
    // Stops 0.2 seconds short of the end, and the 0.3 below then steps past it, which pins the
    // finish to that gap.
    Play(c.finishesAt - c.windowSeconds - 0.2f);
    EXPECT_NE(Queue(), nullptr);
    Play(0.3f);
    EXPECT_EQ(Queue(), nullptr);
    // The rounds share one counter, so the rice grows by 3 with each: 3, 6, 9.
    EXPECT_EQ(stock_->GetFoodNumFromFirst(0), portions += 3);
  }
}

// The cooking time is settled when a batch reaches the front, not when it is ordered. The main
// dish was ordered in fever but starts after it, so it takes its full 20, and fever coming back
// later does not shorten it.
TEST_F(FoodTimerTest, FeverFixesHalfASecondWhenTheBatchStarts) {
  Dish(kRice, 3, 20, FOODTYPE::NORMAL);
  Dish(kMain, 3, 20, FOODTYPE::MAIN);
  game_->isFeverMode = true;
  stock_->Stack(kRice, false);
  stock_->Stack(kMain, false);
  EXPECT_FLOAT_EQ(Queue()->cookFinishTime, 0.5f);
  game_->isFeverMode = false;
  Play(0.6f);
  EXPECT_EQ(stock_->GetFoodID(0), kRice);
  EXPECT_EQ(Queue()->foodID, kMain);
  EXPECT_FLOAT_EQ(Queue()->cookFinishTime, 20);
  game_->isFeverMode = true;
  Play(1);
  EXPECT_FLOAT_EQ(Queue()->cookFinishTime, 20);
}

// Each batch takes one second, so 1.05 ends the first and leaves the second cooking. The double
// flag belongs to its own batch: the rice gives twice the rate and the main dish the plain rate.
TEST_F(FoodTimerTest, FinishedBatchesGoToTheStockWithExperienceAndTheLastOneEndsCooking) {
  Dish(kRice, 3, 1, FOODTYPE::NORMAL);
  Dish(kMain, 3, 1, FOODTYPE::MAIN);
  foods_->levelUpValue.fill(100);  // no level-up takes the experience away
  stock_->Stack(kRice, true);
  stock_->Stack(kMain, false);
  Play(1.05f);
  EXPECT_EQ(stock_->GetFoodID(0), kRice);
  EXPECT_EQ(foods_->GetXP(kRice), 2 * gameManager::XpRate);
  ASSERT_NE(Queue(), nullptr);
  EXPECT_EQ(Queue()->stack, std::vector<int>{kMain});
  EXPECT_EQ(Queue()->stackText->text, "1");
  // The cook stays at the stove while a batch is left, and goes idle once, after the last.
  EXPECT_EQ(grandma_->Count("toIdle"), 0);
  Play(1);
  EXPECT_EQ(Queue(), nullptr);
  EXPECT_EQ(stock_->GetFoodID(1), kMain);
  EXPECT_EQ(foods_->GetXP(kMain), gameManager::XpRate);
  EXPECT_EQ(grandma_->Count("toIdle"), 1);
  EXPECT_TRUE(Snapshot()["cooking"].is_null());
}

TEST_F(FoodTimerTest, SizzleStopsWhenTheLastBatchIsDone) {
  Dish(kRice, 3, 1, FOODTYPE::NORMAL);
  stock_->Stack(kRice, false);
  stock_->Stack(kRice, false);
  // The grandmother starts it at the stove.
  world().audio().PlaySpecial("SE/COOK", true);
  Play(1.05f);
  // The first batch is done but the second still cooks, so the sound has to carry on between them.
  EXPECT_EQ(world().audio().special(), "SE/COOK");
  Play(1);
  EXPECT_EQ(Queue(), nullptr);
  EXPECT_EQ(world().audio().special(), "");
}

// Both slots hold other dishes, so the side dish has nowhere to go and the stock stays as it was.
// Experience is given for cooking, whether or not the batch is kept.
TEST_F(FoodTimerTest, BatchThatFindsNoRoomIsLostButStillGivesExperience) {
  Menu();
  foods_->levelUpValue.fill(100);
  Stocked(kRice, 3);
  Stocked(kMain, 3);
  // Unlike the cook window, a debug order does not ask the look-ahead first.
  stock_->Stack(kSide, false);
  Play(10.1f);
  EXPECT_EQ(Queue(), nullptr);
  EXPECT_EQ(Snapshot()["stock"].size(), 2u);
  EXPECT_EQ(stock_->GetFoodID(0), kRice);
  EXPECT_EQ(stock_->GetFoodID(1), kMain);
  EXPECT_EQ(foods_->GetXP(kSide), gameManager::XpRate);
}

// With the other slot taken, the batch can only join its own dish, and it fills that slot to
// exactly 98.
TEST_F(FoodTimerTest, BatchThatTheLookAheadLetInFitsWhenItFinishes) {
  Menu();
  Stocked(kRice, 95);
  Stocked(kMain, 3);
  ASSERT_TRUE(stock_->canStock(kRice));  // 95 + 3 stays at most 98
  stock_->Stack(kRice, false);
  Play(10.1f);
  EXPECT_EQ(stock_->GetFoodNumFromFirst(0), 98);
}

TEST_F(FoodTimerTest, NeedleTurnsClockwiseAndTheGaugeGrowsFromItsLeftEnd) {
  Dish(kRice, 3, 4, FOODTYPE::NORMAL);
  stock_->Stack(kRice, false);
  foodTimer* queue = Queue();
  engine::GameObject* bar = queue->gauge->gameObject();
  EXPECT_EQ(bar->size.x, 0);
  // The needle shows the progress before the frame's time is added, the gauge after it.
  struct Step {
    int frames;
    float needle;
    float width;
  };
  for (const Step& s : {Step{8, -157.5f, 20.5f}, Step{4, -247.125f, 30.75f}}) {
    Run(s.frames, 0.25f);
    EXPECT_NEAR(queue->needle->localRotation, s.needle, 0.01f);
    EXPECT_NEAR(bar->size.x, s.width, 0.01f);
    EXPECT_EQ(bar->size.y, foodTimer::gaugeHeight);
    // The bar is placed by its centre, so it has to move right by half of what it gains in width
    // for its left end to stay put.
    EXPECT_NEAR(bar->localPosition.x, (s.width - foodTimer::gaugeLength) / 2, 0.01f);
  }
}

}  // namespace
