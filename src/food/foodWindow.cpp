/*
 * Keeps the dish list window current. Each enabling restarts the list, refreshes the counter's
 * tables and the completion button, makes the completion mark if it is still due and tells the
 * walk-through. Awake has to read the stored key before OnEnable runs, because isFirstCompCreate
 * decides whether the celebration is due. Messages lead to the same public methods, so compData
 * guards against a second mark whichever path asks for one.
 */
#include "food/foodWindow.h"

#include "core/PreferenceStore.h"
#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "food/foodListContent.h"
#include "food/foodManager.h"
#include "food/foodStockList.h"
#include "guidance/tutorialManager.h"
#include "presentation/HideWindow.h"
#include "presentation/baseWindow.h"

void foodWindow::HideIfShown(engine::World& world) {
  engine::GameObject* list = world.Find(kObjectName);
  if (!list) return;
  // The open-window count belongs to the menu window around the list: hiding only the list
  // would leave the diner frozen behind an empty window.
  baseWindow* window = list->GetComponentInParent<baseWindow>();
  HideWindow(window ? *window->gameObject() : *list);
}

void foodWindow::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkAll(config, links, "foodStockList", foodStockList);
  engine::LinkAll(config, links, "table", table);
  engine::Link(config, links, "foodCompleteButton", foodCompleteButton);
  engine::Link(config, links, "compTemplate", compTemplate);
  engine::Link(config, links, "effectTemplate", effectTemplate);
  engine::Link(config, links, "content", content);
}

void foodWindow::RemapReferences(const engine::CloneMap& map) {
  // Without this a cloned window would go on changing the original's items, tables and button.
  for (auto& item : foodStockList) map.Remap(item);
  for (auto& t : table) map.Remap(t);
  map.Remap(foodCompleteButton);
  map.Remap(compData);
  map.Remap(content);
}

void foodWindow::RegisterMessages(engine::MessageTable& table) {
  // The parameter hides the member of the same name here, so the scene's tables are out of reach
  // by plain name.
  table.On(kReset, [this] { Reset(); });
  table.On(kSetFoodStockImage, [this] { SetFoodStockImage(); });
  table.On(kFirstCreateComp, [this] { FirstCreateComp(); });
  table.On(kCreateCompButton, [this] { CreateCompButton(); });
}

void foodWindow::Awake() {
  // The key's presence decides, not the number stored under it.
  isFirstCompCreate = PreferenceStore::Of(world()).HasKey(kIsFirstCompCreate);
}

void foodWindow::Start() { ShowTablesAndCompleteButton(); }

void foodWindow::OnEnable() {
  Reset();
  ShowTablesAndCompleteButton();
  FirstCreateComp();
  if (tutorialManager* tutorial = scriptManager::Get<tutorialManager>(world()))
    tutorial->TapButton();
}

void foodWindow::ShowTablesAndCompleteButton() {
  counterTables::ShowTables(world(), table);
  foodManager* foods = scriptManager::Get<foodManager>(world());
  // Without a foodManager the button is hidden, just as when dishes are still locked.
  if (foodCompleteButton) foodCompleteButton->SetActive(foods && foods->isFoodComp());
}

void foodWindow::Reset() {
  if (foodListContent* list = content ? content->GetComponent<foodListContent>() : nullptr)
    list->Reset();
}

void foodWindow::SetFoodStockImage() { counterTables::ResetStockItems(foodStockList); }

void foodWindow::FirstCreateComp() {
  PreferenceStore& prefs = PreferenceStore::Of(world());
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (compData || isFirstCompCreate || !foods || !foods->isFoodComp()) return;
  // Flag and key are set together, so neither a reopened window nor one that finds the key in
  // Awake celebrates again; from then on the mark comes from a direct CreateCompButton call or its
  // message.
  isFirstCompCreate = true;
  prefs.SetInt(kIsFirstCompCreate, 1);
  CreateCompButton();
  if (effectTemplate) world().Instantiate(effectTemplate.get(), gameObject());
}

void foodWindow::CreateCompButton() {
  if (!compData && compTemplate) compData = world().Instantiate(compTemplate.get(), gameObject());
}
