/*
 * Builds the dish rows once and reuses them afterwards. OnEnable and SetFoodFilter first settle
 * the filter, which foodManager::listFilter carries from one opening to the next, and then call
 * Reset, which creates absent rows and shows or hides them.
 */
#include "food/foodListContent.h"

#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/ScrollRect.h"
#include "food/foodManager.h"
#include "food/foodNode.h"

void foodListContent::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "rowTemplate", rowTemplate);
  config.Read("filterType", type);
}

void foodListContent::OnEnable() {
  if (foodManager* foods = scriptManager::Get<foodManager>(world())) type = foods->listFilter;
  Reset();
}

void foodListContent::SetFoodFilter(int fliterType) {
  type = fliterType;
  if (foodManager* foods = scriptManager::Get<foodManager>(world())) foods->listFilter = type;
  Reset();
  // A new filter starts at the top of the list.
  if (auto* scroll = gameObject()->GetComponentInParent<engine::ScrollRect>())
    scroll->SetVerticalNormalizedPosition(1);
}

void foodListContent::Reset() {
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (!foods || !rowTemplate) return;
  if (!isInit) {
    objList.fill(nullptr);
    isInit = true;
  }
  // The catalogue is scanned once per rank because rows are not sorted later; their order is the
  // order of creation. If dishes 0 and 2 have rank 0 and dish 1 has rank 1, the rows are made as
  // 0, 2, 1.
  for (int rank = 0; rank < kRankCount; ++rank) {
    for (int id = 0; id < foodManager::FOODMAX; ++id) {
      if (foods->GetRank(id) != rank) continue;
      engine::Ref<engine::GameObject>& row = objList[static_cast<size_t>(id)];
      if (!row) {
        row = world().Instantiate(rowTemplate.get(), gameObject());
        row->SendMessage(foodNode::kInit, id);
      }
      bool shown = foods->canCookOrAlmostCanCook(id) && foods->canFitFood(id, type);
      row->SetActive(shown);
      // A hidden row may hold old values; it is refreshed when a later rebuild shows it again.
      if (shown) row->SendMessage(foodNode::kInit, id);
    }
  }
}
