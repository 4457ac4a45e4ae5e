#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CoreWorld.h"
#include "core/RandomEntry.h"
#include "core/gameManager.h"
#include "engine/SceneFile.h"
#include "engine/ui/UiTypes.h"
#include "food/FoodTypes.h"
#include "food/cookPointManager.h"
#include "food/foodManager.h"
#include "food/foodStock.h"
#include "food/foodStockManager.h"
#include "food/foodTimer.h"
#include "presentation/SoundManager.h"
#include "presentation/localizeManager.h"

// The stock and the cooking queue as the scene file of the counter makes them, with what they
// reach: the diner's canvas, the catalogue on the real sheets, cook points, the picker, the
// game controller (not started: only its fever flag is read), the UI texts and the sound. The
// grandmother, the notice board and copies of the cook window write down what they are told.
class StockWorld : public CoreWorld {
 protected:
  // Dishes with the values the tests set (see Dish).
  static constexpr int kRice = 0;
  static constexpr int kMain = 12;
  static constexpr int kSide = 28;
  static constexpr int kDrink = 40;
  static constexpr int kSake = 41;
  static constexpr int kOther = 42;

  StockWorld() {
    namespace fs = std::filesystem;
    fs::create_directories(data_.Path() / "data");
    for (const char* sheet : {"foodParam.tsv", "foodLevel.tsv", "localizeText.tsv"})
      fs::copy_file(fs::path(DINER_RUNTIME) / "data" / sheet, data_.Path() / "data" / sheet,
                    fs::copy_options::overwrite_existing);
  }

  void SetUp() override { Build(); }

  // The scene of one start of the app; Restart() followed by Build() is the next start.
  void Build() {
    canvas_ = Object("Canvas");
    Object(foodStockManager::kCounterDishes, Object("diner", canvas_));
    Object("FoodDetail", canvas_);
    game_ = Add<gameManager>("gameManager");
    game_->SetEnabled(false);
    foods_ = Add<foodManager>("foodManager");
    foods_->Load();
    points_ = Add<cookPointManager>("cookPointManager");
    Add<RandomEntry>("randomEntry");
    Add<localizeManager>("localizeManager");
    Add<SoundManager>("SoundManager");
    grandma_ = Add<MessageLog>("bachan", [](MessageLog& m) { m.plain = {"toCook", "toIdle"}; });
    notices_ =
        Add<MessageLog>("infomationManager", [](MessageLog& m) { m.texts = {"CreateErrorInfo"}; });
    BuildCounter();
    engine::GameObject* manager = world().Find(foodStockManager::kObjectName);
    stock_ = manager ? manager->GetComponent<foodStockManager>() : nullptr;
    ASSERT_NE(stock_, nullptr);
  }

  // One catalogue entry, as the tests need it.
  void Dish(int id, int num, float time, foodManager::FOODTYPE type, int life = 2) {
    foodManager::PARAM& p = foods_->foodParam[static_cast<size_t>(id)];
    p.num = num;
    p.time = time;
    p.foodType = static_cast<int>(type);
    p.life = life;
  }
  // Dishes of every order category, three portions a batch, 10 s of cooking.
  void Menu() {
    Dish(kRice, 3, 10, foodManager::FOODTYPE::NORMAL);
    Dish(kMain, 3, 10, foodManager::FOODTYPE::MAIN);
    Dish(kSide, 3, 10, foodManager::FOODTYPE::SUB);
    Dish(kDrink, 3, 10, foodManager::FOODTYPE::DRINK);
    Dish(kSake, 3, 10, foodManager::FOODTYPE::ALCOHOL);
    Dish(kOther, 3, 10, foodManager::FOODTYPE::ETC);
  }

  // A slot holding `num` portions of `id`, filled as a finished batch would be.
  foodStock* Stocked(int id, int num) {
    stock_->AddStock(id);
    for (int k = 0; k < foodStockManager::stockMax; ++k)
      if (stock_->GetFoodID(k) == id) {
        foodStock* slot = stock_->stockObjList[static_cast<size_t>(k)]->GetComponent<foodStock>();
        slot->foodNum = num;
        return slot;
      }
    ADD_FAILURE() << "dish " << id << " was not stocked";
    return nullptr;
  }

  foodTimer* Queue() {
    engine::GameObject* o = world().Find(foodTimer::kObjectName);
    return o ? o->GetComponent<foodTimer>() : nullptr;
  }
  // Plays until `seconds` have passed, in frames of a tenth of a second.
  void Play(float seconds) { Run(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
  nlohmann::json Snapshot() { return world().inspector().Snapshot(); }

  engine::GameObject* canvas_ = nullptr;
  gameManager* game_ = nullptr;
  foodManager* foods_ = nullptr;
  cookPointManager* points_ = nullptr;
  foodStockManager* stock_ = nullptr;
  MessageLog* grandma_ = nullptr;
  MessageLog* notices_ = nullptr;

 private:
  // The game's own scene file of the counter, with a stand-in for the cook window's template.
  void BuildCounter() {
    std::ifstream in(std::filesystem::path(DINER_RUNTIME) / "data" / "scenes" / "main" /
                     "21-stock.json");
    auto counter = nlohmann::json::parse(in, nullptr, true, true);
    nlohmann::json window = nlohmann::json::parse(
        R"({"templates": [{"name": "cookWindow", "components": [{"type": "MessageLog"}]}]})");
    engine::ComponentTypes types;
    engine::AddEngineTypes(types);
    AddFoodTypes(types);
    types.Add("MessageLog", [](engine::GameObject& o, engine::Config&, engine::SceneLinks&) {
      o.AddComponentConfigured<MessageLog>(
          [](MessageLog& m) { m.numbers = {foodStock::kSetFoodID}; });
    });
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::BuildScene(
        world(), {{"21-stock.json", counter}, {"cookWindow.json", window}}, types, errors))
        << (errors.empty() ? "" : errors.front());
  }
};
