#include "core/scriptManager.h"

#include "core/ExecManager.h"
#include "core/TimeManager.h"
#include "core/gameManager.h"
#include "core/weekManager.h"
#include "customers/customerManager.h"
#include "food/cookPointManager.h"
#include "food/foodManager.h"
#include "food/foodStockManager.h"
#include "guidance/effectManager.h"
#include "guidance/infomationManager.h"
#include "presentation/fontManager.h"
#include "presentation/SoundManager.h"
#include "presentation/Swipe.h"
#include "presentation/localizeManager.h"
#include "shop/shopLvManager.h"
#include "story/eventDataManager.h"
#include "guidance/tutorialManager.h"

namespace {

// One class-wide cache slot per accessor.
engine::Ref<TimeManager> timeManagerSlot;
engine::Ref<ExecManager> weekExecManagerSlot;
engine::Ref<ExecManager> hpExecManagerSlot;
engine::Ref<weekManager> weekManagerSlot;
engine::Ref<localizeManager> localizeManagerSlot;
engine::Ref<fontManager> fontManagerSlot;
engine::Ref<gameManager> gameManagerSlot;
engine::Ref<SoundManager> soundManagerSlot;
engine::Ref<Swipe> swipeSlot;
engine::Ref<effectManager> effectManagerSlot;
engine::Ref<infomationManager> infomationManagerSlot;
engine::Ref<foodManager> foodManagerSlot;
engine::Ref<cookPointManager> cookPointManagerSlot;
engine::Ref<foodStockManager> foodStockManagerSlot;
engine::Ref<shopLvManager> shopLvManagerSlot;
engine::Ref<customerManager> customerManagerSlot;
engine::Ref<eventDataManager> eventDataManagerSlot;
engine::Ref<tutorialManager> tutorialManagerSlot;

}  // namespace

TimeManager* scriptManager::timeManagerScript(engine::World& world) {
  return Lookup(world, timeManagerSlot, "TimeManager", "timeManagerが見つかりません。");
}

ExecManager* scriptManager::weekExecManagerScript(engine::World& world) {
  return Lookup(world, weekExecManagerSlot, "weekExecManager", "weekExecManagerが見つかりません。");
}

ExecManager* scriptManager::hpExecManagerScript(engine::World& world) {
  return Lookup(world, hpExecManagerSlot, "hpExecManager", "hpExecManagerが見つかりません。");
}

weekManager* scriptManager::weekManagerScript(engine::World& world) {
  return Lookup(world, weekManagerSlot, "weekManager", "weekManagerが見つかりません。");
}

localizeManager* scriptManager::localizeManagerScript(engine::World& world) {
  return Lookup(world, localizeManagerSlot, "localizeManager", "localizeManagerが見つかりません。");
}

fontManager* scriptManager::fontManagerScript(engine::World& world) {
  return Lookup(world, fontManagerSlot, "fontManager", "fontManagerが見つかりません。");
}

gameManager* scriptManager::gameManagerScript(engine::World& world) {
  return Lookup(world, gameManagerSlot, "gameManager", "gameManagerが見つかりません。");
}

SoundManager* scriptManager::soundManagerScript(engine::World& world) {
  return Lookup(world, soundManagerSlot, "SoundManager", "SoundManagerが見つかりません。");
}

Swipe* scriptManager::swipeScript(engine::World& world) {
  return Lookup(world, swipeSlot, "InputManager", "InputManagerが見つかりません。");
}

effectManager* scriptManager::effectManagerScript(engine::World& world) {
  return Lookup(world, effectManagerSlot, "effectManager", "effectManagerが見つかりません。");
}

infomationManager* scriptManager::infomationManagerScript(engine::World& world) {
  return Lookup(world, infomationManagerSlot, "infomationManager", "infomationManagerが見つかりません。");
}

foodManager* scriptManager::foodManagerScript(engine::World& world) {
  return Lookup(world, foodManagerSlot, "foodManager", "foodManagerが見つかりません。");
}

cookPointManager* scriptManager::cookPointManagerScript(engine::World& world) {
  return Lookup(world, cookPointManagerSlot, "cookPointManager", "cookPointManagerが見つかりません。");
}

foodStockManager* scriptManager::foodStockManagerScript(engine::World& world) {
  return Lookup(world, foodStockManagerSlot, "foodStockManager", "foodStockManagerが見つかりません。");
}

shopLvManager* scriptManager::shopLvManagerScript(engine::World& world) {
  return Lookup(world, shopLvManagerSlot, "shopLvManager", "shopLvManagerが見つかりません。");
}

customerManager* scriptManager::customerManagerScript(engine::World& world) {
  return Lookup(world, customerManagerSlot, "customerManager", "customerManagerが見つかりません。");
}

eventDataManager* scriptManager::eventDataManagerScript(engine::World& world) {
  return Lookup(world, eventDataManagerSlot, "eventDataManager", "eventDataManagerが見つかりません。");
}

tutorialManager* scriptManager::tutorialManagerScript(engine::World& world) {
  return Lookup(world, tutorialManagerSlot, "tutorialManager", "tutorialManagerが見つかりません。");
}
