/*
 * Shows the ordered dish in its bubble and serves it on a tap. SetFoodID has to come first, since
 * OnTap serves the id it stored. OnTap climbs from icon to bubble to customer, makes sure it has
 * all it needs before changing anything, then sets the table and lets the bubble close the order.
 */
#include "customers/foodRequestObj.h"

#include <string>

#include "core/scriptManager.h"
#include "customers/BubbleTapGate.h"
#include "customers/SoundMessage.h"
#include "customers/baseCustomer.h"
#include "customers/foodRequest.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "food/foodManager.h"
#include "guidance/tutorialManager.h"

void foodRequestObj::Configure(engine::Config&, engine::SceneLinks&) {}

void foodRequestObj::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kSetFoodID, [this](int dish) { SetFoodID(dish); });
}

void foodRequestObj::SetFoodID(int dish) {
  id = dish;
  // The picture sits on the first child, not on this object. Without it or the food manager the id
  // is still set, so the dish can be served.
  const auto& children = gameObject()->children();
  engine::Image* picture =
      children.empty() ? nullptr : children.front()->GetComponent<engine::Image>();
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (picture && foods) picture->sprite = foods->GetSprite(dish);
}

void foodRequestObj::OnPointerDown(const engine::PointerEvent&) { OnTap(); }

void foodRequestObj::OnTap() {
  if (ScreenInFrontOfBubbles(world()) || !tutorialManager::AllowsServing(world())) return;
  engine::GameObject* bubble = gameObject()->parent();
  engine::GameObject* customerObject = bubble ? bubble->parent() : nullptr;
  baseCustomer* customer = customerObject ? customerObject->GetComponent<baseCustomer>() : nullptr;
  if (!customer) {
    engine::Log::Error("注文の吹き出しに客がいないため、料理を出せません。");
    return;
  }
  // Place and slot count from 0 but the point names from 1: place 0, slot 0 looks for
  // "foodposition1_1".
  int slot = customer->GetFoodIndex(id);
  std::string point =
      kTablePointPrefix + std::to_string(customer->placeIndex + 1) + "_" + std::to_string(slot + 1);
  engine::GameObject* tablePoint = world().Find(point);
  foodManager* foods = scriptManager::Get<foodManager>(world());
  if (!tablePoint || !foods || !foods->tableFood) {
    // Without a table point or a dish template the portion would go and nothing would be
    // eaten: the order waits instead.
    engine::Log::Error(tablePoint
                           ? std::string("卓に置く料理のひな形がないため、料理を出せません。")
                           : point + " がないため、料理を出せません。");
    return;
  }
  SendPlaySE(world(), SoundManager::SE::ORDER_FIX);
  customer->isSitEat = true;
  foods->SetTableFood(tablePoint, id, customerObject, false, 0);
  // This goes last: the bubble takes the portion from the stock, tells the customer to eat and
  // destroys itself, so the dish must already be on the table.
  bubble->SendMessage(foodRequest::kDeleteRequest, id);
  if (tutorialManager* tutorial = scriptManager::Get<tutorialManager>(world()))
    tutorial->TapButton();
}
