/*
 * Handles the three answers to the review prompt, each of which plays a click and destroys the
 * window. Yes and the first No also call OnIsReview on the controller; the second No, shared with
 * the back key, does not.
 */
#include "presentation/ReviewWindow.h"

#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/services/BrowserService.h"
#include "presentation/SoundManager.h"

void ReviewWindow::Configure(engine::Config&, engine::SceneLinks&) {}

void ReviewWindow::RegisterMessages(engine::MessageTable& table) {
  table.On("YesReviewTap", [this] { YesReviewTap(); });
  table.On("TapNoButton", [this] { TapNoButton(); });
  table.On("TapNoButton2", [this] { TapNoButton2(); });
}

void ReviewWindow::Update() {
  if (world().input().GetBackKeyUp()) TapNoButton2();
}

void ReviewWindow::YesReviewTap() {
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  // Without a controller the store page is skipped, but the window still closes.
  if (gameManager* game = scriptManager::Get<gameManager>(world())) {
    OpenInBrowser(world(), game->GetAndroidStoreUrl());
    game->OnIsReview();
  }
  world().Destroy(gameObject());
}

void ReviewWindow::TapNoButton() {
  PlaySE(world(), SoundManager::SE::BUTTON_CANCEL);
  world().Destroy(gameObject());
  // Reporting the answer is what sets this apart from TapNoButton2.
  if (gameManager* game = scriptManager::Get<gameManager>(world())) game->OnIsReview();
}

void ReviewWindow::TapNoButton2() {
  PlaySE(world(), SoundManager::SE::BUTTON_CANCEL);
  world().Destroy(gameObject());
}
