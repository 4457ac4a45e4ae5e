#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "food/foodManager.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine

// The scrolling list of the dish list window: one row per dish of rank 1 to 5, ordered by rank
// and then by dish, made once and refreshed on every rebuild. A row shows when its dish is
// unlocked or next to be (its base dish is unlocked) and passes the type filter.
class foodListContent : public engine::Behaviour<foodListContent> {
 public:
  static constexpr int kRankCount = 5;

  engine::Ref<engine::GameObject> rowTemplate;  // a row (carries foodNode)
  std::array<engine::Ref<engine::GameObject>, foodManager::FOODMAX>
      objList;                                              // rows by dish identifier
  int type = static_cast<int>(foodManager::FOODTYPE::ALL);  // the type filter
  bool isInit = false;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  // The list is rebuilt each time it appears.
  void OnEnable() override;

  void SetFoodFilter(int fliterType);
  void Reset();
};
