/*
 * Runs one timed fever from a single countdown, count, which Update lowers and from which it
 * derives both the gauge and the moment to stop. Start fills the count unless Load has already put
 * a stored one there. Two further timers in Update pace the confetti and the announcement. End
 * hands over to gameManager, destroys the object and changes the music.
 */
#include "shop/fever.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "presentation/SoundManager.h"
#include "shop/Confetti.h"

namespace {

void PlayMusic(engine::World& world, SoundManager::BGM music) {
  if (auto* sound = scriptManager::Get<SoundManager>(world)) sound->PlayBGM(music, true);
}

}  // namespace

void fever::Configure(engine::Config& config, engine::SceneLinks& links) {
  config.Read("feverTimeMax", feverTimeMax);
  config.Read("confettiCreatetTime", confettiCreatetTime);
  config.Read("infoObjHideTime", infoObjHideTime);
  engine::Link(config, links, "gage", gage);
  engine::LinkRequired(config, links, "confettiTemplate", confettiTemplate,
                       "the fever timer needs its confetti burst");
  engine::Link(config, links, "infoObj", infoObj);
}

// The gauge and the announcement are the copy's own.
void fever::RemapReferences(const engine::CloneMap& map) {
  map.Remap(gage);
  map.Remap(infoObj);
}

void fever::RegisterMessages(engine::MessageTable& table) {
  table.On(controllerCalls::kSave, [this] { Save(); });
  table.On(controllerCalls::kLoad, [this] { Load(); });
}

void fever::Start() {
  PlayMusic(world(), SoundManager::BGM::FEVER);
  // isRevival means Load has set count; filling it here would give a resumed fever its whole time
  // again.
  if (!isRevival) count = feverTimeMax;
}

void fever::Update() {
  const float dt = world().time().deltaTime;
  // The share of time spent: with 15 seconds in all and 6 left it is 1 - 6 / 15 = 0.6. At or below
  // 0 seconds the clamp gives exactly 1, which the comparison below relies on.
  const float fill = std::clamp(1 - count / feverTimeMax, 0.f, 1.f);
  if (gage) gage->fillAmount = fill;
  if (count >= 0) count -= dt;
  // The fill was taken before this frame's time: the seconds had run out already.
  if (fill == 1) End();
  // createCount starts at 0, so the first burst waits a full confettiCreatetTime as well; the
  // overshoot is dropped at each reset.
  if (createCount >= confettiCreatetTime) {
    world().Instantiate(confettiTemplate.get());
    ++bursts;
    createCount = 0;
  }
  createCount += dt;
  if (infoObjHideTime > 0) {
    infoObjHideTime -= dt;
    if (infoObjHideTime < 0 && infoObj) infoObj->SetActive(false);
  }
}

void fever::End() {
  if (auto* game = scriptManager::Get<gameManager>(world())) game->QuitFeverMode();
  world().Destroy(gameObject());
  PlayMusic(world(), SoundManager::BGM::MAIN);
}

void fever::Save() { PreferenceStore::Of(world()).SetFloat(kSliderValueKey, count); }

// A damaged value is held to a whole fever; a missing one leaves nothing to run, so the fever
// ends at its first frame.
void fever::Load() {
  auto saved =
      StoredValue::GetFloat(PreferenceStore::Of(world()), kSliderValueKey, 0, feverTimeMax);
  if (!saved)
    engine::Log::Warning(std::string(kSliderValueKey) +
                         " was not saved with the fever: the fever ends at once");
  count = saved.value_or(0);
  isRevival = true;
}

nlohmann::json DescribeFever(engine::World& world) {
  engine::GameObject* timer = world.Find(fever::kObjectName);
  // Both a missing timer object and one without the component come out as JSON null.
  const fever* running = timer ? timer->GetComponent<fever>() : nullptr;
  if (!running) return nullptr;
  return {{"count", running->count},
          {"confetti", Confetti::CountAlive(world)},
          {"bursts", running->bursts}};
}
