#include <gtest/gtest.h>

#include "core/PreferenceStore.h"
#include "customers/VisitWorld.h"

namespace {

using STATE = baseCustomer::STATE;

class VisitStore : public VisitWorld {
 protected:
  // A new game: an empty store, then the next start of the app.
  void Fresh() {
    store().DeleteAll();
    ASSERT_TRUE(store().Flush());
    Reopen();
  }

  // Saves every customer as the controller does, then starts the app again and restores them.
  void SaveAndRestore() {
    roster_->Save();
    int i = 0;
    for (baseCustomer* c : Visits()) c->Save(i++);
    stock_->Save();
    ASSERT_TRUE(store().Flush());
    Reopen();
    Menu();
    // Dropped visits leave the count as they go: the number saved is taken first.
    int saved = roster_->GetCustomerNow();
    for (int k = 0; k < saved; ++k) roster_->CreateCustomer(k);
    Run(1);
  }

  // Lets `c` order and serves it, as a tap on the order icon does.
  void OrderAndServe(baseCustomer& c) {
    Play(5);
    ASSERT_TRUE(c.isRequest);
    int dish = c.foodID[static_cast<size_t>(c.eatNum)];
    Serve(c, c.GetFoodIndex(dish));
    world().Destroy(c.gameObject()->FindChild(baseCustomer::kFoodRequestClone));
    stock_->DelStock(dish);
    c.gameObject()->SendMessage(baseCustomer::kEatMessage);
  }
};

TEST_F(VisitStore, EachStateComesBackAsThePlayerLeftIt) {
  struct Case {
    STATE saved;
    bool kept;
    STATE restored;
    const char* bubble;
  };
  for (const Case& k : {Case{STATE::WALK, true, STATE::SITWAIT, nullptr},
                        Case{STATE::SITWAIT, true, STATE::SITWAIT, nullptr},
                        Case{STATE::PAY, true, STATE::PAY, "payHukidashi(Clone)"},
                        // Its story is no longer new (there is no story here): it shows its
                        // bubble and then leaves by itself.
                        Case{STATE::STORY, true, STATE::OUT, "TalkHukidashi(Clone)"},
                        Case{STATE::OUT, false, STATE::OUT, nullptr}}) {
    SCOPED_TRACE(baseCustomer::StateName(k.saved));
    Fresh();
    baseCustomer& c = *Seated(2);
    c.state = k.saved;
    c.payMoney = 74;
    int id = c.param->ID;
    SaveAndRestore();
    EXPECT_EQ(roster_->GetCustomerNow(), k.kept ? 1 : 0);
    ASSERT_EQ(Visits().size(), k.kept ? 1u : 0u);
    if (!k.kept) continue;
    baseCustomer& back = *Visits()[0];
    EXPECT_EQ(back.GetState(), k.restored);
    EXPECT_EQ(back.param->ID, id);
    EXPECT_EQ(back.param, &roster_->paramList[static_cast<size_t>(id)]);
    EXPECT_EQ(back.payMoney, 74);
    EXPECT_EQ(back.gameObject()->position(), At("goal3"));
    if (k.bubble) {
      EXPECT_EQ(Children(back.gameObject(), k.bubble), 1);
    }
  }
}

TEST_F(VisitStore, AnEatingCustomerComesBackWithItsDishesGaugeAndPendingOrder) {
  Menu();
  Stocked(kRice, 3);
  Stocked(kMain, 3);
  baseCustomer& c = *Seated(3);
  OrderAndServe(c);  // rice first
  OrderAndServe(c);
  // The counter has two slots: the rest of the rice makes room for a side dish.
  stock_->DelStock(kRice);
  stock_->DelStock(kRice);
  Stocked(kSide, 3);
  Play(4.5f);  // the third order comes while two dishes are eaten
  ASSERT_TRUE(c.isRequest);
  int pending = c.foodID[2];
  float eaten = Gauge(c)->GetEatTime(), total = Gauge(c)->GetEatFinishTime();
  std::array<float, 3> left = c.eatTime;
  SaveAndRestore();
  ASSERT_EQ(Visits().size(), 1u);
  baseCustomer& back = *Visits()[0];
  EXPECT_EQ(back.GetState(), STATE::EAT);
  // One frame has passed since: the first dish lost one step, the second two.
  for (size_t i = 0; i < 2; ++i) EXPECT_NEAR(back.eatTime[i], left[i] - (i + 1) / 30.f, 1e-4);
  ASSERT_TRUE(back.eatObject[0] && back.eatObject[1]);
  EXPECT_EQ(back.eatObject[0]->position(), At("foodposition4_1"));
  EXPECT_EQ(back.eatObject[1]->position(), At("foodposition4_2"));
  EXPECT_EQ(back.eatObject[1]->GetComponent<tableFood>()->foodID, back.foodID[1]);
  ASSERT_NE(Gauge(back), nullptr);
  EXPECT_NEAR(Gauge(back)->GetEatTime(), eaten + 3 / 30.f, 1e-4);
  EXPECT_FLOAT_EQ(Gauge(back)->GetEatFinishTime(), total);
  EXPECT_EQ(back.timer->localPosition,
            (engine::Vec3{At("bubble4").x, At("bubble4").y - baseCustomer::kGaugeBelow, 0}));
  engine::GameObject* bubble = back.gameObject()->FindChild(baseCustomer::kFoodRequestClone);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->GetComponent<MessageLog>()->received,
            std::vector<std::string>{"SetRequest:" + std::to_string(pending)});
  nlohmann::json stock = Snapshot()["stock"];
  for (const auto& slot : stock)
    EXPECT_EQ(slot["reserveNum"], slot["foodID"] == pending ? 1 : 0) << slot;
}

TEST_F(VisitStore, AnOrderSavedWithoutItsBubbleIsOrderedAgain) {
  Menu();
  baseCustomer& c = *Seated(0);
  c.foodID[0] = c.OrderedFoodID[0] = kRice;
  c.isRequest = true;
  c.totalFood = 1;
  SaveAndRestore();
  baseCustomer& back = *Visits()[0];
  EXPECT_FALSE(back.isRequest);
  EXPECT_EQ(back.foodID[0], -1);
  EXPECT_EQ(back.totalFood, 0);
  Stocked(kRice, 3);
  Play(5);
  EXPECT_EQ(back.foodID[0], kRice);
  EXPECT_EQ(back.OrderedFoodID, (std::array<int, 3>{kRice, -1, -1}));
  EXPECT_EQ(back.totalFood, 1);
}

TEST_F(VisitStore, ADamagedVisitIsDroppedWithALogLineAndTheOthersStay) {
  struct Case {
    const char* key;
    const char* type;
    const char* value;  // nullptr: the key is deleted
  };
  for (const Case& k :
       {Case{"charaState0", "string", "DANCE"}, Case{"charaEatNum0", nullptr, nullptr},
        Case{"charaPlaceIndex0", "int", "12"}, Case{"1charaFoodID0", "int", "99"}}) {
    SCOPED_TRACE(k.key);
    Fresh();
    Seated(0);
    roster_->EnablePlace(1);
    baseCustomer& other = *Seated(1);
    int otherID = other.param->ID;
    roster_->Save();
    Visits()[0]->Save(0);
    other.Save(1);
    if (!k.value)
      store().DeleteKey(k.key);
    else if (std::string(k.type) == "int")
      store().SetInt(k.key, std::stoi(k.value));
    else
      store().SetString(k.key, k.value);
    ASSERT_TRUE(store().Flush());
    Reopen();
    int saved = roster_->GetCustomerNow();
    for (int i = 0; i < saved; ++i) roster_->CreateCustomer(i);
    Run(1);
    ASSERT_EQ(Visits().size(), 1u);
    EXPECT_EQ(Visits()[0]->param->ID, otherID);
    EXPECT_EQ(Visits()[0]->placeIndex, 1);
    EXPECT_EQ(roster_->GetCustomerNow(), 1);
    EXPECT_TRUE(Logged(k.key));
  }
}

}  // namespace
