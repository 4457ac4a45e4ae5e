/*
 * Checks what the player sees of a stocked dish: the tap on a slot, the count shown on it, and the
 * mirror list that repeats the stock elsewhere. The slots follow stock changes by themselves,
 * while the mirror items are filled when created and again when told to reset.
 */
#include <gtest/gtest.h>

#include "StockWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/foodStockList.h"

namespace {

using FoodStockTest = StockWorld;

// The tap and the order have different limits. A tap opens the window up to 96 portions and shows
// the notice from 97, while an order needs room for a whole batch. At 96 the window therefore
// opens although no more can be cooked.
TEST_F(FoodStockTest, TapOpensTheCookWindowOrSaysTheSlotIsFull) {
  struct Case {
    int foodNum;
    bool opens;
  };
  for (const Case& c : {Case{96, true}, Case{97, false}}) {
    SCOPED_TRACE(c.foodNum);
    Restart();
    Build();
    Menu();
    Stocked(kMain, 3);
    Stocked(kRice, c.foodNum)->OnClick();
    engine::GameObject* window = world().Find("FoodDetail")->FindChild("cookWindow(Clone)");
    EXPECT_EQ(window != nullptr, c.opens);
    if (window) {
      // The window learns its dish by message, so it has to receive the ID of the tapped slot,
      // here 0 for the rice.
      EXPECT_EQ(window->GetComponent<MessageLog>()->received,
                std::vector<std::string>{"SetFoodID:0"});
    }
    // Exactly one of the two happens: the window or the notice.
    EXPECT_EQ(notices_->received.empty(), c.opens);
    if (!c.opens) {
      EXPECT_EQ(notices_->received,
                std::vector<std::string>{"CreateErrorInfo:これ以上ストックできません！"});
    }
    // The window then refuses the order: the look-ahead wants 96 + 3 below 99.
    EXPECT_FALSE(stock_->canStock(kRice));
  }
}

TEST_F(FoodStockTest, SlotShowsItsCountOnTheCounterUnderTheCustomers) {
  Menu();
  stock_->AddStock(kRice);
  Run(1);
  EXPECT_EQ(stock_->stockObjList[0]->parent()->name(), foodStockManager::kCounterDishes);
  foodStock* slot = stock_->stockObjList[0]->GetComponent<foodStock>();
  EXPECT_EQ(slot->numText->text, "3");
  stock_->DelStock(kRice);
  // No frame runs between serving and this check, so the label has to change with the stock
  // itself.
  EXPECT_EQ(slot->numText->text, "2");
}

// An item's index counts occupied slots, not slots. With slot 0 empty, the item at index 0 shows
// the dish of slot 1, and the item at index 1 finds nothing and hides its picture and background.
TEST_F(FoodStockTest, MirrorItemsShowTheOccupiedSlotsPackedFromTheFirst) {
  Menu();
  stock_->AddStock(kRice);
  stock_->AddStock(kMain);
  for (int i = 0; i < 3; ++i) stock_->DelStock(kRice);  // slot 0 empties, slot 1 stays
  std::vector<foodStockList*> items;
  for (int index : {0, 1}) {
    engine::GameObject* item = Object("mirror" + std::to_string(index));
    item->AddComponent<engine::Image>();
    engine::GameObject* bg = Object("mirrorBg" + std::to_string(index), item);
    engine::Text* label =
        Object("mirrorNum" + std::to_string(index), bg)->AddComponent<engine::Text>();
    // The fields are set in the callback because the item fills itself while being added. The
    // checks below run before any frame or reset.
    items.push_back(item->AddComponentConfigured<foodStockList>([&](foodStockList& l) {
      l.index = index;
      l.bg = bg;
      l.text = label;
    }));
  }
  EXPECT_EQ(items[0]->texid, kMain);
  EXPECT_EQ(items[0]->text->text, "3");
  EXPECT_TRUE(items[0]->bg->activeSelf());
  EXPECT_TRUE(items[0]->gameObject()->GetComponent<engine::Image>()->enabled());
  EXPECT_EQ(items[1]->texid, -1);
  EXPECT_FALSE(items[1]->bg->activeSelf());
  EXPECT_FALSE(items[1]->gameObject()->GetComponent<engine::Image>()->enabled());
  // A new dish takes the empty slot 0 and so comes first.
  stock_->AddStock(kSide);
  // The items do not watch the stock, so they show the new dish only after this message.
  for (foodStockList* item : items) item->gameObject()->SendMessage(foodStockList::kReset);
  EXPECT_EQ(items[0]->texid, kSide);
  EXPECT_EQ(items[1]->texid, kMain);
}

}  // namespace
