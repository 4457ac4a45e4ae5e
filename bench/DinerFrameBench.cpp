#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "core/PreferenceStore.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "customers/baseCustomer.h"
#include "customers/customerManager.h"
#include "engine/GameObject.h"
#include "food/foodManager.h"
#include "food/foodStockManager.h"
#include "guidance/effectManager.h"
#include "guidance/infomationManager.h"

namespace {

constexpr int kDish = 0;            // おにぎり: a dish every customer may order
constexpr float kForever = 1e9f;    // seconds of eating left: nobody finishes during the run

// The busiest diner there is: every place built and taken by a customer eating, the cooking
// queue running, a banner and a few effects on screen.
void FillTheDiner(Game& game) {
  engine::World& world = *game.session->world();
  customerManager* roster = scriptManager::customerManagerScript(world);
  for (int p = 0; p < customerManager::placeMax; ++p) roster->EnablePlace(p);
  roster->CreateBackGroundCustomer(customerManager::placeMax);
  game.Frame();
  foodManager* food = scriptManager::foodManagerScript(world);
  for (engine::GameObject* o : world.FindGameObjectsWithTag(customerManager::kCustomerTag)) {
    auto* customer = o->GetComponent<baseCustomer>();
    customer->foodID[0] = kDish;
    customer->eatTime[0] = kForever;
    customer->isSitEat = true;
    engine::GameObject* point = world.Find("foodposition" + std::to_string(customer->placeIndex + 1) + "_1");
    food->SetTableFood(point, kDish, o, false, 0);
    customer->Eat();
  }
  scriptManager::gameManagerScript(world)->AddMoney(100000, false);
  foodStockManager* stock = scriptManager::foodStockManagerScript(world);
  for (int i = 0; i < 5; ++i) stock->Stack(kDish, false);
}

void Liven(Game& game) {
  engine::World& world = *game.session->world();
  scriptManager::infomationManagerScript(world)->EntryLevelUpInfo(kDish);
  effectManager* effects = scriptManager::effectManagerScript(world);
  for (engine::GameObject* o : world.FindGameObjectsWithTag(customerManager::kCustomerTag))
    effects->EntrySatisfactionEffect(o, -10, 80, 0);
}

// One headless frame of that diner (the budget is 20 us of CPU). Every 2 s of game time a new
// banner and a round of effects keep the notices and effects alive.
void BM_FullDinerFrame(benchmark::State& state) {
  Game game;
  game.session->Launch();
  PreferenceStore::SetInt("Help", 1);  // past the first-run walk-through
  game.session->world()->LoadScene("main");
  game.Frame();
  FillTheDiner(game);
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) {
      state.PauseTiming();
      Liven(game);
      state.ResumeTiming();
    }
    game.Frame();
  }
  state.counters["customers"] = static_cast<double>(
      game.session->world()->FindGameObjectsWithTag(customerManager::kCustomerTag).size());
}
BENCHMARK(BM_FullDinerFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
