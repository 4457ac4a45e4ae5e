#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "food/counterTables.h"
#include "presentation/ScreenNames.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// The cook window of one dish: its picture, rank, name and description, level and experience,
// what a batch costs in money and cook points, how long it cooks and how many portions it
// makes, the stock as it is now, and the cook button (cookWindowButton). Copies are named
// "cookWindow(Clone)" and live under "FoodDetail".
class cookWindow : public engine::Behaviour<cookWindow> {
 public:
  static constexpr int foodStockNum = counterTables::foodStockNum;
  static constexpr int kRankCount = 5;
  static constexpr const char* kSetFoodID = "SetFoodID";    // int: the dish a window or icon shows
  static constexpr const char* kFoodDetail = "FoodDetail";  // parent of the copies
  static constexpr const char* kCopyName = screenNames::kCookWindow;

  int foodID = -1;
  engine::Ref<engine::Text> foodName, explain, foodLvl, nextLvl, cost, life, count;
  // The cooking time of a batch in seconds, and the experience as a gauge towards the next level.
  engine::Ref<engine::Text> time;
  engine::Ref<engine::Image> nextLvlGauge;
  engine::Ref<engine::Image> image;               // the dish picture
  engine::Ref<engine::Image> rank;                // the rank badge
  std::array<std::string, kRankCount> rankTable;  // badge texture of ranks 0..4
  counterTables::StockItems foodStockList;
  counterTables::Tables table;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Start() override;

  void SetFoodID(int id);
  int GetFoodID() const { return foodID; }
  void SetFoodStockImage();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;
};
