/*
 * Turns a press into one cooking order. Check reads the window's dish and refreshes the price, the
 * points and the two flags; updateButton uses them for the look on each update, and canCook checks
 * again at the press, so the order rests on current values. An accepted order is stacked and then
 * paid for, and both outcomes end in CloseWindows.
 */
#include "food/cookWindowButton.h"

#include "core/TextTable.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "food/CookOrder.h"
#include "food/cookWindow.h"
#include "food/foodManager.h"
#include "food/foodStockManager.h"
#include "food/foodWindow.h"
#include "guidance/tutorialManager.h"
#include "presentation/HideWindow.h"
#include "presentation/SoundManager.h"

void cookWindowButton::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "label", label);
  engine::Link(config, links, "reason", reason);
}

void cookWindowButton::RemapReferences(const engine::CloneMap& map) {
  map.Remap(label);
  map.Remap(reason);
}

void cookWindowButton::RegisterMessages(engine::MessageTable& table) {
  table.On(kOnClick, [this] { OnClick(); });
}

// Asked anew at each call, because the window can change its dish while the button exists; -1
// covers a button outside a window.
int cookWindowButton::FoodID() const {
  const cookWindow* window = gameObject()->GetComponentInParent<cookWindow>();
  return window ? window->GetFoodID() : -1;
}

bool cookWindowButton::Check() {
  int id = FoodID();
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (!foods || id < 0) {
    // Both flags are cleared so that an earlier dish's result cannot enable the button; cookCost
    // and cookPoint keep their old numbers.
    hasMoney = hasCookPoint = false;
    return false;
  }
  cookCost = foods->GetCost(id);
  cookPoint = foods->GetLife(id);
  hasMoney = cookOrder::HasMoney(world(), cookCost);
  hasCookPoint = cookOrder::HasCookPoint(world(), cookPoint);
  return cookOrder::CanStock(world(), id);
}

void cookWindowButton::updateButton() {
  bool canStock = Check();
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->interactable = canStock && hasMoney && hasCookPoint;
  // FirstRefusal takes the points before the money. All three arguments are bool, so a swap would
  // compile and show the wrong reason.
  ShowReason(cookOrder::FirstRefusal(canStock, hasCookPoint, hasMoney));
}

void cookWindowButton::ShowReason(cookOrder::Refusal refusal) {
  // shown_ starts as NONE, so without shownOnce_ a first result of NONE would count as already
  // shown and the labels would stay as the scene set them.
  if (shownOnce_ && refusal == shown_) return;
  shownOnce_ = true;
  shown_ = refusal;
  const bool refused = refusal != cookOrder::Refusal::NONE;
  if (label) label->gameObject()->SetActive(!refused);
  if (!reason) return;
  reason->gameObject()->SetActive(refused);
  if (!refused) return;
  // NONE has no text, so the index is shifted by one: the first refusal after NONE takes
  // kReasonKeys[0].
  const char* key = kReasonKeys[static_cast<size_t>(refusal) - 1];
  reason->text = TextTable::Text(world(), key);
}

bool cookWindowButton::canCook() {
  bool canStock = Check();
  cookOrder::Refusal refusal = cookOrder::FirstRefusal(canStock, hasCookPoint, hasMoney);
  cookOrder::Refuse(world(), refusal);
  return refusal == cookOrder::Refusal::NONE;
}

void cookWindowButton::OnClick() {
  if (!canCook()) {
    CloseWindows();
    return;
  }
  // canCook has just refreshed cookCost, so the money taken below is this dish's price.
  int id = FoodID();
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  if (foodStockManager* stock = scriptManager::Get<foodStockManager>(world()))
    stock->Stack(id, false);
  if (gameManager* game = scriptManager::Get<gameManager>(world())) game->SubMoney(cookCost);
  if (foodManager* foods = scriptManager::Get<foodManager>(world())) foods->deleteNew(id);
  if (tutorialManager* tutorial = scriptManager::Get<tutorialManager>(world()))
    tutorial->TapButton();
  CloseWindows();
}

void cookWindowButton::CloseWindows() {
  // Hidden on its own account, so the dish list goes away even when no cook window encloses the
  // button.
  foodWindow::HideIfShown(world());
  if (cookWindow* window = gameObject()->GetComponentInParent<cookWindow>())
    HideWindow(*window->gameObject());
}
