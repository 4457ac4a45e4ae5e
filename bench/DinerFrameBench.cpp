#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "FeverShow.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "customers/baseCustomer.h"
#include "customers/customerManager.h"
#include "engine/GameObject.h"
#include "engine/Render.h"
#include "food/cookPointManager.h"
#include "food/foodManager.h"
#include "food/foodStockManager.h"
#include "food/foodTimer.h"
#include "guidance/effectManager.h"
#include "guidance/infomationManager.h"

namespace {

constexpr int kDish = 0;          // おにぎり: a dish every customer may order
constexpr float kForever = 1e9f;  // seconds of eating left: nobody finishes during the run

// The busiest diner there is: every place built and taken by a customer eating (the cooking
// queue, a banner and a few effects come with Liven).
void FillTheDiner(Game& game) {
  engine::World& world = *game.session->world();
  customerManager* roster = scriptManager::Get<customerManager>(world);
  for (int p = 0; p < customerManager::placeMax; ++p) roster->EnablePlace(p);
  roster->CreateBackGroundCustomer(customerManager::placeMax);
  game.Frame();
  foodManager* food = scriptManager::Get<foodManager>(world);
  for (engine::GameObject* o : world.FindGameObjectsWithTag(customerManager::kCustomerTag)) {
    auto* customer = o->GetComponent<baseCustomer>();
    customer->foodID[0] = kDish;
    customer->eatTime[0] = kForever;
    customer->isSitEat = true;
    engine::GameObject* point =
        world.Find("foodposition" + std::to_string(customer->placeIndex + 1) + "_1");
    food->SetTableFood(point, kDish, o, false, 0);
    customer->Eat();
  }
  scriptManager::Get<gameManager>(world)->AddMoney(100000, false);
}

// Keeps the busy diner busy: a new banner, a round of effects and a full cooking queue.
void Liven(Game& game) {
  engine::World& world = *game.session->world();
  scriptManager::Get<infomationManager>(world)->EntryLevelUpInfo(kDish);
  effectManager* effects = scriptManager::Get<effectManager>(world);
  for (engine::GameObject* o : world.FindGameObjectsWithTag(customerManager::kCustomerTag))
    effects->EntrySatisfactionEffect(o, -10, 80, 0);
  scriptManager::Get<cookPointManager>(world)->FullRecover();
  engine::GameObject* queue = world.Find(foodTimer::kObjectName);
  while (!queue || queue->GetComponent<foodTimer>()->stack.size() < 5) {
    scriptManager::Get<foodStockManager>(world)->Stack(kDish, false);
    queue = world.Find(foodTimer::kObjectName);
  }
}

// Whether every place is taken by a customer eating.
bool AllPlacesEating(engine::World& world) {
  auto customers = world.FindGameObjectsWithTag(customerManager::kCustomerTag);
  int eating = 0;
  for (engine::GameObject* o : customers)
    eating += o->GetComponent<baseCustomer>()->GetState() == baseCustomer::STATE::EAT;
  return eating == customerManager::placeMax;
}

// One headless frame of that diner, with its draw list as the desktop backend builds it
// (the budget is 20 us of CPU). Every 2 s of game time the diner is livened up again, and
// with `fever` the rush goes on with 300 pieces of confetti or more falling.
void FullDinerFrame(benchmark::State& state, bool fever) {
  Require require{__func__};
  Game game;
  game.UseStore("fresh");  // past the first-run walk-through
  game.Open();
  game.Frame();
  engine::DrawList list;
  game.Draw(list);
  // Each customer is at least its body and its dish on top of the empty diner.
  size_t leastItems = list.items.size() + 2 * customerManager::placeMax;
  FillTheDiner(game);
  engine::World& world = *game.session->world();
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) {
      state.PauseTiming();
      require(AllPlacesEating(world), "the places are not all taken by customers eating");
      Liven(game);
      require(!fever || KeepFeverShowing(world) >= 300, "fever mode and its confetti do not run");
      state.ResumeTiming();
    }
    game.Frame();
    game.Draw(list);
    require(list.items.size() >= leastItems, "the full diner drew too little");
  }
  require(AllPlacesEating(world), "the places are not all taken by customers eating");
  state.counters["drawItems"] = static_cast<double>(list.items.size());
}
void BM_FullDinerFrame(benchmark::State& state) { FullDinerFrame(state, false); }
BENCHMARK(BM_FullDinerFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);
void BM_FullDinerFeverFrame(benchmark::State& state) { FullDinerFrame(state, true); }
BENCHMARK(BM_FullDinerFeverFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
