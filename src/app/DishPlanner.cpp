#include "app/DishPlanner.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "customers/baseCustomer.h"
#include "customers/customerManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "food/cookPointManager.h"
#include "food/foodManager.h"
#include "food/foodStock.h"
#include "food/foodStockManager.h"
#include "food/foodTimer.h"

namespace {

constexpr int kQueueMax = 2;     // batches at the stove, the one cooking included
constexpr int kLowPortions = 3;  // fewer free portions than this, stocked and on the way: cook more

// What makes a dish worth cooking.
constexpr int kStoryDish = 400;     // per seated customer whose story waits for it
constexpr int kNeverCooked = 200;   // the new mark of the dish list
constexpr int kOpensAnother = 100;  // less one per batch still needed for the nearest dish it opens
constexpr int kFavourite = 20;      // per seated customer who likes it
constexpr int kProfitPerPoint = 40;  // one point per this much a batch earns
constexpr int kKeepSelling = 60;     // it is on the counter and selling
constexpr int kNewCategory = 80;     // a free slot, and nothing of its category on the counter

// Customers eat one dish of each: rice, main, and everything else.
int Category(int foodType) {
  using T = foodManager::FOODTYPE;
  if (foodType == static_cast<int>(T::NORMAL) || foodType == static_cast<int>(T::MAIN))
    return foodType;
  return 2;
}

// Free portions by dish, as the counter will be once the stove is done.
struct Counter {
  std::map<int, int> portions;
  int queued = 0;
};

Counter Project(engine::World& world, const foodManager& foods, const foodStockManager& stock) {
  Counter c;
  for (const auto& slotObject : stock.stockObjList)
    if (auto* slot = slotObject ? slotObject->GetComponent<foodStock>() : nullptr)
      c.portions[slot->foodID] += slot->foodNum - slot->reserveNum;
  engine::GameObject* queueObject = world.Find(foodTimer::kObjectName);
  if (auto* queue = queueObject ? queueObject->GetComponent<foodTimer>() : nullptr) {
    for (int id : queue->stack) c.portions[id] += foods.GetNumPerCook(id);
    c.queued = queue->GetStackNum();
  }
  return c;
}

// Batches still needed for `dish` to reach `level`.
int BatchesTo(const foodManager& foods, int dish, int level) {
  int experience = -foods.GetXP(dish);
  for (int l = foods.GetLevel(dish); l < level && l < foodManager::maxLevel; ++l)
    experience += foods.levelUpValue[static_cast<size_t>(l)];
  return std::max(0, (experience + gameManager::XpRate - 1) / gameManager::XpRate);
}

int Score(const foodManager& foods, const customerManager* roster, const std::vector<int>& seated,
          int dish) {
  int score = 0;
  for (int customer : seated) {
    if (roster && roster->GetNeedFood(customer) == dish) score += kStoryDish;
    if (roster && roster->isFavFood(customer, dish)) score += kFavourite;
  }
  if (foods.isNew(dish)) score += kNeverCooked;
  int nearest = kOpensAnother;
  for (int other = 0; other < foodManager::FOODMAX; ++other)
    if (foods.GetBaseFoodID(other) == dish && !foods.canCook(other))
      nearest = std::min(nearest, BatchesTo(foods, dish, foods.GetBaseFoodlevel(other)));
  score += kOpensAnother - nearest;
  int profit = foods.GetNumPerCook(dish) * foods.GetRevenue(dish) - foods.GetCost(dish);
  return score + profit / kProfitPerPoint;
}

std::vector<int> SeatedCustomers(engine::World& world) {
  std::vector<int> seated;
  for (engine::GameObject* o : world.FindGameObjectsWithTag(customerManager::kCustomerTag))
    if (auto* c = o->GetComponent<baseCustomer>();
        c && !c->removed() && c->param && c->state != baseCustomer::STATE::OUT)
      seated.push_back(c->param->ID);
  return seated;
}

}  // namespace

int DishPlanner::Next(engine::World& world) {
  foodManager* foods = scriptManager::Get<foodManager>(world);
  foodStockManager* stock = scriptManager::Get<foodStockManager>(world);
  gameManager* game = scriptManager::Get<gameManager>(world);
  cookPointManager* points = scriptManager::Get<cookPointManager>(world);
  if (!foods || !stock || !game || !points) return -1;
  Counter counter = Project(world, *foods, *stock);
  if (counter.queued >= kQueueMax) return -1;
  std::vector<bool> categoryOnCounter(3, false);
  for (const auto& [id, portions] : counter.portions)
    categoryOnCounter[Category(foods->GetType(id))] = true;
  std::vector<int> seated = SeatedCustomers(world);
  const customerManager* roster = scriptManager::Get<customerManager>(world);

  int best = -1, bestScore = 0, waitingScore = -1;
  for (int dish = 0; dish < foodManager::FOODMAX; ++dish) {
    bool affordable = game->money >= foods->GetCost(dish) &&
                      (game->isFeverMode || points->canCook(foods->GetLife(dish)));
    if (!foods->canCook(dish) || !affordable) continue;
    auto onCounter = counter.portions.find(dish);
    if (onCounter != counter.portions.end() && onCounter->second >= kLowPortions) continue;
    int score = Score(*foods, roster, seated, dish);
    if (onCounter != counter.portions.end())
      score += kKeepSelling;
    else if (!categoryOnCounter[Category(foods->GetType(dish))])
      score += kNewCategory;
    if (!stock->canStock(dish)) {
      // Off the counter and no room for it: it waits for a slot to sell out.
      if (onCounter == counter.portions.end()) waitingScore = std::max(waitingScore, score);
      continue;
    }
    if (best == -1 || score > bestScore) {
      best = dish;
      bestScore = score;
    }
  }
  // Restocking a dish that a better one waits behind would keep that one out for good.
  bool restock = best != -1 && counter.portions.count(best) > 0;
  if (restock && waitingScore > bestScore) return -1;
  return best;
}
