/*
 * Handles a press on a dish row's cook button. Start finds the dish through the enclosing foodNode
 * and stores its price, Update compares that price with the player's money and points each frame,
 * and OnClick uses these results to refuse or to open the window.
 */
#include "food/cookButton.h"

#include <string>

#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "food/CookOrder.h"
#include "food/foodManager.h"
#include "food/foodNode.h"
#include "guidance/tutorialManager.h"
#include "presentation/SoundManager.h"

void cookButton::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "cookWindow", cookWindow);
}

void cookButton::RegisterMessages(engine::MessageTable& table) {
  table.On(kOnClick, [this] { OnClick(); });
}

int cookButton::FoodID() const {
  const foodNode* row = gameObject()->GetComponentInParent<foodNode>();
  return row ? row->ID : -1;
}

void cookButton::Start() {
  foodID_ = FoodID();
  if (foodManager* foods = scriptManager::Get<foodManager>(world())) {
    cookCost = foods->GetCost(foodID_);
    cookPoint = foods->GetLife(foodID_);
  }
}

void cookButton::Update() {
  hasMoney = cookOrder::HasMoney(world(), cookCost);
  hasCookPoint = cookOrder::HasCookPoint(world(), cookPoint);
}

void cookButton::OnClick() {
  // Room in the stock is asked for at the click itself, while the other two answers come from the
  // latest Update.
  cookOrder::Refusal refusal =
      cookOrder::FirstRefusal(cookOrder::CanStock(world(), foodID_), hasCookPoint, hasMoney);
  if (refusal != cookOrder::Refusal::NONE) {
    cookOrder::Refuse(world(), refusal);
    return;
  }
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  if (tutorialManager* tutorial = scriptManager::Get<tutorialManager>(world()))
    tutorial->TapButton();
  engine::GameObject* detail = world().Find(kFoodDetail);
  if (!cookWindow || !detail) {
    engine::Log::Error(std::string("調理ウィンドウを開けません（") +
                       (cookWindow ? kFoodDetail : "cookWindow") + " がありません）");
    return;
  }
  // The new window is placed under the detail object and learns its dish only through this
  // message.
  world().Instantiate(cookWindow.get(), detail)->SendMessage(kSetFoodID, foodID_);
}
