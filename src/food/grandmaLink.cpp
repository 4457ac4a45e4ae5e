#include "food/grandmaLink.h"

#include <string>

#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "presentation/SoundManager.h"

namespace grandmaLink {

void ToCook(engine::World& world) {
  if (engine::GameObject* grandma = world.Find(kObjectName)) grandma->SendMessage(kToCook);
}

void ToIdle(engine::World& world) {
  if (engine::GameObject* grandma = world.Find(kObjectName)) grandma->SendMessage(kToIdle);
  if (SoundManager* sound = scriptManager::soundManagerScript(world)) sound->StopSpecialSE();
}

// The flag is the grandmother's own (bachan::isStoryStop); without her nothing pauses.
bool isStoryStop(engine::World& /*world*/) { return false; }

// Becomes `bachan.isFoodTimer = true` on her component when she lands.
void MarkFoodTimer(engine::World& world) {
  if (!world.Find(kObjectName)) engine::Log::Debug(std::string(kObjectName) + " がいないため isFoodTimer を設定しません");
}

}  // namespace grandmaLink
