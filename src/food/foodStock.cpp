/*
 * Keeps the portion count of one dish in a counter slot, together with the number of portions
 * promised to customers. A slot starts through one of the Create overloads, grows by a batch in
 * AddFoodNum and shrinks in Consume, and each of these refreshes the number shown. A tap either
 * reports that another batch would not fit or opens a cooking window for the same dish.
 */
#include "food/foodStock.h"

#include <string>

#include "core/ClassWide.h"
#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/foodManager.h"
#include "guidance/infomationManager.h"
#include "guidance/tutorialManager.h"
#include "presentation/SoundManager.h"
#include "presentation/localizeManager.h"

void foodStock::Configure(engine::Config& config, engine::SceneLinks& links) {
  config.Read("noMoreCook", noMoreCook);
  engine::Link(config, links, "numText", numText);
  engine::Link(config, links, "image", image);
  engine::Link(config, links, "cookWindow", cookWindow);
}

void foodStock::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kCreate, [this](int id) { Create(id); });
  table.On(kOnClick, [this] { OnClick(); });
}

void foodStock::RemapReferences(const engine::CloneMap& map) {
  map.Remap(numText);
  map.Remap(image);
}

void foodStock::Create(int id) {
  foodID = id;
  // NumPerCook looks up foodID, so the identifier has to be set first.
  foodNum = NumPerCook();
  reserveNum = 0;
  ShowDish();
  ShowNum();
  // Set only for a fresh batch; the restoring overload leaves this flag alone.
  classWide(world()).tutorialManager.isFoodComp = true;
}

void foodStock::Create(int id, int num, int /*reserve*/) {
  foodID = id;
  foodNum = num;
  reserveNum = 0;
  ShowDish();
  ShowNum();
}

void foodStock::Consume() {
  if (foodNum <= 0) return;
  --foodNum;
  // A portion served without a promise (a debug serve) must not leave a negative count,
  // which would let one customer more order than there are portions.
  if (reserveNum > 0) --reserveNum;
  ShowNum();
}

void foodStock::AddFoodNum() {
  foodNum += NumPerCook();
  ShowNum();
}

// The sum must stay under the limit: with batches of 10, a slot of 89 accepts another (99) and a
// slot of 90 does not (100). AddFoodNum does not test this itself.
bool foodStock::canAdd() const { return foodNum + NumPerCook() < kFoodNumLimit; }

void foodStock::OnClick() {
  if (!canAdd()) {
    PlaySE(world(), SoundManager::SE::BUTTON_CANCEL);
    localizeManager* texts = scriptManager::Get<localizeManager>(world());
    std::string message = texts ? texts->GetString(noMoreCook) : noMoreCook;
    if (engine::GameObject* notices = world().Find(infomationManager::kObjectName))
      notices->SendMessage(infomationManager::kCreateErrorInfo, message);
    return;
  }
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  engine::GameObject* detail = world().Find(kFoodDetail);
  if (!cookWindow || !detail) {
    engine::Log::Error(std::string("調理ウィンドウを開けません（") +
                       (cookWindow ? kFoodDetail : "cookWindow") + " がありません）");
    return;
  }
  // The new window is told its dish by message after it is created. The tutorial hears of the tap
  // only past this point, so a refused tap does not count.
  engine::GameObject* window = world().Instantiate(cookWindow.get(), detail);
  window->SendMessage(kSetFoodID, foodID);
  if (tutorialManager* tutorial = scriptManager::Get<tutorialManager>(world()))
    tutorial->TapButton();
}

int foodStock::NumPerCook() const {
  foodManager* foods = scriptManager::Get<foodManager>(world());
  return foods ? foods->GetNumPerCook(foodID) : 0;
}

void foodStock::ShowDish() {
  if (!image) return;
  if (foodManager* foods = scriptManager::Get<foodManager>(world()))
    image->sprite = foods->GetSprite(foodID);
}

void foodStock::ShowNum() {
  if (numText) numText->text = std::to_string(foodNum);
}
