#include "food/tutorialLink.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace tutorialLink {

void TapButton(engine::World& world) {
  if (engine::GameObject* tutorial = world.Find(kObjectName)) tutorial->SendMessage(kTapButton);
}

// Becomes `tutorialManager::isFoodComp = true` (a flag of the walk-through's class) when it lands.
void FoodComp(engine::World& world) {
  if (!world.Find(kObjectName)) engine::Log::Debug(std::string(kObjectName) + " がないため isFoodComp を設定しません");
}

}  // namespace tutorialLink
