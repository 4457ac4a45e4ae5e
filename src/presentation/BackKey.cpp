#include "presentation/BackKey.h"

#include "core/ClassWide.h"
#include "core/gameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "presentation/AnyObjectExists.h"
#include "presentation/ScreenNames.h"
#include "presentation/TutorialGate.h"

void BackKey::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "backKeyTemplate", backKeyTemplate);
}

void BackKey::RegisterMessages(engine::MessageTable& table) {
  table.On(kTapAppliEnd, [this] { TapAppliEnd(); });
}

void BackKey::OnEnable() { WatchBackKey(); }

void BackKey::OnDisable() { world().scheduler().Cancel(watch_); }

void BackKey::WatchBackKey() {
  // The key is judged before any Update of the frame, on the screen as it stood when the key
  // came: a window that another component closes on this same key has not closed yet, so one
  // press never both closes a window and opens the quit panel.
  watch_ = world().scheduler().NextFrame(this, [this] {
    if (world().input().GetBackKeyUp()) OnBackKey();
    WatchBackKey();
  });
}

void BackKey::OnBackKey() {
  if (world().Find(gameManager::kObjectName) && TutorialIsOver(world())) {
    if (classWide(world()).gameManager.windowOpen != 0) return;
    if (AnyObjectExists(world(), {screenNames::kReviewWindow, screenNames::kSnsWindow,
                                  screenNames::kConversation, screenNames::kCookWindow,
                                  screenNames::kAdPopWindow}))
      return;
  }
  if (world().Find("Title") && world().IsSceneLoaded("HouseAd")) {
    world().UnloadScene("HouseAd");
    return;
  }
  ToggleQuitPanel();
}

void BackKey::ToggleQuitPanel() {
  if (backKeyData) {
    world().Destroy(backKeyData.get());
    backKeyData = nullptr;
    return;
  }
  if (!backKeyTemplate) {
    engine::Log::Error("BackKey: no quit panel template");
    return;
  }
  engine::GameObject* canvas = world().Find(gameManager::kCanvas);
  engine::GameObject* panel = world().Instantiate(backKeyTemplate.get(), canvas);
  panel->SetName(kPanelName);
  backKeyData = panel;
}

void BackKey::TapAppliEnd() { world().RequestQuit(); }
