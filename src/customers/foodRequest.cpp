#include "customers/foodRequest.h"

#include <string>

#include "core/scriptManager.h"
#include "customers/baseCustomer.h"
#include "customers/foodRequestObj.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "food/foodStockManager.h"

void foodRequest::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "requestObj", requestObj);
}

void foodRequest::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kSetRequest, [this](int dish) { SetRequest(dish); });
  table.OnInt(kSetID, [this](int id) { SetID(id); });
  table.OnInt(kDeleteRequest, [this](int dish) { DeleteRequest(dish); });
}

void foodRequest::RemapReferences(const engine::CloneMap& map) { map.Remap(requestObj); }

void foodRequest::SetRequest(int dish) {
  requestNum = 1;
  requestID[0] = dish;
  if (!requestObj) {
    engine::Log::Error("注文の吹き出しに料理アイコンのひな形がありません。");
    return;
  }
  engine::GameObject* icon = world().Instantiate(requestObj.get(), gameObject());
  // The bubble is made where its customer's bubbles are centred; the icon takes the taps there.
  icon->SetPosition(gameObject()->position());
  icon->localRotation = 0;
  requestObjList[0] = icon;
  icon->SendMessage(foodRequestObj::kSetFoodID, dish);
}

void foodRequest::DeleteRequest(int dish) {
  // A portion already gone from the stock another way is simply not found there; the
  // customer is served all the same.
  if (foodStockManager* stock = scriptManager::Get<foodStockManager>(world()))
    stock->DelStock(dish);
  if (dish == requestID[0]) {
    requestID[0] = -1;
    if (engine::GameObject* icon = requestObjList[0].get()) world().Destroy(icon);
    requestObjList[0] = nullptr;
  }
  if (requestID[0] != -1) return;
  if (engine::GameObject* customer = gameObject()->parent())
    customer->SendMessage(baseCustomer::kEatMessage);
  world().Destroy(gameObject());
}
