/*
 * Checks when customers come to the diner, who is chosen and which place they get. The roster
 * counts spanTime down frame by frame and creates a visit when it runs out, and Visits lists the
 * visits made so far. Timing tests therefore run frames, while tests of the choice call
 * ChoiceCustomer with a day and look at paramList or at the entries left in MainPicker. A chosen
 * customer is marked isInShop, so tests that choose repeatedly clear that flag in between.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/ClassWide.h"
#include "core/gameManager.h"
#include "customers/CustomerWorld.h"
#include "guidance/tutorialManager.h"

namespace {

using Arrivals = CustomerWorld;

// Day numbers as ChoiceCustomer takes them, counted from Monday as 0.
constexpr int kMonday = 0;
constexpr int kTuesday = 1;

// The walk-through of a first run, standing at the phase a test gives it.
class TutorialArrivals : public CustomerWorld {
 protected:
  void Tutorial(tutorialManager::PROGRESS progress) {
    // The phase is set while the component is being configured, so no frame runs with a different
    // one. The tests do this before they make the roster.
    Add<tutorialManager>(tutorialManager::kObjectName,
                         [progress](tutorialManager& t) { t.progress = progress; });
  }
};

TEST_F(TutorialArrivals, TheTutorialsFirstCustomerComesAfterTwoSecondsAsCustomerZeroAtPlaceZero) {
  Tutorial(tutorialManager::PROGRESS::CUSTOMER);
  customerManager& roster = Roster();
  Run(55);  // 1.83 s
  EXPECT_TRUE(Visits().empty());
  // 65 frames in all are about 2.17 s at 30 frames a second, just past the two-second interval.
  Run(10);
  ASSERT_EQ(Visits().size(), 1u);
  EXPECT_EQ(Visits()[0]->id, 0);
  EXPECT_EQ(Visits()[0]->placeIndex, 0);
  // A taken place can hold 0 here, so zero must not be read as the mark of a free place.
  EXPECT_EQ(roster.isUsedPlace[0], 0);
  EXPECT_EQ(roster.GetCustomerNow(), 1);
  EXPECT_TRUE(roster.isNew(0) && roster.isOpen(0) && roster.paramList[0].isInShop);
  EXPECT_FALSE(roster.isFirstCostomer);
  // However long the step lasts, nobody else comes.
  Run(300, 1);
  EXPECT_EQ(Visits().size(), 1u);
}

TEST_F(TutorialArrivals, InOtherTutorialStepsTheTimerStandsStill) {
  for (auto progress : {tutorialManager::PROGRESS::START, tutorialManager::PROGRESS::DOING}) {
    SCOPED_TRACE(tutorialManager::ProgressName(progress));
    // Each phase gets a fresh world; otherwise the tutorial and the roster of the round before
    // would still be there.
    Restart();
    Tutorial(progress);
    customerManager& roster = Roster();
    // 300 frames of one second each are far more than the two seconds on the timer, so any
    // counting at all would show.
    Run(300, 1);
    EXPECT_FLOAT_EQ(roster.spanTime, 2);
    EXPECT_TRUE(Visits().empty());
  }
}

TEST_F(Arrivals, AnOpenWindowStopsTheTimer) {
  customerManager& roster = Roster();
  // One frame lets the timer start before its remaining time is noted; from then on the open
  // window has to hold it at that value.
  Run(1);
  float left = roster.spanTime;
  classWide(world()).gameManager.windowOpen = 1;
  Run(100, 1);
  EXPECT_FLOAT_EQ(roster.spanTime, left);
  EXPECT_TRUE(Visits().empty());
}

TEST_F(Arrivals, AfterTheFirstCustomerIntervalsAreDrawnFromTheRangeOrTheFeverRange) {
  customerManager& roster = Roster();
  // While this flag is set the short first interval applies, so it is cleared to reach the two
  // ranges tested here.
  roster.isFirstCostomer = false;
  auto* game = Object("gameManager")->AddComponent<gameManager>();
  for (bool fever : {false, true}) {
    game->isFeverMode = fever;
    float low = fever ? 0.5f : 15.f, high = fever ? 1.5f : 60.f;
    // The two extremes start at the opposite ends, so the first draw already replaces them.
    float seenLow = high, seenHigh = low;
    for (int i = 0; i < 200; ++i) {
      roster.CalcNextSpanTime();
      ASSERT_GE(roster.spanTime, low);
      ASSERT_LE(roster.spanTime, high);
      seenLow = std::min(seenLow, roster.spanTime);
      seenHigh = std::max(seenHigh, roster.spanTime);
    }
    // The draws must come within a tenth of both ends: below 19.5 and above 55.5 for 15 to 60,
    // below 0.6 and above 1.4 in fever mode. This shows that the whole range is used, not just
    // that its limits hold.
    EXPECT_LT(seenLow, low + (high - low) * 0.1f);
    EXPECT_GT(seenHigh, high - (high - low) * 0.1f);
  }
}

TEST_F(Arrivals, WithoutTheTutorialTheFirstArrivalEndsTheShortInterval) {
  customerManager& roster = Roster();
  Run(65);
  ASSERT_EQ(Visits().size(), 1u);
  EXPECT_FALSE(roster.isFirstCostomer);
  // The interval drawn as the first customer was created is still the short one.
  Run(65);
  ASSERT_EQ(Visits().size(), 2u);
  // The second arrival draws from the long range. At least 15 s, less the few frames since that
  // arrival, leaves more than 14, so the 14 s run below brings nobody.
  EXPECT_GE(roster.spanTime, 14.f);
  Run(14 * 30);
  EXPECT_EQ(Visits().size(), 2u);
}

TEST_F(Arrivals, AFullDinerLetsNobodyIn) {
  customerManager& roster = Roster(R"({"enablePlace": [0]})");
  // The single enabled place is given to customer 3. This only marks the place and counts no
  // arrival, which is why the number of customers stays 0 below.
  roster.ForceUsePlace(0, 3);
  Run(90);
  EXPECT_TRUE(Visits().empty());
  EXPECT_EQ(roster.GetCustomerNow(), 0);
}

TEST_F(Arrivals, WhenNobodyQualifiesTodayNobodyComes) {
  customerManager& roster = Roster();
  for (auto& p : roster.paramList) p.canEntry = false;
  // -1 means that nobody could be chosen. When the timer runs out in that situation, no visit is
  // made and the count does not move.
  EXPECT_EQ(roster.ChoiceCustomer(kMonday), -1);
  Run(90);
  EXPECT_TRUE(Visits().empty());
  EXPECT_EQ(roster.GetCustomerNow(), 0);
}

TEST_F(Arrivals, WithAllStoriesFinishedAnyStoryCustomerMayReplaceTheFavouriteDayOnes) {
  customerManager& roster = Roster();
  // One event, already finished, for each story customer, so none of them has a story left.
  for (int c = 2; c < 10; ++c) Story(c, 1, 1);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    // The chosen customer is marked as being in the shop, and without clearing the flags the later
    // draws would run out of candidates.
    for (auto& p : roster.paramList) p.isInShop = false;
    seen.insert(roster.ChoiceCustomer(kMonday));
  }
  // Monday's regulars 0 and 1 always, and the draw for the four Monday story customers
  // (2, 5, 7, 8) reaches every story customer.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Arrivals, EachFinishedFavouriteDayCustomerAddsOneDrawOfAnUnfinishedOne) {
  customerManager& roster = Roster();
  // Of Monday's story customers 2, 5, 7 and 8, the first three have finished both events and 8 has
  // finished none. Three finished ones make three extra draws.
  for (int c = 2; c < 10; ++c) Story(c, 2, c == 2 || c == 5 || c == 7 ? 2 : 0);
  roster.ChoiceCustomer(kMonday);
  const auto& entries = MainPicker().entryList;
  ASSERT_EQ(entries.size(), 6u);  // 0, 1, 8 and three draws
  EXPECT_EQ(entries[0].id, 0);
  EXPECT_EQ(entries[1].id, 1);
  EXPECT_EQ(entries[2].id, 8);
  // The extra draws come from the customers with events left, whatever their day, so 8 may turn up
  // again although it already has its own entry. A drawn entry keeps the customer's own weight.
  for (size_t i = 3; i < entries.size(); ++i) {
    EXPECT_TRUE(std::set<int>({3, 4, 6, 8, 9}).count(entries[i].id)) << entries[i].id;
    EXPECT_EQ(entries[i].weight, roster.paramList[entries[i].id].weight);
  }
}

// One customer of the pair is in the shop, the day is one on which the other may come, and removed
// is that other one, who must be missing from the draw.
struct PairCase {
  int inShop, day, removed;
};

class PairRule : public CustomerWorld, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRule, WhileTheirStoryRunsTwoAndNineAreNotDrawnTogether) {
  customerManager& roster = Roster();
  roster.ChoiceCustomer(GetParam().day);
  // With nobody in the shop the customer is a candidate on this day. Without this check the
  // absence below could simply be due to the wrong day.
  EXPECT_TRUE(MainPicker().isExist(GetParam().removed));
  // The choice above marked somebody as being in the shop, so the flags are cleared to leave just
  // one customer of the pair inside.
  for (auto& p : roster.paramList) p.isInShop = false;
  roster.paramList[GetParam().inShop].isInShop = true;
  roster.ChoiceCustomer(GetParam().day);
  EXPECT_FALSE(MainPicker().isExist(GetParam().removed));
}

INSTANTIATE_TEST_SUITE_P(Roster, PairRule,
                         ::testing::Values(PairCase{2, kTuesday, 9}, PairCase{9, kMonday, 2}));

TEST_F(Arrivals, PlacesAreTakenOnlyWhereEnabledAndFree) {
  customerManager& roster = Roster(R"({"enablePlace": [0, 5]})");
  roster.ForceUsePlace(0, 1);
  // GetEmptyPlace gives the number of free places, not the index of one: of places 0 and 5 only 5
  // is left.
  EXPECT_EQ(roster.GetEmptyPlace(), 1);
  // The call also takes the place it returns. Place 5 was the last free one, so the next customer
  // gets -1 and both places count as used.
  EXPECT_EQ(roster.CalcCustomerPosition(4), 5);
  EXPECT_EQ(roster.CalcCustomerPosition(6), -1);
  EXPECT_EQ(roster.GetIsUsedPlaceNum(), 2);
  EXPECT_FALSE(roster.hasEmptyPlace());
  roster.EnablePlace(11);
  EXPECT_EQ(roster.GetPlaceNum(), 3);
  roster.SetEmptyPlace(5);
  roster.ClearPlace();
  EXPECT_EQ(roster.GetIsUsedPlaceNum(), 0);
}

TEST_F(Arrivals, ANewcomerOpensInTheCollectionBookWithTheNewMark) {
  customerManager& roster = Roster();
  int id = roster.ChoiceCustomer(kMonday);
  ASSERT_GE(id, 0);
  EXPECT_TRUE(roster.paramList[id].isInShop && roster.isOpen(id) && roster.isNew(id));
  EXPECT_EQ(mark_->activeSelf(), id >= 2);  // the regulars are not counted by the mark
  // Writing the flag directly does not refresh the mark, so SetIconNewMark has to be called;
  // deleteNew below does that itself. The mark goes out once no story customer is new any more.
  roster.paramList[4].isNew = true;
  roster.SetIconNewMark();
  EXPECT_TRUE(mark_->activeSelf());
  roster.deleteNew(4);
  roster.deleteNew(id);
  EXPECT_FALSE(mark_->activeSelf());
  roster.Bye(id);
  EXPECT_FALSE(roster.paramList[id].isInShop);
}

TEST_F(Arrivals, BackgroundCustomersFillAtMostTheFreePlaces) {
  customerManager& roster = Roster(R"({"enablePlace": [0, 1, 2]})");
  roster.ForceUsePlace(2, 0);
  // These are integer divisions: 29 / 30 is 0 and brings nobody, while 95 / 30 is 3, more than the
  // two places still free, so two customers come.
  roster.CreateBackGroundCustomer(29 / 30);
  EXPECT_TRUE(Visits().empty());
  roster.CreateBackGroundCustomer(95 / 30);
  ASSERT_EQ(Visits().size(), 2u);
  for (VisitProbe* visit : Visits())
    EXPECT_EQ(visit->told,
              (std::vector<std::string>{"BackGroundStart:0", "OnIsBackGroundCustomer"}));
  EXPECT_EQ(roster.GetCustomerNow(), 2);
  EXPECT_EQ(roster.GetEmptyPlace(), 0);
  EXPECT_EQ(world().Find("customer(Clone)")->parent(),
            world().Find(customerManager::kInputManager));
}

TEST_F(Arrivals, WithoutTheCustomerTemplateNothingIsCreatedOrCounted) {
  customerManager& roster = Roster(R"({"enablePlace": [0, 1]})", false);
  roster.CreateBackGroundCustomer(3);
  roster.CreateCustomer(0);
  Run(90);
  EXPECT_EQ(roster.GetCustomerNow(), 0);
  // Creation is tried in several ways above, but the message about the missing template (ひな形) is
  // logged just once.
  EXPECT_EQ(
      std::count_if(log_.Lines().begin(), log_.Lines().end(),
                    [](const std::string& l) { return l.find("ひな形") != std::string::npos; }),
      1);
}

TEST_F(Arrivals, ARestoredCustomerIsToldItsSavedNumberAtOnce) {
  customerManager& roster = Roster();
  roster.CreateCustomer(1);
  ASSERT_EQ(Visits().size(), 1u);
  // No frame runs in between, so the message must be sent during the creation itself.
  EXPECT_EQ(Visits()[0]->told, (std::vector<std::string>{"Load:1"}));
  EXPECT_EQ(roster.GetCustomerNow(), 0);  // the controller's restore keeps the saved count
}

}  // namespace
