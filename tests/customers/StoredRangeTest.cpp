// Values of a damaged store outside their range are held to it at start-up, with one line each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/PreferenceStore.h"
#include "customers/VisitWorld.h"

namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();

class StoredRange : public VisitWorld {
 protected:
  // The most a visit can owe: three dishes at the dearest price of the menu.
  int MostPay() {
    int dearest = 0;
    for (int id = 0; id < foodManager::FOODMAX; ++id)
      dearest = std::max(dearest, foods_->GetRevenue(id));
    return baseCustomer::EATMAX * dearest;
  }
};

TEST_F(StoredRange, TheRosterAndTheVisitsRestoreOnlyWhatTheyCanUse) {
  struct Case {
    const char* key;
    std::function<void()> store;
    std::function<double(const baseCustomer&)> restored;
    double expected;
  };
  auto integer = [this](const char* key, int value) {
    return [=, this] { store().SetInt(key, value); };
  };
  auto real = [this](const char* key, float value) {
    return [=, this] { store().SetFloat(key, value); };
  };
  const double most = MostPay();
  const Case cases[] = {
      {"satisfaction3", integer("satisfaction3", kMax),
       [&](const baseCustomer&) { return roster_->GetSatisfaction(3); }, 100},
      {"satisfaction3", integer("satisfaction3", kMin),
       [&](const baseCustomer&) { return roster_->GetSatisfaction(3); }, 0},
      {"charaPayMoney0", integer("charaPayMoney0", kMax),
       [](const baseCustomer& c) { return c.payMoney; }, most},
      {"charaPayMoney0", integer("charaPayMoney0", -1),
       [](const baseCustomer& c) { return c.payMoney; }, 0},
      // Seconds of eating left on a dish: from none to the ten a dish takes.
      {"1charaEatTime0", real("1charaEatTime0", std::nanf("")),
       [](const baseCustomer& c) { return c.eatTime[1]; }, 0},
      {"1charaEatTime0", real("1charaEatTime0", kInf),
       [](const baseCustomer& c) { return c.eatTime[1]; }, 10},
      {"1charaEatTime0", real("1charaEatTime0", -kInf),
       [](const baseCustomer& c) { return c.eatTime[1]; }, 0},
      // The gauge: up to three dishes' time, and eaten no further than that.
      {"eatFinishTime0",
       [this] {
         store().SetFloat("eatFinishTime0", kInf);
         store().SetFloat("eatTime0", 4);
       },
       [](const baseCustomer& c) { return c.loadEatFinishTime; }, 30},
      {"eatTime0",
       [this] {
         store().SetFloat("eatFinishTime0", 20);
         store().SetFloat("eatTime0", std::nanf(""));
       },
       [](const baseCustomer& c) { return c.loadEatTime; }, 0},
      {"eatTime0",
       [this] {
         store().SetFloat("eatFinishTime0", 20);
         store().SetFloat("eatTime0", 25);
       },
       [](const baseCustomer& c) { return c.loadEatTime; }, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    store().DeleteAll();
    ASSERT_TRUE(store().Flush());
    Reopen();
    Seated(0);
    roster_->Save();
    Visits()[0]->Save(0);
    c.store();
    ASSERT_TRUE(store().Flush());
    Reopen();
    log_.Clear();
    roster_->Load();
    roster_->CreateCustomer(0);
    if (Visits().size() != 1) {
      ADD_FAILURE() << "the visit was not kept";
      continue;
    }
    EXPECT_EQ(c.restored(*Visits()[0]), c.expected);
    EXPECT_EQ(LinesAbout(c.key), 1);
  }
}

}  // namespace
