/*
 * Fills the window of one dish from the catalogue. A "SetFoodID" message stores the identifier and
 * rewrites picture, badge, labels and gauge in one pass, so the shown values are a snapshot that
 * changes when another identifier arrives. The counter picture does not depend on the dish and is
 * set separately, when the window starts.
 */
#include "food/cookWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/FoodLevelText.h"
#include "food/foodManager.h"
#include "food/foodStockList.h"

void cookWindow::Configure(engine::Config& config, engine::SceneLinks& links) {
  using engine::Link;
  Link(config, links, "foodName", foodName);
  Link(config, links, "explain", explain);
  Link(config, links, "foodLvl", foodLvl);
  Link(config, links, "nextLvl", nextLvl);
  Link(config, links, "cost", cost);
  Link(config, links, "life", life);
  Link(config, links, "count", count);
  Link(config, links, "time", time);
  Link(config, links, "nextLvlGauge", nextLvlGauge);
  Link(config, links, "image", image);
  Link(config, links, "rank", rank);
  std::vector<std::string> badges;
  config.Read("rankTable", badges);
  // The badge list is taken whole or not at all: 3 names for 5 ranks leave the table as it was and
  // report an error, while an empty list passes silently.
  if (badges.size() == rankTable.size())
    std::copy(badges.begin(), badges.end(), rankTable.begin());
  else if (!badges.empty())
    config.Error("rankTable", "expected one badge for each of the 5 ranks");
  engine::LinkAll(config, links, "foodStockList", foodStockList);
  engine::LinkAll(config, links, "table", table);
}

// A copied window must write to its own labels, not to those of the object it was copied from, so
// a reference added to Configure needs its line here too.
void cookWindow::RemapReferences(const engine::CloneMap& map) {
  for (auto* label : {&foodName, &explain, &foodLvl, &nextLvl, &cost, &life, &count, &time})
    map.Remap(*label);
  map.Remap(nextLvlGauge);
  map.Remap(image);
  map.Remap(rank);
  for (auto& item : foodStockList) map.Remap(item);
  for (auto& t : table) map.Remap(t);
}

void cookWindow::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kSetFoodID, [this](int id) { SetFoodID(id); });
}

void cookWindow::Start() {
  counterTables::ShowTables(world(), table);
  SetFoodStockImage();
}

void cookWindow::SetFoodStockImage() { counterTables::ResetStockItems(foodStockList); }

void cookWindow::SetFoodID(int id) {
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (!foods) return;
  // Refused before foodID is stored, so after a bad identifier the window and its button still
  // agree on the former dish.
  if (id < 0 || id >= foodManager::FOODMAX) {
    engine::Log::Error("調理ウィンドウ: おかしな料理IDです : " + std::to_string(id));
    return;
  }
  foodID = id;
  if (image) image->sprite = foods->GetSprite(id);
  int badge = foods->GetRank(id);
  // Guards the index into rankTable; a dish with a rank outside 0..4 hides the badge.
  bool ranked = badge >= 0 && badge < kRankCount;
  if (rank) {
    rank->gameObject()->SetActive(ranked);
    if (ranked) rank->SetSprite(rankTable[static_cast<size_t>(badge)]);
  }
  if (foodName) foodName->text = foods->GetFoodName(id);
  if (explain) explain->text = foods->GetExplain(id);
  if (foodLvl) foodLvl->text = foodLevelText::Level(foods->GetLevel(id));
  if (nextLvl) nextLvl->text = foodLevelText::NextLevel(*foods, id);
  if (nextLvlGauge) {
    int need = foods->GetNextLevel(id);
    // A need of 0 marks the highest level: it shows a full gauge and must not be divided by.
    // Otherwise 30 experience of 120 gives 0.25, and the cast keeps the division from being cut to
    // 0.
    nextLvlGauge->fillAmount =
        need > 0 ? std::min(1.f, static_cast<float>(foods->GetXP(id)) / need) : 1.f;
  }
  if (cost) cost->text = std::to_string(foods->GetCost(id));
  if (life) life->text = std::to_string(foods->GetLife(id));
  if (count) count->text = std::to_string(foods->GetNumPerCook(id));
  // GetTime already contains the cooking-speed factor, so the result can be fractional; 89.6 shows
  // as 90.
  if (time) time->text = std::to_string(std::lround(foods->GetTime(id)));
}
