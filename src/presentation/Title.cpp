#include "presentation/Title.h"

#include <algorithm>
#include <string>

#include "core/PreferenceStore.h"
#include "core/StoredValue.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/SoundManager.h"

namespace {

// A switch the player turned off in an earlier session. The title has its own rule: a switch
// never saved is on (a first start plays its sounds), while a saved one is on only when it
// reads true, as the controller will read it in the main scene.
bool SwitchedOff(PreferenceStore& prefs, const char* key) {
  return prefs.HasKey(key) && !StoredValue::GetBool(prefs, key).value_or(false);
}

}  // namespace

void Title::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkRequired(config, links, "logo", logo, "the title needs its logo");
}

void Title::RegisterMessages(engine::MessageTable& table) {
  table.On("Clicked", [this] { Clicked(); });
}

void Title::Start() {
  // The house advertisement shows only in a build whose scenes include it.
  if (world().HasScene(kHouseAdScene)) houseAdScene = world().LoadSceneAsync(kHouseAdScene, true);
  mainScene = world().LoadSceneAsync(kMainScene, false);
  if (!SwitchedOff(PreferenceStore::Of(world()), gameManager::kIsSe))
    world().scheduler().Invoke(this, kLogoSoundDelay,
                               [this] { PlaySE(world(), SoundManager::SE::TITLE_LOGO); });
}

void Title::Update() {
  if (isLogo) return;
  if (logoTime <= kLogoWait && world().input().GetPointerDown()) logoTime = kLogoWait;
  if (logoTime > kLogoWait) FadeLogo();
  logoTime += world().time().deltaTime;
}

void Title::FadeLogo() {
  auto* group = logo ? logo->GetComponent<engine::CanvasGroup>() : nullptr;
  if (group) group->alpha = std::max(0.0f, group->alpha - kFadeSpeed * world().time().deltaTime);
  if (!group || group->alpha <= 0) EndLogo();
}

void Title::EndLogo() {
  if (SoundManager* sound = scriptManager::Get<SoundManager>(world())) {
    sound->PlayBGM(SoundManager::BGM::MAIN, true);
    PreferenceStore& prefs = PreferenceStore::Of(world());
    if (SwitchedOff(prefs, gameManager::kIsBgm)) sound->OffBGM();
    if (SwitchedOff(prefs, gameManager::kIsSe)) sound->OffSE();
  }
  if (logo) world().Destroy(logo.get());
  isLogo = true;
  if (houseAdScene) houseAdScene->allowSceneActivation = true;
}

void Title::Clicked() {
  engine::Log::Info("Clicked");
  // The tap that skips the logo is no tap on the title yet.
  if (!isLogo) return;
  if (!world().IsSceneLoaded(kHouseAdScene)) mainScene->allowSceneActivation = true;
}
