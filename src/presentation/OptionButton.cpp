/*
 * Runs the options panel: taps arrive as messages and change settings in the game controller or
 * open pages. Start reads the stored settings once to set the pictures. The music and effects taps
 * also pass the new value to the sound manager, so that stored setting and audible state agree.
 * The legal taps all go through OpenPage, which chooses between the browser and a window showing a
 * LegalPage.
 */
#include "presentation/OptionButton.h"

#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "platform/services/BrowserService.h"
#include "presentation/LegalPage.h"
#include "presentation/SoundManager.h"
#include "presentation/switchImage.h"

namespace {

// Does nothing for a button that is not linked or has no switchImage, so a panel may leave
// switches out.
void ShowOff(const engine::Ref<engine::GameObject>& button) {
  if (auto* picture = button ? button->GetComponent<switchImage>() : nullptr)
    picture->SetOffImage();
}

}  // namespace

void OptionButton::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "helpTemplate", helpTemplate);
  engine::Link(config, links, "legalTemplate", legalTemplate);
  engine::Link(config, links, "bgmButtonObj", bgmButtonObj);
  engine::Link(config, links, "seButtonObj", seButtonObj);
  engine::Link(config, links, "pushButtonObj", pushButtonObj);
}

// Only the three switches are remapped; the two templates are left as they are.
void OptionButton::RemapReferences(const engine::CloneMap& map) {
  map.Remap(bgmButtonObj);
  map.Remap(seButtonObj);
  map.Remap(pushButtonObj);
}

void OptionButton::RegisterMessages(engine::MessageTable& table) {
  table.On("TapBgmButton", [this] { TapBgmButton(); });
  table.On("TapSeButton", [this] { TapSeButton(); });
  table.On("TapPushButton", [this] { TapPushButton(); });
  table.On("TapHelpButton", [this] { TapHelpButton(); });
  table.On("TapTOSButton", [this] { TapTOSButton(); });
  table.On("TapSctButton", [this] { TapSctButton(); });
  table.On("TapPrivacyPolicyButton", [this] { TapPrivacyPolicyButton(); });
}

// Only switches that are off are touched, so the pictures are expected to start out as on.
void OptionButton::Start() {
  gameManager* game = scriptManager::Get<gameManager>(world());
  if (!game) return;
  if (!game->GetIsBgm()) ShowOff(bgmButtonObj);
  if (!game->GetIsSe()) ShowOff(seButtonObj);
  if (!game->GetIsPush()) ShowOff(pushButtonObj);
}

void OptionButton::TapBgmButton() {
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  gameManager* game = scriptManager::Get<gameManager>(world());
  SoundManager* sound = scriptManager::Get<SoundManager>(world());
  // With either manager missing nothing changes, so the stored setting cannot drift from what is
  // heard.
  if (!game || !sound) return;
  // Each tap stores the opposite of the stored value; the button's picture is not changed here.
  bool on = !game->GetIsBgm();
  game->SetIsBgm(on);
  sound->SetBGMMode(on);
}

void OptionButton::TapSeButton() {
  // The click goes first, so switching effects off is heard and switching them on is not.
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  gameManager* game = scriptManager::Get<gameManager>(world());
  SoundManager* sound = scriptManager::Get<SoundManager>(world());
  if (!game || !sound) return;
  bool on = !game->GetIsSe();
  game->SetIsSe(on);
  sound->SetSEMode(on);
}

// Notifications involve no sound state, so the controller alone is told.
void OptionButton::TapPushButton() {
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  if (gameManager* game = scriptManager::Get<gameManager>(world()))
    game->SetIsPush(!game->GetIsPush());
}

void OptionButton::TapHelpButton() {
  if (!helpTemplate) {
    engine::Log::Info("help pages are not in the game yet");
    return;
  }
  // The copy goes under the canvas, not under this panel.
  world().Instantiate(helpTemplate.get(), world().Find(gameManager::kCanvas));
}

void OptionButton::TapTOSButton() {
  if (gameManager* game = scriptManager::Get<gameManager>(world()))
    OpenPage(game->GetTosUrl(), "tos");
}

void OptionButton::TapSctButton() {
  if (gameManager* game = scriptManager::Get<gameManager>(world()))
    OpenPage(game->GetSctUrl(), "sct");
}

void OptionButton::TapPrivacyPolicyButton() {
  if (gameManager* game = scriptManager::Get<gameManager>(world()))
    OpenPage(game->GetPrivacyPolicyUrl(), "privacy");
}

// An address wins over the game's own page; the window template is needed only when the address is
// empty.
void OptionButton::OpenPage(const std::string& url, const char* page) {
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  if (!url.empty()) {
    OpenInBrowser(world(), url);
    return;
  }
  if (!legalTemplate) {
    engine::Log::Error(std::string("OptionButton: no address and no window for the page ") + page);
    return;
  }
  // The window becomes a sibling of the panel rather than its child.
  engine::GameObject* window = world().Instantiate(legalTemplate.get(), gameObject()->parent());
  // The page name travels as a string message, which LegalPage passes to SetPage; until then the
  // window has not been given its page.
  window->SendMessage(LegalPage::kSetPage, std::string(page));
}
