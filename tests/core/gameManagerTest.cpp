#include "core/gameManager.h"

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "CoreWorld.h"
#include "core/AutoSave.h"
#include "core/ControllerCalls.h"
#include "core/RandomEntry.h"
#include "core/TimeManager.h"
#include "engine/ui/Text.h"
#include "services/localNotification.h"

namespace {

// A stand-in for a manager above the core: writes "object:message" into a list it shares with
// the other stand-ins for each load or save call of the controller it receives.
class CallOrder : public engine::Behaviour<CallOrder> {
 public:
  // Not owned. It has to be set when the component is added, since the handlers write through it
  // without a check.
  std::vector<std::string>* calls = nullptr;

 protected:
  void RegisterMessages(engine::MessageTable& table) override {
    using namespace controllerCalls;
    // The lambda copies the pointer message, so each handler keeps its own name after the loop has
    // moved on.
    for (const char* message : {kLoad, kSave, kRestoreCustomers, kSaveCustomers})
      table.On(message,
               [this, message] { calls->push_back(gameObject()->name() + ":" + message); });
  }
};

// The controller with the objects it reaches: the canvas and the timer group, the picker of
// the rewarded present, and templates whose copies note their messages.
class gameManagerTest : public CoreWorld {
 protected:
  // Builds the scene without running a frame, so the controller it returns has not loaded yet. The
  // caller's configure runs last and can replace what was set before it.
  gameManager* Scene(const std::function<void(gameManager&)>& configure = {}) {
    Add<TimeManager>("TimeManager");
    canvas_ = Object("Canvas");
    timers_ = Object("TimerGrp", canvas_);
    moneyText_ = Object("moneyText", canvas_)->AddComponent<engine::Text>();
    Add<RandomEntry>("randomEntry");
    gm_ = Add<gameManager>("gameManager", [&](gameManager& g) {
      g.moneyText = moneyText_;
      g.feverTemplate = Template("fever");
      g.coinBurstTemplate = Template("coinBurst");
      g.reviewTemplate = Template("ReviewWindow");
      g.recoverInfo = Template("recoverInfo");
      if (configure) configure(g);
    });
    return gm_;
  }
  // Makes a template whose copies note "Load" and "Save". A test later finds the copy by the
  // template's name with "(Clone)" added.
  engine::GameObject* Template(const std::string& name) {
    engine::GameObject* t = world().CreateTemplate(name);
    t->AddComponentConfigured<MessageLog>([](MessageLog& m) { m.plain = {"Load", "Save"}; });
    return t;
  }
  // The main scene starts: the controller runs its start-up load.
  gameManager* Start(const std::function<void(gameManager&)>& configure = {}) {
    Scene(configure);
    // This frame performs the load; whatever a test writes to the store afterwards comes too late
    // for it.
    Run(1);
    return gm_;
  }
  // What an earlier full save leaves in the store.
  void SavedState(int reviewCount, bool isReview = false) {
    // The money is left out: a test that needs a saved amount writes it itself. Single entries can
    // be overwritten after this call.
    for (const char* key : {"isBgm", "isSe", "isPush"}) store().SetString(key, "True");
    store().SetString("isReview", isReview ? "True" : "False");
    store().SetInt("reviewCount", reviewCount);
    store().SetInt("Help", 1);
  }
  // Returns the messages noted by the named child. A missing child gives a placeholder text
  // instead of a null access, so a failed comparison names what was not there.
  std::vector<std::string> Received(engine::GameObject* parent, const std::string& child) {
    engine::GameObject* o = parent->FindChild(child);
    return o ? o->GetComponent<MessageLog>()->received
             : std::vector<std::string>{"(no " + child + ")"};
  }

  // These pointers belong to the current world. After Restart they are stale until Scene fills
  // them again.
  engine::GameObject* canvas_ = nullptr;
  engine::GameObject* timers_ = nullptr;
  engine::Text* moneyText_ = nullptr;
  gameManager* gm_ = nullptr;
};

TEST_F(gameManagerTest, MoneyAndLifetimeEarningsStayWithinTheirBounds) {
  struct Case {
    int money, total;
    int amount;  // added when positive, taken away when negative
    bool addXP;
    int moneyAfter, totalAfter;
  };
  const int max = gameManager::MONEYMAX;
  // With a balance of max - 1, adding 5 stops at max. Taking 25 from 10 stops at 0 rather than
  // -15, and the lifetime total stays at 40 because spending does not touch it. The total grows
  // only when addXP is true: 50 becomes 70 in one case and stays 50 in the other.
  for (const Case& c :
       {Case{max - 1, max - 1, 5, true, max, max}, Case{max - 1, 100, 5, false, max, 100},
        Case{100, 50, 20, false, 120, 50}, Case{100, 50, 20, true, 120, 70},
        Case{10, 40, -25, false, 0, 40}, Case{30, 40, -25, false, 5, 40}}) {
    SCOPED_TRACE(std::to_string(c.money) + " " + std::to_string(c.amount));
    Restart();
    gameManager* gm = Start();
    gm->money = c.money;
    gm->totalMoney = c.total;
    // Both methods take a positive amount; the sign in the table only picks the method.
    if (c.amount > 0)
      gm->AddMoney(c.amount, c.addXP);
    else
      gm->SubMoney(-c.amount);
    EXPECT_EQ(gm->money, c.moneyAfter);
    EXPECT_EQ(gm->GetTotalMoney(), c.totalAfter);
    EXPECT_EQ(moneyText_->text, std::to_string(c.moneyAfter));
  }
}

TEST_F(gameManagerTest, NothingIsSavedBeforeTheStartUpLoad) {
  // With "Help" stored the walk-through is over, so only the load that has not run can hold the
  // save back.
  store().SetInt("Help", 1);
  gameManager* gm = Scene();  // not started yet
  gm->SaveAll();
  EXPECT_TRUE(Committed().empty());
  EXPECT_FALSE(store().HasKey("money"));
}

TEST_F(gameManagerTest, NothingIsSavedBeforeTheWalkThroughHasEnded) {
  for (bool walkThroughDone : {false, true}) {
    SCOPED_TRACE(walkThroughDone ? "\"Help\" stored" : "first run");
    Restart();
    // The single difference between the two passes. It is written before Start, so the controller
    // can find it from its first frame on.
    if (walkThroughDone) store().SetInt("Help", 1);
    gameManager* gm = Start();
    gm->AddMoney(300, true);
    gm->SaveAll();
    nlohmann::json saved = Committed();
    if (!walkThroughDone) {
      EXPECT_TRUE(saved.empty()) << saved.dump();
      EXPECT_FALSE(store().HasKey("endTime"));
    } else {
      EXPECT_EQ(saved["money"], 300);
      // The date is written month first. The one frame run so far lasts a fraction of a second,
      // which the text drops.
      EXPECT_EQ(saved["endTime"], "01/05/2026 09:00:00");
    }
  }
}

TEST_F(gameManagerTest, PlayIsSavedEveryMinuteAndRightAfterMoneyIsSpent) {
  store().SetInt("Help", 1);
  gameManager* gm = Start();
  gm->gameObject()->AddComponent<AutoSave>();
  gm->AddMoney(300, true);
  // At 30 frames a second this is 59 s. The 31 frames that follow make 1801 since AutoSave was
  // added, just past 60 s, so the save falls between the two checks.
  Run(59 * 30);
  EXPECT_FALSE(Committed().contains("money")) << "saved before a minute of play";
  Run(31);
  EXPECT_EQ(Committed()["money"], 300);
  EXPECT_EQ(Committed()["endTime"], "01/05/2026 09:01:00");
  gm->SubMoney(100);
  // A single frame is far from the next full minute, so this save can only come from the spending.
  Run(1);
  EXPECT_EQ(Committed()["money"], 200) << "the purchase was not kept at once";
  // In the background the game has saved already; a save there would shorten the time away.
  gm->isBackGround = true;
  gm->AddMoney(50, true);
  Run(61 * 30);
  // More than a minute has passed and the balance is 250, yet the stored amount is still the one
  // from before the background.
  EXPECT_EQ(Committed()["money"], 200);
}

TEST_F(gameManagerTest, PlayIsNotSavedDuringTheWalkThrough) {
  gameManager* gm = Start();
  gm->gameObject()->AddComponent<AutoSave>();
  // Spending and a full minute are the two occasions for a save; without "Help" in the store
  // neither may write anything.
  gm->SubMoney(10);
  Run(61 * 30);
  EXPECT_TRUE(Committed().empty()) << Committed().dump();
}

TEST_F(gameManagerTest, TheSwitchesAndTheMoneyAreRestoredOnlyAfterAFullSave) {
  for (bool fullSave : {true, false}) {
    SCOPED_TRACE(fullSave ? "after a full save" : "no full save");
    Restart();
    if (fullSave) SavedState(0);
    // Has to follow SavedState, which writes "True" under the same key. The switch is on by
    // default, so it reads false only if the stored text was really used.
    store().SetString("isSe", "false");
    store().SetInt("money", 1234);
    store().SetInt("totalMoney", 5678);
    gameManager* gm = Start();
    EXPECT_EQ(gm->money, fullSave ? 1234 : 0);
    EXPECT_EQ(gm->totalMoney, fullSave ? 5678 : 0);
    EXPECT_EQ(gm->isSe, !fullSave);
    EXPECT_EQ(moneyText_->text, fullSave ? "1234" : "0");
  }
}

TEST_F(gameManagerTest, TheFourthStartWithSavedStateOpensTheReviewWindow) {
  SavedState(0);
  // Puts the state on disk before the first Restart; the later starts continue from what SaveAll
  // wrote at the end of each pass.
  ASSERT_TRUE(store().Flush());
  for (int start = 1; start <= 4; ++start) {
    SCOPED_TRACE(start);
    Restart();
    gameManager* gm = Start();
    EXPECT_EQ(canvas_->FindChild("ReviewWindow(Clone)") != nullptr, start == 4);
    // Each start adds one to the stored count: 0 becomes 1, then 2, then 3. The fourth opens the
    // window and sets the count back to 0, which the last SaveAll stores.
    EXPECT_EQ(gm->reviewCount, start == 4 ? 0 : start);
    gm->SaveAll();
  }
  EXPECT_EQ(Committed()["reviewCount"], 0);

  // A player who answered once is never asked again.
  Restart();
  // A stored count of 3 makes this a fourth start again. With isReview set, the count simply runs
  // on to 4 and is not reset.
  SavedState(3, true);
  gameManager* gm = Start();
  EXPECT_EQ(gm->reviewCount, 4);
  EXPECT_EQ(canvas_->FindChild("ReviewWindow(Clone)"), nullptr);
}

TEST_F(gameManagerTest, TimeAwaySinceTheLastSaveServesOneCustomerPerHalfHour) {
  struct Case {
    double minutesAway;
    bool fromBackground;  // else a new start of the app
    const char* line;     // none: no customers asked for at all
  };
  // Only whole half hours count: 95 minutes give 3 and 29 give 0, which is still reported. 3e9
  // minutes give 1e8 customers, and their 1.8e11 seconds would not fit a 32-bit int. A negative
  // time away produces no line at all.
  for (const Case& c :
       {Case{95, false, "background customers: 3"}, Case{29, false, "background customers: 0"},
        Case{30, true, "background customers: 1"},
        Case{3e9, true, "background customers: 100000000"}, Case{-10, false, nullptr},
        Case{-10, true, nullptr}}) {
    SCOPED_TRACE(std::to_string(c.minutesAway) +
                 (c.fromBackground ? " in the background" : " closed"));
    Restart();
    store().SetInt("Help", 1);
    gameManager* gm = Start();
    // Both ways of leaving record the end time: the pause keeps the same controller alive, while
    // the other saves, and a new world then reads it from the store.
    if (c.fromBackground) {
      gm->OnApplicationPause(true);
    } else {
      gm->SaveAll();
      Restart();
    }
    // The first start may have logged a customer line of its own; only the return is of interest.
    log_.Clear();
    // A clock set back is written directly as whole seconds turned into ticks.
    if (c.minutesAway < 0)
      clock_.Set(Now() + static_cast<engine::Ticks>(c.minutesAway * 60) * engine::kTicksPerSecond);
    else
      Away(c.minutesAway * 60);
    if (c.fromBackground)
      gm->OnApplicationPause(false);
    else
      Start();
    if (c.line)
      EXPECT_TRUE(Logged(c.line));
    else
      EXPECT_FALSE(Logged("background customers")) << "a clock set back asks for none";
    // Reads gm_ and not gm: in the closed cases Restart has replaced the world that gm pointed
    // into, and Start has stored the new controller in gm_.
    EXPECT_FALSE(gm_->isBackGround);
  }
}

// The wall clock stops at the end of the calendar, so the last date it can save is read back.
TEST_F(gameManagerTest, TheSaveAtTheEndOfTheCalendarIsReadAtTheNextStart) {
  store().SetInt("Help", 1);
  gameManager* gm = Start();
  Away(99999999999999.0 * 86400);
  gm->SaveAll();
  EXPECT_EQ(Committed()["endTime"], "12/31/9999 23:59:59");
  Restart();
  log_.Clear();
  Start();
  EXPECT_FALSE(Logged("endTime")) << "the saved end time is a date and time";
}

TEST_F(gameManagerTest, GoingToTheBackgroundLeavesOneReminderUnlessTheyAreSwitchedOff) {
  for (bool isPush : {true, false}) {
    SCOPED_TRACE(isPush ? "reminders on" : "reminders off");
    Restart();
    SavedState(0);
    store().SetString("isPush", isPush ? "True" : "False");
    // Added before the controller starts, under the name the service is known by, so that the
    // pause has something to schedule with.
    Add<localNotification>(localNotification::kObjectName);
    gameManager* gm = Start();
    gm->OnApplicationPause(true);
    // With no place free (no customers yet) the reminder is due in a day.
    auto pending = notifications_.Pending();
    // Asserted rather than expected, because the check below indexes the first entry.
    ASSERT_EQ(pending.size(), isPush ? 1u : 0u);
    if (isPush) {
      EXPECT_EQ(std::make_pair(pending[0].tag, pending[0].seconds), std::make_pair(1, 86400));
    }
    gm->OnApplicationPause(false);
    EXPECT_TRUE(notifications_.Pending().empty()) << "the return cancels what is pending";
  }
}

TEST_F(gameManagerTest, TheFirstRewardedPresentIsFeverModeWhateverTheWeights) {
  // With every weight at zero a draw has nothing to pick, so fever mode can only come from the
  // rule for the first present.
  gameManager* gm = Start([](gameManager& g) { g.adPresentWeight = {0, 0, 0}; });
  gm->GetPresent();
  EXPECT_TRUE(gm->isFeverMode);
  EXPECT_NE(timers_->FindChild("fever(Clone)"), nullptr);
  // This entry marks the first present as given; from now on the weights decide.
  EXPECT_EQ(store().GetInt("fever"), 1);

  // Fever has to end first, or the flag checked below would still be set by the first present.
  gm->QuitFeverMode();
  log_.Clear();
  gm->GetPresent();
  EXPECT_FALSE(gm->isFeverMode);
  EXPECT_TRUE(Logged("動画広告おもみエラー！！！"));
}

// The cook points' refill of the third kind is theirs to test; here the banner announces it.
TEST_F(gameManagerTest, TheDrawnKindDecidesTheRewardedPresent) {
  struct Case {
    std::vector<int> weights;
    bool fever, coins, banner;
  };
  // A single non-zero weight makes the draw certain, so no case depends on chance.
  for (const Case& c : {Case{{1, 0, 0}, true, false, false}, Case{{0, 1, 0}, false, true, false},
                        Case{{0, 0, 1}, false, false, true}}) {
    SCOPED_TRACE(testing::PrintToString(c.weights));
    Restart();
    // Marks the first present as already given; without it every case would end in fever mode.
    store().SetInt("fever", 1);
    gameManager* gm = Start([&](gameManager& g) { g.adPresentWeight = c.weights; });
    gm->GetPresent();
    EXPECT_EQ(gm->isFeverMode, c.fever);
    EXPECT_EQ(timers_->FindChild("fever(Clone)") != nullptr, c.fever);
    // The three copies appear in different places: the timer under the timer group, the banner
    // under the canvas, while the coins are looked for in the whole world.
    EXPECT_EQ(world().Find("coinBurst(Clone)") != nullptr, c.coins);
    EXPECT_EQ(canvas_->FindChild("recoverInfo(Clone)") != nullptr, c.banner);
  }
}

TEST_F(gameManagerTest, ASavedFeverRestartsTheTimerFromItsOwnState) {
  SavedState(0);
  store().SetString("isFeverMode", "True");
  gameManager* gm = Start();
  EXPECT_TRUE(gm->isFeverMode);
  // The restored timer is told to load its own state.
  EXPECT_EQ(Received(timers_, "fever(Clone)"), std::vector<std::string>{"Load"});
  gm->SaveAll();
  // SaveAll passes the save on to the running timer. The list still begins with "Load", which
  // shows that the same copy received both messages.
  EXPECT_EQ(Received(timers_, "fever(Clone)"), (std::vector<std::string>{"Load", "Save"}));
  EXPECT_EQ(Committed()["isFeverMode"], "True");
}

// The managers above the core are called by the names of their objects, in the controller's
// fixed orders, whatever the order their objects were made in; one that is missing or inactive
// is named in the log and the others still load.
TEST_F(gameManagerTest, TheManagersAboveTheCoreLoadAndSaveInTheFixedOrder) {
  std::vector<std::string> calls;
  // This order differs from both the load and the save order, so a controller that merely followed
  // creation order would fail.
  for (const char* name : {"shopLvManager", "cookPointManager", "foodStockManager",
                           "customerManager", "foodManager", "eventDataManager"})
    Add<CallOrder>(name, [&](CallOrder& c) { c.calls = &calls; });
  store().SetInt("Help", 1);
  gameManager* gm = Start();
  // customerManager is called twice: its customers are restored only after foodStockManager has
  // loaded.
  EXPECT_EQ(calls, (std::vector<std::string>{"eventDataManager:Load", "foodManager:Load",
                                             "customerManager:Load", "foodStockManager:Load",
                                             "customerManager:RestoreCustomers",
                                             "cookPointManager:Load", "shopLvManager:Load"}));
  calls.clear();
  gm->SaveAll();
  // Saving has an order of its own: the customers directly follow customerManager's save, and the
  // last three managers come in the reverse of the order in which they load.
  EXPECT_EQ(calls, (std::vector<std::string>{"eventDataManager:Save", "foodManager:Save",
                                             "customerManager:Save",
                                             "customerManager:SaveCustomers", "shopLvManager:Save",
                                             "cookPointManager:Save", "foodStockManager:Save"}));

  Restart();
  calls.clear();
  for (const char* name :
       {"eventDataManager", "foodManager", "customerManager", "cookPointManager", "shopLvManager"})
    Add<CallOrder>(name, [&](CallOrder& c) { c.calls = &calls; });
  // Present but inactive, it is not found by name. Its call drops out of the list below, and the
  // remaining ones keep their order.
  Add<CallOrder>("foodStockManager", [&](CallOrder& c) { c.calls = &calls; })
      ->gameObject()
      ->SetActive(false);
  log_.Clear();
  Start();
  EXPECT_TRUE(Logged("foodStockManagerが見つかりません。"));
  EXPECT_EQ(calls,
            (std::vector<std::string>{"eventDataManager:Load", "foodManager:Load",
                                      "customerManager:Load", "customerManager:RestoreCustomers",
                                      "cookPointManager:Load", "shopLvManager:Load"}));
}

}  // namespace
