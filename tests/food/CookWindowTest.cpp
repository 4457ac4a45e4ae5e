/*
 * Exercises the cook window: what it shows about a dish, how an order is paid for and queued, and
 * how it refuses or closes. The fixture supplies the game, points, stock, dish data and notice
 * log. A test sets money and points, opens the list, and reaches the window through a dish's row
 * button or directly with OpenCookWindow. Results are read from that shared state, the foodTimer
 * queue, the click sounds and the count of open windows.
 */
#include "food/cookWindow.h"

#include <gtest/gtest.h>

#include "FoodWindowWorld.h"
#include "core/ClassWide.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kSalmon = 12;  // 焼き鮭: 20 coins, 2 cook points, 3 portions, 15 s, rank 1
constexpr int kRiceBall = 0;
constexpr int kMisoSoup = 28;

class CookWindowTest : public FoodWindowWorld {
 protected:
  // Enough of everything for one batch of salmon, and no more.
  void ExactlyEnough() {
    game_->money = 20;
    points_->lifeNow = 2;
  }
  engine::GameObject* CookButtonOf(int id) { return Row(id)->FindChild("foodNodeCook"); }
  engine::Button* WindowButton() {
    return world().Find("cookWindowCook")->GetComponent<engine::Button>();
  }
  // The queue object may not exist, which counts as nothing ordered.
  std::vector<int> Queued() {
    engine::GameObject* queue = world().Find(foodTimer::kObjectName);
    return queue ? queue->GetComponent<foodTimer>()->stack : std::vector<int>{};
  }
};

TEST_F(CookWindowTest, ShowsTheDishItsPriceAndItsProgress) {
  struct Case {
    int level, XP;
    const char* lv;
    const char* next;
    float gauge;
  };
  // 4 of 5 XP fills the gauge to 0.8. Level 20 shows dashes and a full gauge instead of a count,
  // even with 999 XP.
  for (const Case& c : {Case{2, 4, "Lv2", "04/05", 0.8f}, Case{20, 999, "Lv20", "---", 1}}) {
    SCOPED_TRACE(c.level);
    Dish(kSalmon).level = c.level;
    Dish(kSalmon).XP = c.XP;
    cookWindow* window = OpenCookWindow(kSalmon);
    EXPECT_EQ(window->GetFoodID(), kSalmon);
    EXPECT_EQ(window->foodName->text, "焼き鮭");
    EXPECT_EQ(window->explain->text, foods_->GetExplain(kSalmon));
    EXPECT_EQ(window->foodLvl->text, c.lv);
    EXPECT_EQ(window->nextLvl->text, c.next);
    EXPECT_FLOAT_EQ(window->nextLvlGauge->fillAmount, c.gauge);
    EXPECT_EQ(window->cost->text, "20");
    EXPECT_EQ(window->life->text, "2");
    EXPECT_EQ(window->count->text, "3");
    EXPECT_EQ(window->time->text, "15");
    EXPECT_EQ(Picture(window->rank.get()), "UI/rank1");
    EXPECT_EQ(Picture(window->image.get()), "FOOD/food12");
    // Removed at once, so that the next round starts without a window.
    world().DestroyImmediate(window->gameObject());
  }
}

TEST_F(CookWindowTest, OrderWithExactlyEnoughSpendsItAllAndClosesBothWindows) {
  // Fever mode still wants the cook points but leaves them; the money goes either way.
  for (bool fever : {false, true}) {
    SCOPED_TRACE(fever);
    Restart();
    Build();
    ExactlyEnough();
    game_->isFeverMode = fever;
    // Marked as new here, so that the order can be seen to clear the mark.
    Dish(kSalmon).isNew = true;
    OpenList();
    Tap(CookButtonOf(kSalmon));
    ASSERT_EQ(Count(cookWindow::kCopyName), 1);
    EXPECT_EQ(world().Find(cookWindow::kCopyName)->GetComponent<cookWindow>()->GetFoodID(),
              kSalmon);
    EXPECT_TRUE(WindowButton()->interactable);
    EXPECT_NE(world().Find("cookWindowCookLabel"), nullptr);
    EXPECT_EQ(world().Find("cookWindowCookReason"), nullptr);
    // Clicks hands over the sounds so far and starts afresh, so the next call reports the order
    // alone.
    Clicks();

    Tap("cookWindowCook");
    EXPECT_EQ(Clicks(), std::vector<std::string>{"BUTTON_OK"});
    EXPECT_EQ(game_->money, 0);
    EXPECT_EQ(points_->lifeNow, fever ? 2 : 0);
    EXPECT_EQ(Queued(), std::vector<int>{kSalmon});
    EXPECT_FALSE(foods_->isNew(kSalmon));
    EXPECT_EQ(Count(cookWindow::kCopyName), 0);
    EXPECT_EQ(Count("foodList(Clone)"), 0);
    EXPECT_EQ(classWide(world()).gameManager.windowOpen, 0);
    // Nothing of the list is left behind, so the icon opens it again.
    EXPECT_NE(OpenList(), nullptr);
  }
}

TEST_F(CookWindowTest, RefusesWithTheFirstFailedCheckAndClosesBothWindows) {
  struct Case {
    const char* what;
    bool stockFull;
    int lifeNow, money;
    const char* notice;
    const char* reason;  // on the button instead of its word
  };
  // The checks run in the order room, cook points, money, and the first failure decides both the
  // notice and the text on the button. With everything short, the full counter is named; with 1
  // point and 19 coins, the points.
  for (const Case& c :
       {Case{"no room", true, 2, 20, "CreateNoSpaceInfo", "カウンターがいっぱい"},
        Case{"no cook points", false, 1, 20, "CreateNoLifeInfo", "元気が足りません"},
        Case{"no money", false, 2, 19, "CreateNoMoneyInfo", "お金が足りません"},
        Case{"nothing at all", true, 0, 0, "CreateNoSpaceInfo", "カウンターがいっぱい"},
        Case{"points and money short", false, 1, 19, "CreateNoLifeInfo", "元気が足りません"}}) {
    SCOPED_TRACE(c.what);
    Restart();
    Build();
    if (c.stockFull) {
      // Two other dishes fill the counter, so salmon finds no place.
      stock_->AddStock(kRiceBall);
      stock_->AddStock(kMisoSoup);
    }
    points_->lifeNow = c.lifeNow;
    game_->money = c.money;
    OpenList();
    OpenCookWindow(kSalmon);
    EXPECT_FALSE(WindowButton()->interactable);
    EXPECT_EQ(world().Find("cookWindowCookLabel"), nullptr);
    ASSERT_NE(world().Find("cookWindowCookReason"), nullptr);
    EXPECT_EQ(world().Find("cookWindowCookReason")->GetComponent<engine::Text>()->text, c.reason);
    Clicks();

    // A press that comes anyway.
    world().Find("cookWindowCook")->SendMessage("OnClick");
    Run(1);
    EXPECT_EQ(notices_->received, std::vector<std::string>{c.notice});
    EXPECT_EQ(Clicks(), std::vector<std::string>{"BUTTON_CANCEL"});
    // A refusal leaves the queue, the money and the points as they were.
    EXPECT_EQ(Queued(), std::vector<int>{});
    EXPECT_EQ(game_->money, c.money);
    EXPECT_EQ(points_->lifeNow, c.lifeNow);
    EXPECT_EQ(Count(cookWindow::kCopyName), 0);
    EXPECT_EQ(classWide(world()).gameManager.windowOpen, 0);
  }
}

TEST_F(CookWindowTest, RowButtonOpensTheWindowOnlyWhenTheOrderCouldGoThrough) {
  struct Case {
    const char* what;
    bool stockFull;
    int money;
    const char* notice;  // nullptr: the window opens
  };
  for (const Case& c :
       {Case{"no room", true, 20, "CreateNoSpaceInfo"},
        Case{"no money", false, 19, "CreateNoMoneyInfo"}, Case{"enough", false, 20, nullptr}}) {
    SCOPED_TRACE(c.what);
    Restart();
    Build();
    // Gives the points and 20 coins; the money of the case then replaces the coins. On a shortage
    // the row itself brings up the notice, and no window is made.
    ExactlyEnough();
    game_->money = c.money;
    if (c.stockFull) {
      stock_->AddStock(kRiceBall);
      stock_->AddStock(kMisoSoup);
    }
    OpenList();
    Clicks();
    Tap(CookButtonOf(kSalmon));
    EXPECT_EQ(Count(cookWindow::kCopyName), c.notice ? 0 : 1);
    EXPECT_EQ(notices_->received,
              c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    EXPECT_EQ(Clicks(), std::vector<std::string>{c.notice ? "BUTTON_CANCEL" : "BUTTON_OK"});
    // The list stays open behind.
    EXPECT_EQ(classWide(world()).gameManager.windowOpen, 1);
  }
}

TEST_F(CookWindowTest, CloseButtonAndBackKeyCloseOnlyTheCookWindow) {
  // Opened once for both rounds, so the first close must leave the list usable for the second.
  OpenList();
  for (bool back : {false, true}) {
    SCOPED_TRACE(back);
    OpenCookWindow(kSalmon);
    Clicks();
    if (back)
      Back();
    else
      Tap("cookWindowClose");
    // One more frame lets the closing finish before the windows are counted.
    Run(1);
    EXPECT_EQ(Count(cookWindow::kCopyName), 0);
    EXPECT_EQ(Clicks(), std::vector<std::string>{"BUTTON_CANCEL"});
    EXPECT_EQ(Count("foodList(Clone)"), 1);
    EXPECT_EQ(Queued(), std::vector<int>{});
  }
}

}  // namespace
