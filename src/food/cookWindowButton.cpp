#include "food/cookWindowButton.h"

#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "food/CookOrder.h"
#include "food/cookWindow.h"
#include "food/foodManager.h"
#include "food/foodStockManager.h"
#include "food/foodWindow.h"
#include "guidance/tutorialManager.h"
#include "presentation/HideWindow.h"
#include "presentation/SoundManager.h"

void cookWindowButton::Configure(engine::Config&, engine::SceneLinks&) {}

void cookWindowButton::RegisterMessages(engine::MessageTable& table) {
  table.On(kOnClick, [this] { OnClick(); });
}

int cookWindowButton::FoodID() const {
  const cookWindow* window = gameObject()->GetComponentInParent<cookWindow>();
  return window ? window->GetFoodID() : -1;
}

bool cookWindowButton::Check() {
  int id = FoodID();
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (!foods || id < 0) {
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
  foodWindow::HideIfShown(world());
  if (cookWindow* window = gameObject()->GetComponentInParent<cookWindow>())
    HideWindow(*window->gameObject());
}
