/*
 * Handles a click on a row's button by finding the buildNode above it, asking its canBuild and
 * passing its ID to buildManager.
 */
#include "shop/buildButton.h"

#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "presentation/HideWindow.h"
#include "presentation/SoundManager.h"
#include "shop/buildManager.h"
#include "shop/buildNode.h"

void buildButton::RegisterMessages(engine::MessageTable& table) {
  table.On(kOnClick, [this] { OnClick(); });
}

void buildButton::OnClick() {
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  buildNode* node = gameObject()->GetComponentInParent<buildNode>();
  // On a refusal the window stays open, so the player can see the figure that canBuild turned red.
  if (!node || !node->canBuild()) return;
  if (buildManager* builds = scriptManager::Get<buildManager>(world())) {
    builds->Build(node->ID, false);
    builds->deleteNew(node->ID);
  }
  if (engine::GameObject* window = world().Find(kBuildWindow)) HideWindow(*window);
}
