#include "core/scriptManager.h"

#include "core/ExecManager.h"
#include "core/TimeManager.h"
#include "core/weekManager.h"
#include "presentation/fontManager.h"
#include "presentation/localizeManager.h"

namespace {

// One class-wide cache slot per accessor.
engine::Ref<TimeManager> timeManagerSlot;
engine::Ref<ExecManager> weekExecManagerSlot;
engine::Ref<ExecManager> hpExecManagerSlot;
engine::Ref<weekManager> weekManagerSlot;
engine::Ref<localizeManager> localizeManagerSlot;
engine::Ref<fontManager> fontManagerSlot;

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
