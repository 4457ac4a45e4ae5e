// Values of a damaged store outside their range are held to it at start-up, with one line each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "StockWorld.h"
#include "core/PreferenceStore.h"

namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();

class StoredRange : public StockWorld {
 protected:
  void SetUp() override {}

  // The start-up load of the kitchen on a store that `store` filled: the dishes (read as the
  // scene is built), the stock with its queue, then the cook points.
  void StartOn(const std::function<void()>& store) {
    Restart();
    log_.Clear();
    store();
    Build();
    Menu();
    stock_->Load();
    points_->Load();
  }
  std::function<void()> Int(const char* key, int value) {
    return [=, this] { store().SetInt(key, value); };
  }
};

struct Case {
  const char* key;  // the one key whose value is out of range
  std::function<void()> store;
  std::function<double()> restored;
  double expected;
};

// `key` = `value` over the rest of a saved record.
std::function<void()> With(std::function<void()> record, std::function<void()> value) {
  return [=] {
    record();
    value();
  };
}

TEST_F(StoredRange, TheKitchenRestoresOnlyWhatItCanUse) {
  auto points = [this](int max, int now) {
    return [=, this] {
      store().SetInt("lifeMax", max);
      store().SetInt("lifeNow", now);
    };
  };
  // Every dish at level 2 with 5 experience, so that the one damaged value stands out.
  auto dishes = [this] {
    for (int i = 0; i < foodManager::FOODMAX; ++i) {
      std::string n = std::to_string(i);
      store().SetInt("foodParamLevel" + n, 2);
      store().SetInt("foodParamXP" + n, 5);
      store().SetInt("foodParamLikeCount" + n, 0);
      store().SetString("foodParamCanCook" + n, "True");
      store().SetString("foodParamIsNew" + n, "False");
    }
  };
  auto slot = [this](int id, int num) {
    return [=, this] {
      store().SetInt("stockFoodID0", id);
      store().SetInt("stockFoodNum0", num);
      store().SetInt("stockReserveNum0", 0);
    };
  };
  // One batch of rice (10 s of cooking) in the queue.
  auto queue = [this] {
    store().SetInt("isFoodTimer", 1);
    store().SetInt("foodTimerStackCount", 1);
    store().SetInt("foodTimerStack0", kRice);
    store().SetString("isDoubleXPList0", "False");
  };
  auto cookTime = [this](float value) {
    return [=, this] { store().SetFloat("foodTimerCookTime", value); };
  };
  auto queued = [this] { return Queue() ? Queue()->cookTime : -1.0; };
  auto firstSlot = [this] { return stock_->GetFoodNumFromFirst(0); };

  const Case cases[] = {
      {"lifeNow", points(20, -100000), [&] { return points_->lifeNow; }, 0},
      {"lifeNow", points(20, kMin), [&] { return points_->lifeNow; }, 0},
      {"lifeNow", points(20, kMax), [&] { return points_->lifeNow; }, 20},
      {"lifeMax", points(kMax, 30), [&] { return points_->lifeMax; }, cookPointManager::LIFEMAX},
      // The maximum only ever grows from the start value.
      {"lifeMax", points(kMin, 3), [&] { return points_->lifeMax; }, 15},
      {"foodParamLevel7", With(dishes, Int("foodParamLevel7", kMin)),
       [&] { return foods_->GetLevel(7); }, 1},
      {"foodParamLevel7", With(dishes, Int("foodParamLevel7", kMax)),
       [&] { return foods_->GetLevel(7); }, 20},
      {"foodParamXP7", With(dishes, Int("foodParamXP7", -1)), [&] { return foods_->GetXP(7); }, 0},
      {"foodParamXP7", With(dishes, Int("foodParamXP7", kMax)), [&] { return foods_->GetXP(7); },
       999},
      {"foodParamLikeCount7", With(dishes, Int("foodParamLikeCount7", kMin)),
       [&] { return foods_->foodParam[7].likeCount; }, 0},
      // A slot holds at most 99 portions; one of none, or of no dish, is left empty.
      {"stockFoodNum0", slot(kRice, kMax), firstSlot, 99},
      {"stockFoodNum0", slot(kRice, kMin), firstSlot, 0},
      {"stockFoodID0", slot(kMin, 5), firstSlot, 0},
      {"stockFoodID0", slot(kMax, 5), firstSlot, 0},
      // The batch cooking has cooked for no less than nothing and no longer than it takes.
      {"foodTimerCookTime", With(queue, cookTime(std::nanf(""))), queued, 0},
      {"foodTimerCookTime", With(queue, cookTime(-kInf)), queued, 0},
      {"foodTimerCookTime", With(queue, cookTime(kInf)), queued, 10},
      {"foodTimerCookTime", With(queue, cookTime(1e30f)), queued, 10},
      {"foodTimerStackCount", With(queue, Int("foodTimerStackCount", kMin)),
       [&] { return Queue()->GetStackNum(); }, 0},
      {"foodTimerStack0", With(queue, Int("foodTimerStack0", kMax)),
       [&] { return Queue()->GetStackNum(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    StartOn(c.store);
    EXPECT_EQ(c.restored(), c.expected);
    EXPECT_EQ(LinesAbout(c.key), 1);
  }
}

}  // namespace
