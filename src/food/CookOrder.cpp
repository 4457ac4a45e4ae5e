/*
 * Answers whether a batch can be paid for and stored, and tells the player when it can't. Callers
 * pass the three answers to FirstRefusal and its result to Refuse. Each check looks its manager up
 * anew, and a manager that isn't found counts as a failed check, so nothing can be ordered without
 * it.
 */
#include "food/CookOrder.h"

#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "food/cookPointManager.h"
#include "food/foodStockManager.h"
#include "guidance/infomationManager.h"
#include "presentation/SoundManager.h"

namespace cookOrder {

bool CanStock(engine::World& world, int foodID) {
  foodStockManager* stock = scriptManager::Get<foodStockManager>(world);
  return stock && stock->canStock(foodID);
}

bool HasMoney(engine::World& world, int cookCost) {
  gameManager* game = scriptManager::Get<gameManager>(world);
  return game && game->money >= cookCost;
}

bool HasCookPoint(engine::World& world, int cookPoint) {
  cookPointManager* points = scriptManager::Get<cookPointManager>(world);
  return points && points->lifeNow >= cookPoint;
}

// The order decides which notice appears when several checks fail: with neither cook points nor
// money, the player hears about the points.
Refusal FirstRefusal(bool canStock, bool hasCookPoint, bool hasMoney) {
  if (!canStock) return Refusal::NO_SPACE;
  if (!hasCookPoint) return Refusal::NO_LIFE;
  if (!hasMoney) return Refusal::NO_MONEY;
  return Refusal::NONE;
}

void Refuse(engine::World& world, Refusal refusal) {
  const char* notice = nullptr;
  switch (refusal) {
    // Returns before the sound, so an accepted order plays no cancel click.
    case Refusal::NONE:
      return;
    case Refusal::NO_SPACE:
      notice = infomationManager::kCreateNoSpaceInfo;
      break;
    case Refusal::NO_LIFE:
      notice = infomationManager::kCreateNoLifeInfo;
      break;
    case Refusal::NO_MONEY:
      notice = infomationManager::kCreateNoMoneyInfo;
      break;
  }
  PlaySE(world, SoundManager::SE::BUTTON_CANCEL);
  if (engine::GameObject* notices = world.Find(infomationManager::kObjectName))
    notices->SendMessage(notice);
}

}  // namespace cookOrder
