#include <gtest/gtest.h>

#include "core/ClassWide.h"
#include "customers/VisitWorld.h"
#include "engine/ui/SpriteRenderer.h"

namespace {

using STATE = baseCustomer::STATE;

class Visit : public VisitWorld {
 protected:
  // Customer `c` with `dishes` served on its table, eating, and nothing more to order.
  baseCustomer& Eating(baseCustomer& c, std::vector<int> dishes) {
    for (size_t i = 0; i < dishes.size(); ++i) {
      c.foodID[i] = dishes[i];
      Serve(c, static_cast<int>(i));
    }
    c.totalFood = 3;
    c.gameObject()->SendMessage(baseCustomer::kEatMessage);
    return c;
  }
};

TEST_F(Visit, TwoDishesLoseOneAndTwoSecondsPerSecondAndTheGaugeFillsByThree) {
  Menu();
  baseCustomer& c = Eating(*Seated(0), {kRice, kMain});
  EXPECT_EQ(c.GetState(), STATE::EAT);
  ASSERT_NE(Gauge(c), nullptr);
  EXPECT_FLOAT_EQ(Gauge(c)->GetEatFinishTime(), 20);
  Play(1);
  EXPECT_NEAR(c.eatTime[0], 9, 1e-4);
  EXPECT_NEAR(c.eatTime[1], 8, 1e-4);
  EXPECT_NEAR(Gauge(c)->GetEatTime(), 3, 1e-4);
  // The bar grows from the gauge's left end: 3 of 20 seconds of its 41 units.
  engine::GameObject* bar = c.timer->FindChild("eatGauge");
  EXPECT_NEAR(bar->size.x, 41 * 3 / 20.f, 1e-3);
  EXPECT_NEAR(bar->localPosition.x, (41 * 3 / 20.f - 41) / 2, 1e-3);
}

TEST_F(Visit, AHurryTapTakesOneTwoAndThreeSecondsMoreFromTheDishesOnce) {
  Menu();
  baseCustomer& c = Eating(*Seated(0), {kRice, kMain, kSide});
  world().audio().TakePlayed();
  Tap(c.gameObject()->position().xy());
  Play(0.2f);  // the press, the release
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(c.eatTime[static_cast<size_t>(i)], 10 - (i + 1) * 1.2f, 1e-4) << i;
  auto played = world().audio().TakePlayed();
  EXPECT_NE(std::find(played.begin(), played.end(), "SE/BUSY_TAP"), played.end());
  // Behind a window the tap does nothing, and the customer stands still.
  classWide(world()).gameManager.windowOpen = 1;
  Tap(c.gameObject()->position().xy());
  Play(0.2f);
  EXPECT_NEAR(c.eatTime[0], 8.8f, 1e-4);
}

TEST_F(Visit, AFinishedDishIsPaidForAndTheCustomerPaysOrWaitsForItsPendingOrder) {
  Menu();
  for (bool pending : {false, true}) {
    SCOPED_TRACE(pending);
    baseCustomer& c = Eating(*Seated(pending ? 1 : 0), {kRice});
    if (pending) c.foodID[1] = kMain;  // ordered, not yet served
    int satisfaction = roster_->GetSatisfaction(c.param->ID);
    Play(10.1f);
    EXPECT_EQ(c.payMoney, foods_->GetRevenue(kRice));
    EXPECT_EQ(c.foodID[0], -1);
    EXPECT_FALSE(c.eatObject[0]);
    EXPECT_EQ(c.GetState(), pending ? STATE::SITWAIT : STATE::PAY);
    EXPECT_EQ(Children(c.gameObject(), "payHukidashi(Clone)"), pending ? 0 : 1);
    EXPECT_EQ(c.timer == nullptr, !pending);  // the gauge goes with the payment
    if (c.param->ID >= customerManager::firstStoryCustomer) {
      EXPECT_GT(roster_->GetSatisfaction(c.param->ID), satisfaction);
    }
  }
}

TEST_F(Visit, PayingMakesOneCoinPer25AndSendsTheCustomerOut) {
  struct Case {
    int payMoney;
    long coins;
  };
  for (Case k : {Case{74, 2}, Case{24, 0}, Case{25, 1}}) {
    SCOPED_TRACE(k.payMoney);
    baseCustomer& c = *Seated(0);
    c.state = STATE::PAY;
    c.payMoney = k.payMoney;
    long before = Children(canvas_, "coinObj(Clone)");
    c.gameObject()->SendMessage(baseCustomer::kByeMessage);
    c.gameObject()->SendMessage(baseCustomer::kByeMessage);  // a second tap pays nothing more
    EXPECT_EQ(Children(canvas_, "coinObj(Clone)") - before, k.coins);
    EXPECT_EQ(c.GetState(), STATE::OUT);
    EXPECT_EQ(roster_->isUsedPlace[0], -1);
    Play(60);  // walks out and is gone
  }
  EXPECT_TRUE(Visits().empty());
}

TEST_F(Visit, ASeatedCustomerOrdersWhatTheStockHoldsAndRetriesWhenItHoldsNothing) {
  Menu();
  baseCustomer& c = *Seated(0);
  Play(5);
  EXPECT_EQ(c.foodID[0], -1);  // nothing in stock: no order, no bubble
  EXPECT_FALSE(c.isRequest);
  Stocked(kRice, 3);
  Play(4.1f);
  EXPECT_EQ(c.foodID[0], kRice);
  EXPECT_EQ(c.OrderedFoodID[0], kRice);
  EXPECT_TRUE(c.isRequest);
  EXPECT_EQ(c.totalFood, 1);
  EXPECT_EQ(Snapshot()["stock"][0]["reserveNum"], 1);
  engine::GameObject* bubble = c.gameObject()->FindChild(baseCustomer::kFoodRequestClone);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->GetComponent<MessageLog>()->received, std::vector<std::string>{"SetRequest:0"});
  EXPECT_EQ(bubble->position().z, c.gameObject()->position().z - 1);
  // One pending order at a time.
  Play(10);
  EXPECT_EQ(c.totalFood, 1);
}

TEST_F(Visit, QuickOrderOrdersAtOnceOnlyWhenADishIsInStock) {
  Menu();
  baseCustomer& c = *Seated(0);
  c.QuickOrder();
  EXPECT_FALSE(c.isRequest);  // nothing to order: no order without a bubble
  Stocked(kMain, 3);
  c.QuickOrder();
  EXPECT_EQ(c.foodID[0], kMain);
  EXPECT_TRUE(c.isRequest);
  EXPECT_FLOAT_EQ(c.requestTime, baseCustomer::requestTimeBase);
  c.QuickOrder();  // already ordered
  EXPECT_EQ(c.totalFood, 1);
}

TEST_F(Visit, SeatedFramesFollowThePlaceTheStateAndWhatIsOnTheTable) {
  Menu();
  auto frame = [&](const baseCustomer& c) { return c.material->sprite.texture; };
  // Place 3 faces away: with only drinks it shows the first back frame all meal long.
  baseCustomer& away = Eating(*Seated(3), {kDrink});
  for (int i = 0; i < 20; ++i) {
    Play(0.1f);
    ASSERT_EQ(frame(away), roster_->GetTexture(away.param->ID, away.eatBackIndex[0] + 14));
  }
  // Place 0 faces the viewer: waiting shows the idle frame, eating a dish the eating cycle.
  baseCustomer& front = *Seated(0);
  Play(0.1f);
  EXPECT_EQ(frame(front), roster_->GetTexture(front.param->ID, 23));
  Eating(front, {kRice});
  bool second =
      front.param->ID == 1 || front.param->ID == 3 || front.param->ID == 5 || front.param->ID == 9;
  for (int i = 0; i < 20; ++i) {
    Play(0.15f);
    const auto& order = second ? front.eatFrontIndex2 : front.eatFrontIndex;
    ASSERT_EQ(frame(front), roster_->GetTexture(front.param->ID,
                                                order[static_cast<size_t>(front.animIndex)] + 8));
  }
}

TEST_F(Visit, AnOpenWindowFreezesEveryTimer) {
  Menu();
  baseCustomer& c = Eating(*Seated(0), {kRice});
  Play(0.5f);
  float left = c.eatTime[0];
  int frame = c.animIndex;
  classWide(world()).gameManager.windowOpen = 1;
  Play(3);
  EXPECT_FLOAT_EQ(c.eatTime[0], left);
  EXPECT_EQ(c.animIndex, frame);
}

}  // namespace
