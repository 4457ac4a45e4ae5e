/*
 * Answers the offer of a rewarded video: either button plays its sound and destroys the window,
 * and yes first sends the show message to the video controller's object, found by name.
 */
#include "services/AdWindow.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/SoundManager.h"
#include "services/AdNetMediationController.h"

void AdWindow::Configure(engine::Config&, engine::SceneLinks&) {}

void AdWindow::RegisterMessages(engine::MessageTable& table) {
  table.On("TapYesButton", [this] { TapYesButton(); });
  table.On("TapNoButton", [this] { TapNoButton(); });
}

void AdWindow::Update() {
  if (world().input().GetBackKeyUp()) TapNoButton();
}

void AdWindow::TapYesButton() {
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  // Without that object in the world the window still closes, and no video is asked for.
  if (engine::GameObject* videos = world().Find(AdNetMediationController::kObjectName))
    videos->SendMessage(AdNetMediationController::kShowRewardedVideo);
  world().Destroy(gameObject());
}

void AdWindow::TapNoButton() {
  PlaySE(world(), SoundManager::SE::BUTTON_CANCEL);
  world().Destroy(gameObject());
}
